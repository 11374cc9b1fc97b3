// SPDX-License-Identifier: GPL-3.0-or-later
#include "Start.h"
#include "Symbol.h"
#include "UInfo.h"
#include "USplash.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(Symbol, BothIconsAreDrawnInEverySize) {
    for (const QString& svg : {Symbol::ProgrammSvg(), Symbol::DokumentSvg()})
        for (const int g : Symbol::Groessen) {
            const QImage bild = Symbol::Bild(svg, g);
            ASSERT_EQ(bild.size(), QSize(g, g)) << svg.toStdString();
            // Something is drawn in the middle, and the corners stay transparent.
            EXPECT_GT(qAlpha(bild.pixel(g / 2, g * 3 / 4)), 200) << svg.toStdString() << g;
            EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0) << svg.toStdString() << g;
        }
    EXPECT_TRUE(Symbol::Bild(":/nothing.svg", 16).isNull());
    EXPECT_EQ(Symbol::Programmsymbol().availableSizes().size(), int(Symbol::Groessen.size()));
}

// Every window has the program's icon; the About box and the splash show it too.
TEST(Symbol, EveryWindowTakesTheProgramsIcon) {
    AnwendungEinrichten();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "ziffernkorb");
    EXPECT_EQ(QGuiApplication::windowIcon().availableSizes().size(), int(Symbol::Groessen.size()));
    const auto zeigtSymbol = [](const QWidget& w) {
        for (const QLabel* l : w.findChildren<QLabel*>())
            if (!l->pixmap().isNull() && l->pixmap().width() == 48)
                return true;
        return false;
    };
    TFInfo info;
    TFSplash splash;
    EXPECT_EQ(info.windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    EXPECT_TRUE(zeigtSymbol(info));
    EXPECT_TRUE(zeigtSymbol(splash));
    QGuiApplication::setWindowIcon({});
    EXPECT_FALSE(zeigtSymbol(TFInfo())); // without an icon, no empty picture either
}

} // namespace
