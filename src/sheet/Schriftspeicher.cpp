// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schriftspeicher.h"

#include <QTextLayout>

#include <algorithm>

namespace {

// Texts that QPainter::drawText does not lay out as one plain line.
bool EinfacheZeile(const QString& s) {
    return std::none_of(s.begin(), s.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
               c == QChar(0x85);
    });
}

template <typename T> void Begrenzen(std::deque<T>& liste, std::size_t hoechstens) {
    while (liste.size() >= hoechstens)
        liste.pop_front();
}

} // namespace

TMessschrift::TMessschrift(const QFont& quelle, int pixel, const QPaintDevice* flaeche)
    : Quelle(quelle), Pixel(pixel), Metrik([&] {
          QFont f = quelle;
          f.setPixelSize(pixel);
          return QFontMetricsF(f, flaeche);
      }()),
      // Sizes far beyond any page overflow the font engine's metrics into negative heights.
      Zeilenhoehe(std::max<qreal>(0, Metrik.height())),
      Aufstieg(std::clamp<qreal>(Metrik.ascent(), 0, Zeilenhoehe)) {}

qreal TMessschrift::Breite(const QString& s, bool merken) {
    if (!merken)
        return Metrik.horizontalAdvance(s);
    if (const auto it = Breiten.constFind(s); it != Breiten.cend())
        return *it;
    if (Breiten.size() >= TSchriftspeicher::BreitenJeSchrift)
        Breiten.clear();
    const qreal b = Metrik.horizontalAdvance(s);
    Breiten.insert(s, b);
    return b;
}

TZeichenschrift::TZeichenschrift(const QFont& quelle, int pixel, const QFont& grund, int dpi,
                                 const QFont& schrift, qreal oberlaenge)
    : Quelle(quelle), Pixel(pixel), Grund(grund), Dpi(dpi), Gesetzt(schrift), Aufstieg(oberlaenge) {
}

const std::optional<QList<QGlyphRun>>& TZeichenschrift::Glyphen(const QString& s) {
    if (const auto it = Gestaltet.constFind(s); it != Gestaltet.cend())
        return *it;
    if (Gestaltet.size() >= TSchriftspeicher::TexteJeSchrift)
        Gestaltet.clear();
    std::optional<QList<QGlyphRun>> glyphen;
    if (EinfacheZeile(s)) {
        // Shaped as drawText shapes it: one line of the painter's font.
        QTextLayout satz(s, Gesetzt);
        satz.beginLayout();
        const QTextLine zeile = satz.createLine();
        satz.endLayout();
        if (zeile.isValid() && zeile.textLength() == s.size() && satz.lineCount() == 1) {
            QList<QGlyphRun> laeufe = zeile.glyphRuns();
            // Positions from the baseline: both are whole 64ths of a pixel, so nothing rounds.
            const qreal grundlinie = zeile.y() + zeile.ascent();
            for (QGlyphRun& lauf : laeufe) {
                QList<QPointF> orte = lauf.positions();
                for (QPointF& o : orte)
                    o.ry() -= grundlinie;
                lauf.setPositions(orte);
            }
            glyphen = std::move(laeufe);
        }
    }
    return *Gestaltet.insert(s, std::move(glyphen));
}

TMessschrift& TSchriftspeicher::Messschrift(const QFont& quelle, int pixel,
                                            const QPaintDevice* flaeche) {
    for (TMessschrift& m : Mess)
        if (m.Ist(quelle, pixel))
            return m;
    Begrenzen(Mess, Schriften);
    return Mess.emplace_back(quelle, pixel, flaeche);
}

void TSchriftspeicher::MessschriftenVergessen() {
    Mess.clear();
}

TZeichenschrift* TSchriftspeicher::Zeichenschrift(const QFont& quelle, int pixel,
                                                  const QFont& grund, int dpi) {
    for (TZeichenschrift& z : Zeichen)
        if (z.Ist(quelle, pixel, grund, dpi))
            return &z;
    return nullptr;
}

TZeichenschrift& TSchriftspeicher::ZeichenschriftAnlegen(const QFont& quelle, int pixel,
                                                         const QFont& grund, int dpi,
                                                         const QFont& schrift, qreal oberlaenge) {
    Begrenzen(Zeichen, Schriften);
    return Zeichen.emplace_back(quelle, pixel, grund, dpi, schrift, oberlaenge);
}
