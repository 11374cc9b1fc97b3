// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

#include <cstddef>
#include <deque>
#include <optional>

class QPaintDevice;

// A font at one pixel size on the measuring surface, with the widths measured in it so far.
// A page is laid out several times over the same texts, and each measurement shapes the text.
class TMessschrift {
public:
    TMessschrift(const QFont& quelle, int pixel, const QPaintDevice* flaeche);

    // Whether this is quelle at pixel.
    bool Ist(const QFont& quelle, int pixel) const { return Pixel == pixel && Quelle == quelle; }
    // The advance of s in pixels, exactly as the font metrics give it; remembered when merken.
    qreal Breite(const QString& s, bool merken);
    // The height of a line of the font in pixels.
    qreal Hoehe() const { return Zeilenhoehe; }
    // The height of the line above its baseline in pixels.
    qreal Oberlaenge() const { return Aufstieg; }

private:
    QFont Quelle;
    int Pixel;
    QFontMetricsF Metrik;
    qreal Zeilenhoehe;
    qreal Aufstieg;
    QHash<QString, qreal> Breiten;
};

// A font at one pixel size as a painter on one kind of surface uses it, with the texts shaped
// in it so far. Drawing the stored glyphs gives what drawText gives, without shaping again.
class TZeichenschrift {
public:
    // grund is the painter's font before any was set: the painter resolves every font against
    // it, so the same font can come out differently on another surface.
    TZeichenschrift(const QFont& quelle, int pixel, const QFont& grund, int dpi,
                    const QFont& schrift, qreal oberlaenge);

    bool Ist(const QFont& quelle, int pixel, const QFont& grund, int dpi) const {
        return Pixel == pixel && Dpi == dpi && Quelle == quelle && Grund == grund;
    }
    // The font as the painter uses it.
    const QFont& Schrift() const { return Gesetzt; }
    // Ascent in pixels of the surface.
    qreal Oberlaenge() const { return Aufstieg; }
    // The glyphs of s placed from the start of its baseline, or nothing when s is no single
    // line that the glyphs could stand for (tabs, line breaks); remembered.
    const std::optional<QList<QGlyphRun>>& Glyphen(const QString& s);

private:
    QFont Quelle;
    int Pixel;
    QFont Grund;
    int Dpi;
    QFont Gesetzt;
    qreal Aufstieg;
    QHash<QString, std::optional<QList<QGlyphRun>>> Gestaltet;
};

// The fonts of a sheet. Each holds a bounded number of texts, and only the fonts last used are
// kept, so a long print run does not grow.
class TSchriftspeicher {
public:
    // Texts one font remembers before it starts afresh; several pages' worth.
    static constexpr qsizetype TexteJeSchrift = 4096;
    // Widths one measuring font remembers: every text of the largest page a layout makes (the
    // numbering labels of 200 rows of 101 places, the numbers of a problem set), so that no
    // layout shapes a text twice. A width takes little room.
    static constexpr qsizetype BreitenJeSchrift = 32768;
    // Fonts kept: five page fonts on the printer and on the preview at two zooms.
    static constexpr std::size_t Schriften = 16;

    // The measuring font for quelle at pixel on flaeche.
    TMessschrift& Messschrift(const QFont& quelle, int pixel, const QPaintDevice* flaeche);
    // Forgets every measuring font, as when the measuring surface changes.
    void MessschriftenVergessen();

    // The drawing font for quelle at pixel, or nullptr when it has not been set up yet.
    TZeichenschrift* Zeichenschrift(const QFont& quelle, int pixel, const QFont& grund, int dpi);
    TZeichenschrift& ZeichenschriftAnlegen(const QFont& quelle, int pixel, const QFont& grund,
                                           int dpi, const QFont& schrift, qreal oberlaenge);

private:
    std::deque<TMessschrift> Mess;
    std::deque<TZeichenschrift> Zeichen;
};
