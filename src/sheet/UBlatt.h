// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Schriftspeicher.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QLine>
#include <QPageSize>
#include <QPen>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

// One choice of the zoom list.
struct TZoomfaktor {
    double Faktor = 1.0;  // used when Art is 0 (1.0 = 100 %)
    std::uint8_t Art = 0; // 0 fixed factor, 1 whole page, 2 page width
};

// An entry of the zoom list as the zoom box shows it.
struct TZoomEintrag {
    QString Text;
    TZoomfaktor Zoom;
};

// A rectangle in pixels of the window area given to the preview.
struct TPixelRechteck {
    int Links = 0;
    int Oben = 0;
    int Breite = 0;
    int Hoehe = 0;
};

// What one scroll bar of the preview should look like; the window copies it onto its widget
// after every Anpassen. Positions and sizes are in 1/100 cm.
struct TBalken {
    bool Sichtbar = false;
    TPixelRechteck Rechteck;
    int Position = 0;
    int Minimum = 0;
    int Maximum = 0;
    int Seitengroesse = 1;
    int GrosseAenderung = 1;
    int KleineAenderung = 1;
};

// The clipboard picture: the drawing cut to its extent, as SVG and as an image of the same
// size at BildDpi (its dots per metre say so).
struct TKopie {
    static constexpr double BildDpi = 300;
    QByteArray Svg;
    QImage Bild;
};

// The sheet of paper a page is laid out and drawn on: paper size and resolution of the output
// device, zoom and scroll position of the preview, and the drawing primitives in centimetres.
// It holds no widgets: the main window feeds it the preview area, the scroll positions and the
// zoom box's input, and copies the resulting geometry back onto its widgets.
class TBlatt {
public:
    // Zoom 100 %, no offsets, preview output; measures on a PDF page of the locale's default
    // paper until a printer is handed in.
    TBlatt();
    ~TBlatt();
    TBlatt(const TBlatt&) = delete;
    TBlatt& operator=(const TBlatt&) = delete;

    // --- output device and screen ---

    // Uses the given device (not owned) as the printer: its page is the paper, texts are
    // measured on it. nullptr returns to the built-in PDF page. Call PapierMessen afterwards.
    void DruckerSetzen(QPagedPaintDevice* drucker);
    // The device texts are measured on and the printer draws on.
    QPagedPaintDevice* Drucker() const { return Messflaeche; }
    // Logical dots per inch of the screen the preview is shown on (96 unless told).
    void SchirmDpiSetzen(double dpi);
    // Width of the vertical and height of the horizontal scroll bar in pixels.
    int BalkenVertBreite = 16;
    int BalkenHorHoehe = 16;
    // Called whenever the preview has to be painted again.
    std::function<void()> Neuzeichnen;

    // --- geometry (public fields, read by the page and the main window) ---
    double DruckerPunkteX = 0, DruckerPunkteY = 0; // printer pixels per cm
    std::int32_t PapierBreitePx = 0, PapierHoehePx = 0;
    double SchirmPunkteX = 0, SchirmPunkteY = 0; // screen pixels per cm at the current zoom
    double SchirmBasisX = 0, SchirmBasisY = 0;   // screen pixels per cm at 100 %
    double SaumX = 0, SaumY = 0;                 // 30 screen pixels of grey border, in cm
    double BildBreite = 0, BildHoehe = 0;        // paint box size in cm
    double VersatzX = 0, VersatzY = 0;           // page point at the paint box's top-left, cm
    double Zoom = 1.0;
    bool Ausgabe = false;      // drawing goes to the printer or the clipboard picture
    bool AlsMetadatei = false; // the output surface is the clipboard picture
    std::int32_t BereichBreite = 0, BereichHoehe = 0, BereichLinks = 0, BereichOben = 0;
    bool RahmenMessen = false;
    double RahmenLinks = 100, RahmenOben = 100, RahmenRechts = 0, RahmenUnten = 0;
    double VerschiebungX = 0, VerschiebungY = 0; // page point at the output origin, cm
    bool SeiteBegonnen = false;
    double PapierBreite = 0, PapierHoehe = 0; // printable area, cm

