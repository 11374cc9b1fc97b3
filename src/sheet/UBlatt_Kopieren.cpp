// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBlatt.h"

// The clipboard picture on its own, so that what never copies (the batch modes) does not load
// QtSvg.

#include <QCoreApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// Rounds to the nearest integer, halves to even (the default floating-point rounding mode).
std::int32_t Runden(double v) {
    return static_cast<std::int32_t>(std::lrint(v));
}

// Pixels of a picture side of cm centimetres; a side of no size becomes 10 pixels.
int Bildseite(double cm, double punkteProCm) {
    const std::int32_t px = Runden(cm * punkteProCm);
    return px < 1 ? 10 : px;
}

// The image in 8-bit grey when every pixel is grey (black on white), else the image as it is.
// One pass of our own: Qt's check and conversion take eight times as long as the drawing.
QImage GrauWennMoeglich(const QImage& bild) {
    QImage grau(bild.size(), QImage::Format_Grayscale8);
    if (grau.isNull())
        return bild;
    grau.setDotsPerMeterX(bild.dotsPerMeterX());
    grau.setDotsPerMeterY(bild.dotsPerMeterY());
    for (int y = 0; y < bild.height(); ++y) {
        const auto* ein = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        uchar* aus = grau.scanLine(y);
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = ein[x];
            const int g = qGreen(p);
            if (qRed(p) != g || qBlue(p) != g)
                return bild;
            aus[x] = static_cast<uchar>(g);
        }
    }
    return grau;
}

} // namespace

TKopie TBlatt::Kopieren(const TMalen& malen) {
    {
        // The extent is recorded in cm whatever the surface, so a scratch one will do.
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter maler(&probe);
        const auto ende = qScopeGuard([this] { RahmenEnde(); });
        RahmenStart();
        malen(maler);
    }
    const int breite = Bildseite(RahmenRechts + 0.4 - RahmenLinks, SchirmPunkteX);
    const int hoehe = Bildseite(RahmenUnten + 0.4 - RahmenOben, SchirmPunkteY);

    const auto zurueck = qScopeGuard([this] {
        Ausgabe = AlsMetadatei = false;
        VerschiebungX = VerschiebungY = 0;
    });
    VerschiebungX = RahmenLinks;
    VerschiebungY = RahmenOben;
    Ausgabe = AlsMetadatei = true;

    TKopie kopie;
    {
        QBuffer puffer(&kopie.Svg);
        puffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(QSize(breite, hoehe));
        svg.setViewBox(QRect(0, 0, breite, hoehe));
        // At the screen's resolution the picture pastes as large as the preview shows it.
        svg.setResolution(Runden(SchirmDpi));
        svg.setTitle(QCoreApplication::translate("TBlatt", "Ziffernkorb worksheet"));
        QPainter maler(&svg);
        malen(maler);
    }
    // The image is the same picture at print resolution, so that a pasted page prints sharp;
    // its dots per metre make a word processor paste it as large as the SVG.
    const double mass = TKopie::BildDpi / SchirmDpi;
    const int bildBreite = std::max(1, Runden(breite * mass));
    const int bildHoehe = std::max(1, Runden(hoehe * mass));
    kopie.Bild = QImage(bildBreite, bildHoehe, QImage::Format_RGB32);
    if (kopie.Bild.isNull())
        throw std::bad_alloc();
    kopie.Bild.fill(Qt::white);
    const int proMeter = Runden(TKopie::BildDpi / 0.0254);
    kopie.Bild.setDotsPerMeterX(proMeter);
    kopie.Bild.setDotsPerMeterY(proMeter);
    {
        QPainter maler(&kopie.Bild);
        maler.scale(double(bildBreite) / breite, double(bildHoehe) / hoehe);
        malen(maler);
    }
    // A page in black and grey keeps a quarter of the memory while it is on the clipboard.
    kopie.Bild = GrauWennMoeglich(kopie.Bild);
    return kopie;
}
