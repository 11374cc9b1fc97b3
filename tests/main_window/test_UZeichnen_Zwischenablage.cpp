// SPDX-License-Identifier: GPL-3.0-or-later
// Copy to clipboard on a real X server: what another program gets when it pastes the page.
// Run under xvfb-run on the xcb platform; xclip is the other program.
#include "Zeichnenfenster.h"

#include "Warten.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPageLayout>
#include <QProcess>
#include <QSvgRenderer>

#include <cmath>

namespace {

class Zwischenablage : public Zeichnenfenster {
protected:
    // What xclip reads from the clipboard as the given type. The event loop runs meanwhile:
    // this program answers the request.
    static QByteArray Einfuegen(const QString& typ) {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                     QStringLiteral("-t"), typ, QStringLiteral("-o")});
        EXPECT_TRUE(xclip.waitForStarted(Wartefrist)) << xclip.errorString().toStdString();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, Wartefrist));
        EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
        return xclip.readAllStandardOutput();
    }
};

TEST_F(Zwischenablage, APastedA4PageIsAPngAt300DpiBesideTheSvg) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    z->Dokument().PapierSetzen(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    z->KopierHinweisGezeigt = true; // the About box would wait for a click
    z->Kopieren1Click();

    const QByteArray typen = Einfuegen(QStringLiteral("TARGETS"));
    EXPECT_TRUE(typen.contains("image/png")) << typen.toStdString();
    EXPECT_TRUE(typen.contains("image/svg+xml")) << typen.toStdString();

    const QByteArray svg = Einfuegen(QStringLiteral("image/svg+xml"));
    QSvgRenderer leser(svg);
    ASSERT_TRUE(leser.isValid()) << svg.left(200).toStdString();
    const TBlatt& b = *z->Blatt;
    const QSize svgGroesse(std::lrint((b.RahmenRechts + 0.4 - b.RahmenLinks) * b.SchirmPunkteX),
                           std::lrint((b.RahmenUnten + 0.4 - b.RahmenOben) * b.SchirmPunkteY));
    EXPECT_EQ(leser.viewBox().size(), svgGroesse);

    QByteArray png = Einfuegen(QStringLiteral("image/png"));
    ASSERT_TRUE(png.startsWith("\x89PNG")) << png.left(16).toHex().toStdString();
    QBuffer puffer(&png);
    QImageReader bildleser(&puffer, "png");
    const QImage bild = bildleser.read();
    ASSERT_FALSE(bild.isNull()) << bildleser.errorString().toStdString();
    // 300 dots per inch, said in the file, so that it pastes as large as the SVG: the drawn
    // extent of the A4 page (21 cm would be 2480 pixels).
    EXPECT_EQ(bild.dotsPerMeterX(), 11811);
    EXPECT_EQ(bild.dotsPerMeterY(), 11811);
    const double mass = 300 / (b.SchirmBasisX * 2.54);
    EXPECT_EQ(bild.size(),
              QSize(std::lrint(svgGroesse.width() * mass), std::lrint(svgGroesse.height() * mass)));
    EXPECT_NEAR(bild.width(), (b.RahmenRechts + 0.4 - b.RahmenLinks) / 2.54 * 300, 4);
    EXPECT_NEAR(bild.height(), (b.RahmenUnten + 0.4 - b.RahmenOben) / 2.54 * 300, 4);
    EXPECT_GT(b.RahmenUnten - b.RahmenOben, 20) << "a page full of problems";
}

} // namespace