    // Where the paint box and the two bars go, as computed by Anpassen.
    TPixelRechteck Bildfeld;
    TBalken BalkenHor;
    TBalken BalkenVert;

    // --- zoom list ---
    std::vector<TZoomEintrag> ZoomListe;
    static constexpr int ZoomVorgabe = 3; // "100%", the entry the sheet starts with
    int ZoomIndex = ZoomVorgabe;          // selected entry, -1 while none is
    QString ZoomText = "100%";            // the zoom box's text as the sheet wants it shown
    static constexpr int EingabeTaste = 13;
    // The list entry a typed text names: an entry's own text, or the English name of the
    // whole-page or page-width entry ("Whole page", "Page width"), in any letter case and
    // with blanks around it; -1 for none.
    int ZoomEintragNachName(const QString& text) const;
    // The entry of a fixed factor next to the current zoom: the smallest above it (schritt > 0)
    // or the largest below it (schritt < 0); -1 when there is none that way.
    int ZoomNachbar(int schritt) const;

    // --- preview arrangement ---

    // Stores the window area given to the preview and arranges everything (Anpassen).
    void BereichSetzen(int breite, int hoehe, int links, int oben);
    // Arranges paint box and scroll bars for the area, keeps the scroll position in range and
    // asks for a repaint.
    void Anpassen();
    // Reads printer and screen resolution and recomputes every scale for a paint box of
    // breite x hoehe pixels.
    void PapierMessen(int breite, int hoehe);

    // --- coordinate maps ---
    std::int32_t XPixel(bool mitVersatz, double x) const;
    std::int32_t YPixel(bool mitVersatz, double y) const;
    double XCm(int px) const { return px / SchirmPunkteX + VersatzX; }
    double YCm(int px) const { return px / SchirmPunkteY + VersatzY; }

    // --- scrolling and zoom ---

    // The horizontal bar moved to position (1/100 cm).
    void HorGescrollt(int position);
    // The vertical bar moved to position (1/100 cm).
    void VertGescrollt(int position);
    // Mouse wheel turned by delta (120 a notch, positive away from the user).
    void Radgedreht(int delta);
    // The zoom box's selection changed to index (-1: none, e.g. while typing).
    void ZoomGewaehlt(int index);
    // A key was pressed in the zoom box showing text; only EingabeTaste acts: a typed
    // percentage between 11 and 999 becomes the zoom and ZoomText shows it as "n%".
    void ZoomTaste(int taste, const QString& text);

    // --- drawing frame and primitives ---

    // Begins drawing on flaeche. On the preview (paint box size = the device's size) paints
    // the grey surround, the frame lines and the white paper and clips to the paper.
    void Vorbereiten(QPainter& flaeche);
    // Ends drawing: removes the preview's clipping.
    void Abschliessen();
    // The painter primitives draw on (valid between Vorbereiten and Abschliessen).
    QPainter* Zeichenflaeche = nullptr;

    void Bewege(double x, double y);
    void Linie(double x, double y);
    // Writes s with its top-left corner at (x, y) in the current drawing font.
    void TextAus(const QString& s, double x, double y);

    // Puts font on the drawing surface at Schriftgroesse(punkte), and on the measuring
    // surface at its nominal size punkte.
    void SchriftSetzen(const QFont& font, int punkte);
    // Puts font only on the measuring surface, at punkte.
    void MessSchriftSetzen(const QFont& font, int punkte);
    // Pen of the drawing surface: black, width in pixels.
    void StiftSetzen(int breite);
    // Colour of the texts written from now on; lines stay black.
    void TextfarbeSetzen(const QColor& farbe);

    // Width and height of s in the measuring font, in cm at printer resolution.
    double TextBreite(const QString& s) const;
    double TextHoehe(const QString& s) const;
    // The part of TextHoehe above the baseline, where TextAus puts it below the top.
    double TextOberlaenge() const;
    // Pixels of a line mm millimetres wide on the current surface; at least 1 for mm > 0.001.
    std::int32_t Strichstaerke(double mm) const;
    // The point size (96 dpi reference) a font of nominal size punkte gets on the surface.
    std::int32_t Schriftgroesse(int punkte) const;

