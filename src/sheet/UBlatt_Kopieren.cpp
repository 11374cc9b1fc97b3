// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBlatt.h"

// The clipboard picture on its own, so that what never copies (the batch modes) does not load
// QtSvg.

#include <QCoreApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QSvgGenerator>

#include <cmath>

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
    kopie.Bild = QImage(breite, hoehe, QImage::Format_RGB32);
    kopie.Bild.fill(Qt::white);
    const int proMeter = Runden(SchirmDpi / 0.0254);
    kopie.Bild.setDotsPerMeterX(proMeter);
    kopie.Bild.setDotsPerMeterY(proMeter);
    {
        QPainter maler(&kopie.Bild);
        malen(maler);
    }
    return kopie;
}
