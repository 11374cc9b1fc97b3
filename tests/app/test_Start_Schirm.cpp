// SPDX-License-Identifier: GPL-3.0-or-later
// Run on a small screen at a large scale (the screen is the test's: ZK_SCHIRM names it, the
// scale is QT_SCALE_FACTOR): every window of the program opens inside the screen's free area.
#include "Start.h"

#include "Main.h"
#include "UAnmeldung.h"
#include "UAufgbearbeiten.h"
#include "UInfo.h"
#include "UNummerierung.h"
#include "USplash.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"
#include "Zufall.h"

#include <QApplication>
#include <QFile>
#include <QFontDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

testing::AssertionResult ImFreien(const QWidget* w) {
    const QRect frei = w->screen()->availableGeometry();
    if (!w->isVisible())
        return testing::AssertionFailure() << "not shown";
    if (frei.contains(w->frameGeometry()))
        return testing::AssertionSuccess();
    const QRect r = w->frameGeometry();
    return testing::AssertionFailure()
           << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y() << " on "
           << frei.width() << "x" << frei.height() << " at " << frei.x() << "," << frei.y();
}

class Schirm : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    std::unique_ptr<TProgramm> programm;

    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath("konfiguration")));
        programm = std::make_unique<TProgramm>(QStringList{}, TStartArt{false, false});
        programm->Zeichnen->FehlerZeigen = [](const QString&) {};
    }
    void TearDown() override {
        programm.reset();
        ZufallFreigeben();
    }
};

TEST_F(Schirm, TheScreenIsSmall) {
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(frei.width(), 960);
    EXPECT_LE(frei.height(), 600);
}

TEST_F(Schirm, EveryWindowOpensInsideTheScreen) {
    TZeichnen& z = *programm->Zeichnen;
    z.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&z));
    EXPECT_TRUE(ImFreien(&z)) << "main window";
    EXPECT_GE(z.x(), 0) << "the File menu in view";

    z.BHauptformularClick();
    TMainForm& f = *programm->Hauptformular;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(ImFreien(&f)) << "settings window";
    // What does not fit scrolls; the window can still be made smaller and larger.
    const auto* flaeche = f.findChild<QScrollArea*>();
    ASSERT_TRUE(flaeche);
    EXPECT_LT(f.minimumHeight(), f.height());
    if (flaeche->widget()->minimumSizeHint().height() > flaeche->viewport()->height()) {
        EXPECT_TRUE(flaeche->verticalScrollBar()->isVisible());
    }
    // Tab scrolls the control it comes to into view.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.BitBtn1->setFocus();
    for (int i = 0; i < 60; ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_TRUE(w);
        const QRect imBild(w->mapTo(flaeche->viewport(), QPoint()), w->size());
        EXPECT_TRUE(flaeche->viewport()->rect().intersects(imBild))
            << w->objectName().toStdString() << " out of view";
        QTest::keyClick(w, Qt::Key_Tab);
    }
    f.hide();

    // The modal dialogs as the main window shows them; each is checked while it is open.
    QStringList gesehen;
    z.ModalZeigen = [&](QDialog& d) {
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_TRUE(ImFreien(&d)) << d.windowTitle().toStdString();
        gesehen << d.windowTitle();
        d.hide();
        return int(QDialog::Rejected);
    };
    z.InfoClick();
    z.BNummerierungsartClick();
    z.BDruckenClick();
    z.VorlageClick();
    EXPECT_EQ(gesehen.size(), 4) << gesehen.join(u',').toStdString();

    z.BUeberschrifteditierenClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(programm->Ueberschrift));
    EXPECT_TRUE(ImFreien(programm->Ueberschrift)) << "heading dialog";
    programm->Ueberschrift->hide();

    const std::function<QDialog*()> andere[] = {
        [&] { return programm->EditAufgabe; },
        [&] { return new TFAnmeldung(QStringLiteral("drucker.invalid"), QString(), &z); },
        [&] {
            auto* d = new QFontDialog(&z);
            d->setOption(QFontDialog::DontUseNativeDialog);
            return d;
        },
    };
    for (const auto& machen : andere) {
        QDialog* d = machen();
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        EXPECT_TRUE(ImFreien(d)) << d->windowTitle().toStdString();
        d->hide();
    }
}

} // namespace