    // Whether texts are measured and shaped once per font and then taken from the store (on
    // unless told). The output is the same either way; off, every text is measured and shaped
    // anew, as the reference the store is checked against.
    void ZwischenspeicherSetzen(bool an);

    // Starts and ends recording the extent of everything drawn.
    void RahmenStart();
    void RahmenEnde() { RahmenMessen = false; }

    // --- output ---

    // The paint routine printing and copying run: it draws the page on the painter it is
    // given, between Vorbereiten and Abschliessen.
    using TMalen = std::function<void(QPainter&)>;
    // Starts a print job on the printer (Drucker()). False when the device cannot be painted
    // on; nothing is started then.
    bool DruckBeginnen();
    // Prints one page through malen: the first page of the job, or a new printer page after
    // it. Throws std::runtime_error when the printer refuses a new page.
    void SeiteDrucken(const TMalen& malen);
    // Ends the print job, which completes the printer's output.
    void DruckBeenden();
    // Gives up a print job that ran out of memory without ending it: the output is thrown
    // away, and ending it would only fail again.
    void DruckAufgeben();
    // Whether a print job is running.
    bool DruckLaeuft() const { return Ausgabeflaeche != nullptr; }
    // Draws the page through malen into a picture cut to the drawn extent plus 0.4 cm on the
    // right and bottom, at the preview's zoomed resolution (an empty drawing gives 10 x 10
    // pixels), and into an image of that picture at TKopie::BildDpi. The preview's mapping is
    // unchanged afterwards.
    TKopie Kopieren(const TMalen& malen);

    // The paper used when no printer is installed: A4, or Letter where the locale measures
    // in inches.
    static QPageSize StandardPapier();

private:
    void Erweitern(double x, double y);
    static double GroessterVersatz(double saum, double papier, int bereich, int balken,
                                   double punkte);
    void NeuZeichnen() const;
    void FlaecheFuellen(int l, int t, int r, int b);
    void ZeichenschriftSetzen(const QFont& font, int pixel);
    void Vormerken(const QPointF& grundlinie, const QGlyphRun& lauf);
    void TexteZeichnen();
    void VorgemerktesZeichnen();
    int Abstand() const;
    bool BeruehrtWartende(const QList<QPointF>& orte, const QRawFont& schrift,
                          const QPointF& grundlinie) const;

    double SchirmDpi = 96.0;
    QPagedPaintDevice* Messflaeche = nullptr;
    QBuffer StandardPuffer;
    std::unique_ptr<QPdfWriter> StandardDrucker;
    QPoint Stift;
    double Oberlaenge = 0; // ascent of the drawing font in surface pixels
    bool Zwischenspeicher = true;
    TSchriftspeicher Schriften;
    TMessschrift* Messung = nullptr;
    std::optional<TMessschrift> Einzeln; // the measuring font without the store
    // The drawing font set on the current painter, the painter's own font before any was set,
    // and whether its surface takes stored glyphs.
    TZeichenschrift* Zeichnung = nullptr;
    QFont Grundschrift;
    bool GlyphenZeichnen = false;
    QColor Textfarbe = Qt::black;
    // On a PDF page the texts drawn one after the other in one font and colour are gathered
    // and written as one glyph run: the PDF engine writes a whole text object with its colour,
    // font and matrix for every run it is given, and the glyphs keep their places either way.
    struct TTextlauf {
        QColor Farbe;
        QRawFont Schrift;
        QGlyphRun Lauf;
        QList<quint32> Glyphen;
        QList<QPointF> Orte;
        double Grundlinie = 0;
        bool Offen = false; // the run may take the next text
    };
    bool Sammeln = false;
    TTextlauf Vorgemerkt;
    // Lines drawn after gathered texts; they wait so that later texts can still join a run,
    // and are drawn after those texts, which must lie far from every waiting line: what is
    // drawn before or after something it does not touch comes out the same.
    struct TWartendeLinie {
        QLine Linie;
        QPen Stift;
        QRect Rahmen; // with the distance kept, in pixels of the surface
    };
    std::vector<TWartendeLinie> Wartend;
    static constexpr std::size_t HoechstensWartend = 16;
    // The printer's painter while a print job runs.
    std::unique_ptr<QPainter> Ausgabeflaeche;
};
