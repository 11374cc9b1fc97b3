// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBlatt.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr double CmProZoll = 2.54;
// Fixed in screen pixels; PapierMessen divides it by the current scale, so the border in cm
// shrinks as the zoom grows and looks equally wide on screen.
constexpr double SaumPixel = 30.0;
// Font sizes on screen are points of a 96 dpi reference surface.
constexpr double ReferenzDpi = 96.0;
constexpr double PunkteProZoll = 72.0;

// Rounds to the nearest integer, halves to even (the default floating-point rounding mode).
std::int32_t Runden(double v) {
    return static_cast<std::int32_t>(std::lrint(v));
}

// Whether a text run may share a glyph run with others: what the engine draws of a font it
// has to embolden, slant or stretch moves with the run's first glyph.
bool Einreihbar(const QGlyphRun& lauf, const QRawFont& f, const QFont& schrift) {
    return lauf.flags() == QGlyphRun::GlyphRunFlags() && f.style() == QFont::StyleNormal &&
           f.weight() < QFont::Bold && !schrift.bold() && !schrift.italic() &&
           (schrift.stretch() == QFont::AnyStretch || schrift.stretch() == QFont::Unstretched);
}

} // namespace

QPageSize TBlatt::StandardPapier() {
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

TBlatt::TBlatt() {
    // The writer keeps a pointer to StandardPuffer, which is declared before it in the class and
    // so is destroyed after it.
    StandardDrucker = std::make_unique<QPdfWriter>(&StandardPuffer);
    StandardDrucker->setPageSize(StandardPapier());
    Messflaeche = StandardDrucker.get();
    ZoomListe = {
        {"25%", {0.25, 0}},        {"50%", {0.5, 0}},          {"75%", {0.75, 0}},
        {"100%", {1.0, 0}},        {"200%", {2.0, 0}},         {"400%", {4.0, 0}},
        {"Ganze Seite", {1.0, 1}}, {"Seitenbreite", {1.0, 2}},
    };
    // Entry 3 is "100%" and has to agree with the initial Zoom of 1.0; reordering the list means
    // changing this index too.
    ZoomIndex = 3;
    ZoomText = ZoomListe[3].Text;
    PapierMessen(0, 0);
}

// Defined here because the header only forward-declares QPdfWriter and QPainter, and their
// unique_ptr members need the complete types to be destroyed.
TBlatt::~TBlatt() = default;

void TBlatt::DruckerSetzen(QPagedPaintDevice* drucker) {
    Messflaeche = drucker ? drucker : StandardDrucker.get();
    Messung = nullptr;
    Einzeln.reset();
    Schriften.MessschriftenVergessen();
}
void TBlatt::ZwischenspeicherSetzen(bool an) {
    Zwischenspeicher = an;
    Messung = nullptr;
    Einzeln.reset();
    Zeichnung = nullptr;
}

// Takes effect with the next PapierMessen, which derives the screen scales from it; zero or
// negative values are ignored, as the scales are used as divisors.
void TBlatt::SchirmDpiSetzen(double dpi) {
    if (dpi > 0)
        SchirmDpi = dpi;
}

void TBlatt::PapierMessen(int breite, int hoehe) {
    DruckerPunkteX = Messflaeche->logicalDpiX() / CmProZoll;
    DruckerPunkteY = Messflaeche->logicalDpiY() / CmProZoll;
    PapierBreitePx = Messflaeche->width();
    PapierHoehePx = Messflaeche->height();
    PapierBreite = PapierBreitePx / DruckerPunkteX;
    PapierHoehe = PapierHoehePx / DruckerPunkteY;
    // At 96 dpi this is 96 / 2.54 = 37.8 pixels per cm; a zoom of 2 makes it 75.6, and the 30
    // pixel border is then about 0.4 cm.
    SchirmBasisX = SchirmBasisY = SchirmDpi / CmProZoll;
    SchirmPunkteX = SchirmPunkteY = SchirmBasisX * Zoom;
    BildBreite = breite / SchirmPunkteX;
    BildHoehe = hoehe / SchirmPunkteY;
    SaumX = SaumPixel / SchirmPunkteX;
    SaumY = SaumPixel / SchirmPunkteY;
}

// With mitVersatz false x is a length and is merely scaled; with true it is a page position and
// the surface's origin is taken off first. VerschiebungX is 0 for the printer and is set by
// Kopieren for the picture, which keeps the preview's scale.
std::int32_t TBlatt::XPixel(bool mitVersatz, double x) const {
    if (Ausgabe) {
        const double p = AlsMetadatei ? SchirmPunkteX : DruckerPunkteX;
        return Runden((x - (mitVersatz ? VerschiebungX : 0.0)) * p);
    }
    return Runden((x - (mitVersatz ? VersatzX : 0.0)) * SchirmPunkteX);
}

std::int32_t TBlatt::YPixel(bool mitVersatz, double y) const {
    if (Ausgabe) {
        const double p = AlsMetadatei ? SchirmPunkteY : DruckerPunkteY;
        return Runden((y - (mitVersatz ? VerschiebungY : 0.0)) * p);
    }
    return Runden((y - (mitVersatz ? VersatzY : 0.0)) * SchirmPunkteY);
}

void TBlatt::BereichSetzen(int breite, int hoehe, int links, int oben) {
    BereichBreite = breite;
    BereichHoehe = hoehe;
    BereichLinks = links;
    BereichOben = oben;
    Anpassen();
}

void TBlatt::Anpassen() {
    // The first pass supplies the paper size and scale needed to decide on the bars. It is
    // repeated below once the bars have taken their share, because BildBreite and BildHoehe must
    // describe the final paint box.
    PapierMessen(BereichBreite, BereichHoehe);
    // One border is counted here, not two: 20 cm of paper at 37.8 pixels per cm plus 30 pixels
    // gives 786, so an area of 780 pixels gets a bar and one of 786 does not.
    BalkenHor.Sichtbar = BereichBreite < Runden((PapierBreite + SaumX) * SchirmPunkteX);
    BalkenVert.Sichtbar = BereichHoehe < Runden((PapierHoehe + SaumY) * SchirmPunkteY);

    Bildfeld.Links = BereichLinks;
    Bildfeld.Oben = BereichOben;
    Bildfeld.Breite = BereichBreite - (BalkenVert.Sichtbar ? BalkenVertBreite : 0);
    Bildfeld.Hoehe = BereichHoehe - (BalkenHor.Sichtbar ? BalkenHorHoehe : 0);
    BalkenHor.Rechteck = {BereichLinks, BereichOben + Bildfeld.Hoehe, Bildfeld.Breite,
                          BalkenHorHoehe};
    BalkenVert.Rechteck = {BereichLinks + Bildfeld.Breite, BereichOben, BalkenVertBreite,
                           Bildfeld.Hoehe};

    PapierMessen(Bildfeld.Breite, Bildfeld.Hoehe);
    // The lower limit comes first, so the upper one wins where they conflict. A direction without
    // a bar then ignores both and is centred: paper of 20 cm in a 30 cm box gives an offset of -5,
    // which puts its edge 5 cm inside the box.
    VersatzX = std::max(VersatzX, -SaumX);
    VersatzY = std::max(VersatzY, -SaumY);
    VersatzX = std::min(VersatzX, 2 * SaumX + PapierBreite - BildBreite);
    VersatzY = std::min(VersatzY, 2 * SaumY + PapierHoehe - BildHoehe);
    if (!BalkenHor.Sichtbar)
        VersatzX = (PapierBreite - BildBreite) / 2;
    if (!BalkenVert.Sichtbar)
        VersatzY = (PapierHoehe - BildHoehe) / 2;

    const auto einstellen = [](TBalken& balken, double versatz, double saum, double papier,
                               double bild) {
        // A hidden bar keeps its previous numbers.
        if (!balken.Sichtbar)
            return;
        // The bar counts from the outer edge of the border, so an offset of -saum is position 0.
        // HorGescrollt and VertGescrollt undo exactly this conversion.
        balken.Position = Runden((versatz + saum) * 100);
        balken.Minimum = 0;
        balken.Maximum = Runden((2 * saum + papier) * 100);
        balken.Seitengroesse = Runden(bild * 100);
        balken.GrosseAenderung = balken.Seitengroesse;
        balken.KleineAenderung = Runden(balken.Seitengroesse / 20.0);
    };
    einstellen(BalkenHor, VersatzX, SaumX, PapierBreite, BildBreite);
    einstellen(BalkenVert, VersatzY, SaumY, PapierHoehe, BildHoehe);
    NeuZeichnen();
}

// The largest scroll offset: the far border still shows, the other bar's room counted
// whether that bar is shown or not.
double TBlatt::GroessterVersatz(double saum, double papier, int bereich, int balken,
                                double punkte) {
    // With a border of 1 cm, paper of 20 cm, an area of 416 pixels, a bar of 16 and 40 pixels per
    // cm the result is 1 + 20 - 10 = 11: the view then runs from 11 to 21 cm.
    return saum + papier - (bereich - balken) / punkte;
}

void TBlatt::NeuZeichnen() const {
    // Calling an empty std::function throws, so a sheet without a listener skips the repaint.
    if (Neuzeichnen)
        Neuzeichnen();
}

void TBlatt::HorGescrollt(int position) {
    BalkenHor.Position = position;
    // Only the upper end is limited here; the lower one follows from the bar's Minimum of 0, which
    // maps to -SaumX.
    VersatzX =
        std::min(position / 100.0 - SaumX, GroessterVersatz(SaumX, PapierBreite, BereichBreite,
                                                            BalkenVertBreite, SchirmPunkteX));
    NeuZeichnen();
}

void TBlatt::VertGescrollt(int position) {
    BalkenVert.Position = position;
    VersatzY = std::min(position / 100.0 - SaumY, GroessterVersatz(SaumY, PapierHoehe, BereichHoehe,
                                                                   BalkenHorHoehe, SchirmPunkteY));
    NeuZeichnen();
}

void TBlatt::Radgedreht(int delta) {
    if (delta == 0)
        return;
    // A notch of 120 moves the page by one small step of the bar: with 20 cm visible,
    // KleineAenderung is 100 and 120 * 100 / 12000 gives 1 cm. Turning away from the user lowers
    // the offset. Without a vertical bar, Anpassen centres the page again and the turn has no
    // effect.
    VersatzY -= delta * static_cast<double>(BalkenVert.KleineAenderung) / 12000.0;
    VersatzY = std::max(VersatzY, -SaumY);
    VersatzY = std::min(VersatzY, GroessterVersatz(SaumY, PapierHoehe, BereichHoehe, BalkenHorHoehe,
                                                   SchirmPunkteY));
    Anpassen();
}

int TBlatt::ZoomEintragNachName(const QString& text) const {
    const QString name = text.trimmed();
    const auto gleich = [&](const QString& s) { return name.compare(s, Qt::CaseInsensitive) == 0; };
    for (std::size_t i = 0; i < ZoomListe.size(); ++i) {
        const int art = ZoomListe[i].Zoom.Art;
        // The English names are matched through Art rather than the entry's text, so they work
        // whatever wording the list shows.
        if (gleich(ZoomListe[i].Text) || (art == 1 && gleich(QStringLiteral("Whole page"))) ||
            (art == 2 && gleich(QStringLiteral("Page width"))))
            return static_cast<int>(i);
    }
    return -1;
}

int TBlatt::ZoomNachbar(int schritt) const {
    // A zoom within a rounding of an entry's factor is that entry, not between two.
    constexpr double Spiel = 1e-6;
    int bester = -1;
    for (std::size_t i = 0; i < ZoomListe.size(); ++i) {
        const TZoomfaktor& z = ZoomListe[i].Zoom;
        if (z.Art != 0)
            continue;
        const bool jenseits = schritt > 0 ? z.Faktor > Zoom + Spiel : z.Faktor < Zoom - Spiel;
        const bool naeher = bester < 0 || (schritt > 0 ? z.Faktor < ZoomListe[bester].Zoom.Faktor
                                                       : z.Faktor > ZoomListe[bester].Zoom.Faktor);
        if (jenseits && naeher)
            bester = static_cast<int>(i);
    }
    return bester;
}

void TBlatt::ZoomGewaehlt(int index) {
    ZoomIndex = index;
    // An index outside the list, such as -1 while the user types, leaves Zoom and ZoomText alone
    // but still rearranges the preview.
    if (index >= 0 && index < static_cast<int>(ZoomListe.size())) {
        const TZoomfaktor& z = ZoomListe[index].Zoom;
        ZoomText = ZoomListe[index].Text;
        // The area's size in cm at 100 % divided by the paper with a border on both sides: 880
        // pixels at 40 per cm are 22 cm, and paper of 20 cm with borders of 1 cm needs 22, which
        // gives a zoom of 1.
        const double breite = BereichBreite / SchirmBasisX / (2 * SaumX + PapierBreite);
        const double hoehe = BereichHoehe / SchirmBasisY / (2 * SaumY + PapierHoehe);
        switch (z.Art) {
        case 0:
            Zoom = z.Faktor;
            break;
        case 1:
            // The smaller factor is the one at which both directions fit.
            Zoom = std::min(breite, hoehe);
            break;
        default:
            Zoom = breite;
            break;
        }
    }
    Anpassen();
}

void TBlatt::ZoomTaste(int taste, const QString& text) {
    if (taste != EingabeTaste)
        return;
    // Digits beyond the ninth cannot make a valid zoom; stop before the integer overflows.
    std::int64_t n = 0;
    // Characters other than digits are skipped, so "150 %" reads as 150.
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            n = std::min<std::int64_t>(n * 10 + (c.unicode() - '0'), 1'000'000'000);
    }
    if (n > 10 && n < 1000) {
        Zoom = n / 100.0;
        ZoomText = QString::number(n) + QLatin1Char('%');
        ZoomIndex = -1;
    }
    Anpassen();
}

void TBlatt::FlaecheFuellen(int l, int t, int r, int b) {
    // r and b are exclusive. Without a pen, drawRect fills exactly r - l by b - t pixels, so
    // neighbouring areas meet without overlapping; an empty or reversed area draws nothing.
    if (r > l && b > t)
        Zeichenflaeche->drawRect(QRect(l, t, r - l, b - t));
}

void TBlatt::Vorbereiten(QPainter& flaeche) {
    Zeichenflaeche = &flaeche;
    Zeichnung = nullptr;
    Grundschrift = flaeche.font();
    // The PDF and image engines draw glyphs exactly as they draw a text; the SVG engine writes
    // the characters of a text, so it gets the text.
    const QPaintEngine* maschine = flaeche.paintEngine();
    GlyphenZeichnen = maschine && (maschine->type() == QPaintEngine::Pdf ||
                                   maschine->type() == QPaintEngine::Raster);
    Sammeln = Zwischenspeicher && maschine && maschine->type() == QPaintEngine::Pdf;
    Vorgemerkt = {};
    Wartend.clear();
    flaeche.setBackgroundMode(Qt::TransparentMode);
    if (Ausgabe)
        return;
    const int w = flaeche.device()->width();
    const int h = flaeche.device()->height();
    int l = 0, t = 0, r = w, b = h;
    const int x0 = XPixel(true, 0), x1 = XPixel(true, PapierBreite);
    const int y0 = YPixel(true, 0), y1 = YPixel(true, PapierHoehe);
    const QColor grau(128, 128, 128);

    // Fills take the brush only; the frame lines take the pen.
    const auto fuellen = [&](int fl, int ft, int fr, int fb, const QColor& farbe) {
        flaeche.setPen(Qt::NoPen);
        flaeche.setBrush(farbe);
        FlaecheFuellen(fl, ft, fr, fb);
    };
    const auto linie = [&](int breite, int xa, int ya, int xb, int yb) {
        flaeche.setPen(QPen(Qt::black, breite));
        flaeche.drawLine(xa, ya, xb, yb);
    };
    if (VersatzX < 0) {
        fuellen(0, 0, x0, h, grau);
        l = x0;
    }
    if (XCm(w) > PapierBreite) {
        fuellen(x1, 0, w, h, grau);
        r = x1;
        linie(3, r + 1, y0 - 2, r + 1, y1 - 4);
    }
    if (VersatzY < 0) {
        fuellen(x0, 0, x1, y0, grau);
        t = y0;
        linie(3, x0 + 4, t - 2, x1, t - 2);
    }
    if (YCm(h) > PapierHoehe) {
        fuellen(x0, y1, x1, h, grau);
        b = y1;
    }
    linie(1, l - 1, t, l - 1, b);
    linie(1, l - 1, b, r, b);
    linie(1, r, b, r, t);
    linie(1, r, t, l - 1, t);
    fuellen(l, t, r, b, Qt::white);
    flaeche.setBrush(Qt::NoBrush);
    flaeche.setPen(QPen(Qt::black, 1));
    flaeche.setClipRect(QRect(l, t, r - l, b - t));
}

void TBlatt::Abschliessen() {
    if (Zeichenflaeche)
        VorgemerktesZeichnen();
    if (Zeichenflaeche && !Ausgabe)
        Zeichenflaeche->setClipping(false);
    Zeichenflaeche = nullptr;
    Zeichnung = nullptr;
}

void TBlatt::Erweitern(double x, double y) {
    RahmenLinks = std::min(RahmenLinks, x);
    RahmenOben = std::min(RahmenOben, y);
    RahmenRechts = std::max(RahmenRechts, x);
    RahmenUnten = std::max(RahmenUnten, y);
}

void TBlatt::RahmenStart() {
    // The limits start inverted, so the first point within 0 to 100 cm sets all four. If nothing
    // is drawn, the right limit stays below the left, which Kopieren turns into the minimum
    // picture size.
    RahmenLinks = RahmenOben = 100;
    RahmenRechts = RahmenUnten = 0;
    RahmenMessen = true;
}

void TBlatt::Bewege(double x, double y) {
    // The pen position is kept in pixels already rounded from page coordinates, so lines sharing
    // an end point meet on the same pixel. The point counts towards the extent even if no line
    // follows.
    Stift = QPoint(XPixel(true, x), YPixel(true, y));
    if (RahmenMessen)
        Erweitern(x, y);
}

void TBlatt::Linie(double x, double y) {
    const QPoint ziel(XPixel(true, x), YPixel(true, y));
    if (Vorgemerkt.Glyphen.isEmpty() && Wartend.empty()) {
        Zeichenflaeche->drawLine(Stift, ziel);
    } else {
        // So many waiting lines are more to check than the run saves.
        if (Wartend.size() >= HoechstensWartend)
            VorgemerktesZeichnen();
        const QPen stift = Zeichenflaeche->pen();
        const int rand = Abstand() + stift.width();
        Wartend.push_back({QLine(Stift, ziel), stift,
                           QRect(Stift, ziel).normalized().adjusted(-rand, -rand, rand, rand)});
    }
    Stift = ziel;
    if (RahmenMessen)
        Erweitern(x, y);
}

void TBlatt::TextAus(const QString& s, double x, double y) {
    const QPointF grundlinie(XPixel(true, x), YPixel(true, y) + Oberlaenge);
    const std::optional<QList<QGlyphRun>>* glyphen = nullptr;
    if (Zeichnung && GlyphenZeichnen && Zwischenspeicher)
        glyphen = &Zeichnung->Glyphen(s);
    if (glyphen && *glyphen && Sammeln) {
        for (const QGlyphRun& lauf : **glyphen)
            Vormerken(grundlinie, lauf);
    } else {
        VorgemerktesZeichnen();
        // Texts take their own colour; the lines keep the pen's black.
        const QPen stift = Zeichenflaeche->pen();
        const bool andereFarbe = stift.color() != Textfarbe;
        if (andereFarbe)
            Zeichenflaeche->setPen(QPen(Textfarbe));
        if (glyphen && *glyphen) {
            for (const QGlyphRun& lauf : **glyphen)
                Zeichenflaeche->drawGlyphRun(grundlinie, lauf);
        } else {
            // With stored glyphs the painter's font is left as it was; a text needs it set.
            if (Zeichnung && GlyphenZeichnen)
                Zeichenflaeche->setFont(Zeichnung->Schrift());
            Zeichenflaeche->drawText(grundlinie, s);
        }
        if (andereFarbe)
            Zeichenflaeche->setPen(stift);
    }
    if (RahmenMessen) {
        Erweitern(x, y);
        Erweitern(x + TextBreite(s), y + TextHoehe(s));
    }
}

void TBlatt::Vormerken(const QPointF& grundlinie, const QGlyphRun& lauf) {
    const QList<QPointF> orte = lauf.positions();
    if (orte.isEmpty())
        return;
    // The places are summed as the painter sums a run's position and its glyphs' places, so
    // every glyph lands on the same point.
    QList<QPointF> ziele;
    ziele.reserve(orte.size());
    for (const QPointF& o : orte)
        ziele.append(grundlinie + o);
    const QRawFont schrift = lauf.rawFont();
    const bool einreihbar = Zeichnung && Einreihbar(lauf, schrift, Zeichnung->Schrift());
    // Only texts drawn one right after the other join, so everything is still drawn in its
    // order: what overlaps comes out alike, and a reader finds the characters in the same
    // order. The engine writes a run's first glyph at its place and every further one as a
    // move from the one before, and a reader adds the moves up in floating point: a text joins
    // only where that sum is exact whatever the reader, on the same baseline at whole pixels
    // from a run of whole pixels so far. So every glyph comes out on the very point it had as
    // a text of its own.
    const auto ganz = [](double x) { return x == std::trunc(x); };
    TTextlauf& v = Vorgemerkt;
    const bool beruehrt = BeruehrtWartende(orte, schrift, grundlinie);
    if (!v.Glyphen.isEmpty() &&
        !(einreihbar && v.Offen && v.Farbe == Textfarbe && v.Schrift == schrift &&
          ziele.front().y() == v.Grundlinie && ganz(ziele.front().x()) && !beruehrt))
        TexteZeichnen();
    // A text near a waiting line comes after it, as it was drawn.
    if (beruehrt)
        VorgemerktesZeichnen();
    if (v.Glyphen.isEmpty()) {
        v.Farbe = Textfarbe;
        v.Schrift = schrift;
        v.Lauf.setRawFont(schrift);
        v.Lauf.setFlags(lauf.flags());
        v.Grundlinie = ziele.front().y();
        v.Offen = einreihbar;
    }
    v.Glyphen.append(lauf.glyphIndexes());
    v.Orte.append(ziele);
    for (const QPointF& z : ziele)
        v.Offen = v.Offen && z.y() == v.Grundlinie && ganz(z.x());
}

int TBlatt::Abstand() const {
    // Two millimetres: far more than a pixel of any useful rendering, and than the ink of a
    // glyph reaches beyond its font's box.
    return std::max(1, Runden(0.2 * DruckerPunkteX));
}

bool TBlatt::BeruehrtWartende(const QList<QPointF>& orte, const QRawFont& schrift,
                              const QPointF& grundlinie) const {
    if (Wartend.empty() || orte.isEmpty())
        return false;
    double links = orte.front().x(), rechts = links, oben = orte.front().y(), unten = oben;
    for (const QPointF& o : orte) {
        links = std::min(links, o.x());
        rechts = std::max(rechts, o.x());
        oben = std::min(oben, o.y());
        unten = std::max(unten, o.y());
    }
    // Every glyph's ink lies within an em and its widest glyph of its origin.
    const qreal em = std::max(
        {schrift.pixelSize(), schrift.maxCharWidth(), schrift.ascent(), schrift.descent()});
    const QRectF text(grundlinie.x() + links - em, grundlinie.y() + oben - em,
                      rechts - links + 2 * em, unten - oben + 2 * em);
    return std::any_of(Wartend.begin(), Wartend.end(),
                       [&](const TWartendeLinie& l) { return QRectF(l.Rahmen).intersects(text); });
}

void TBlatt::TexteZeichnen() {
    TTextlauf& v = Vorgemerkt;
    if (v.Glyphen.isEmpty())
        return;
    const QPen stift = Zeichenflaeche->pen();
    if (stift.color() != v.Farbe)
        Zeichenflaeche->setPen(QPen(v.Farbe));
    v.Lauf.setGlyphIndexes(v.Glyphen);
    v.Lauf.setPositions(v.Orte);
    Zeichenflaeche->drawGlyphRun(QPointF(0, 0), v.Lauf);
    Zeichenflaeche->setPen(stift);
    // The run lets go of the lists, so they keep their room for the next texts.
    v.Lauf.setGlyphIndexes({});
    v.Lauf.setPositions({});
    v.Glyphen.clear();
    v.Orte.clear();
}

void TBlatt::VorgemerktesZeichnen() {
    TexteZeichnen();
    if (Wartend.empty())
        return;
    const QPen stift = Zeichenflaeche->pen();
    for (const TWartendeLinie& l : Wartend) {
        if (Zeichenflaeche->pen() != l.Stift)
            Zeichenflaeche->setPen(l.Stift);
        Zeichenflaeche->drawLine(l.Linie);
    }
    Wartend.clear();
    Zeichenflaeche->setPen(stift);
}

std::int32_t TBlatt::Schriftgroesse(int punkte) const {
    if (!Ausgabe)
        return Runden(punkte * Zoom * SchirmBasisX * CmProZoll / ReferenzDpi);
    if (!AlsMetadatei)
        return punkte;
    // The clipboard picture is laid out like the preview, so its texts take the preview's
    // size: any larger and they would run past the places measured for them.
    return Runden(punkte * SchirmPunkteX * CmProZoll / ReferenzDpi);
}

void TBlatt::SchriftSetzen(const QFont& font, int punkte) {
    // Pixel sizes keep the text in step with the centimetre mapping whatever the device's
    // own dots per inch are.
    double pixel;
    if (Ausgabe && !AlsMetadatei)
        pixel = punkte * DruckerPunkteY * CmProZoll / PunkteProZoll;
    else
        pixel = Schriftgroesse(punkte) * ReferenzDpi / PunkteProZoll;
    const int px = std::max(1, Runden(pixel));
    // Outside Vorbereiten and Abschliessen there is no painter, and the call sets just the
    // measuring font, which allows layout without drawing.
    if (Zeichenflaeche)
        ZeichenschriftSetzen(font, px);
    MessSchriftSetzen(font, punkte);
}

void TBlatt::ZeichenschriftSetzen(const QFont& font, int pixel) {
    const int dpi = Zeichenflaeche->device()->logicalDpiY();
    // A page sets the same few fonts again for every problem: the one in use first.
    if (Zeichnung && Zeichnung->Ist(font, pixel, Grundschrift, dpi))
        return;
    TZeichenschrift* z =
        Zwischenspeicher ? Schriften.Zeichenschrift(font, pixel, Grundschrift, dpi) : nullptr;
    if (!z) {
        QFont f = font;
        f.setPixelSize(pixel);
        Zeichenflaeche->setFont(f);
        const qreal oberlaenge = QFontMetricsF(f, Zeichenflaeche->device()).ascent();
        Oberlaenge = oberlaenge;
        Zeichnung = nullptr;
        if (Zwischenspeicher)
            Zeichnung = &Schriften.ZeichenschriftAnlegen(font, pixel, Grundschrift, dpi,
                                                         Zeichenflaeche->font(), oberlaenge);
        return;
    }
    // Stored glyphs carry their font; only a text drawn as text needs the painter's.
    if (!GlyphenZeichnen)
        Zeichenflaeche->setFont(z->Schrift());
    Zeichnung = z;
    Oberlaenge = z->Oberlaenge();
}

void TBlatt::MessSchriftSetzen(const QFont& font, int punkte) {
    // Printer pixels even while the preview is drawn; TextBreite and TextHoehe divide by the same
    // scale to get back to cm.
    const int pixel = std::max(1, Runden(punkte * DruckerPunkteY * CmProZoll / PunkteProZoll));
    if (Messung && Messung->Ist(font, pixel))
        return;
    if (Zwischenspeicher) {
        Messung = &Schriften.Messschrift(font, pixel, Messflaeche);
    } else {
        // emplace destroys the previous font, to which Messung may point, so the pointer is
        // renewed in the same statement.
        Messung = &Einzeln.emplace(font, pixel, Messflaeche);
    }
}

void TBlatt::StiftSetzen(int breite) {
    QPen stift = Zeichenflaeche->pen();
    stift.setWidth(breite);
    Zeichenflaeche->setPen(stift);
}

void TBlatt::TextfarbeSetzen(const QColor& farbe) {
    Textfarbe = farbe;
}

double TBlatt::TextBreite(const QString& s) const {
    return Messung ? Messung->Breite(s, Zwischenspeicher) / DruckerPunkteX : 0.0;
}

double TBlatt::TextHoehe(const QString&) const {
    // The height of a line of the font, whatever the text holds.
    return Messung ? Messung->Hoehe() / DruckerPunkteY : 0.0;
}

double TBlatt::TextOberlaenge() const {
    return Messung ? Messung->Oberlaenge() / DruckerPunkteY : 0.0;
}

std::int32_t TBlatt::Strichstaerke(double mm) const {
    // 0.1 mm is 0.01 cm: at 472.4 printer pixels per cm that gives 5 pixels, but in the preview at
    // 37.8 it rounds to 0 and is raised to 1 so that the line stays visible.
    const std::int32_t px = XPixel(false, mm / 10);
    if (px <= 0 && mm > 0.001)
        return 1;
    return px;
}

bool TBlatt::DruckBeginnen() {
    auto maler = std::make_unique<QPainter>();
    if (!maler->begin(Messflaeche))
        return false;
    // Handed over only after begin succeeded, so DruckLaeuft does not report a job that failed to
    // start.
    Ausgabeflaeche = std::move(maler);
    SeiteBegonnen = false;
    return true;
}

void TBlatt::SeiteDrucken(const TMalen& malen) {
    if (!Ausgabeflaeche)
        return;
    // The new page is requested before drawing the second and later pages, not after each one, so
    // the output does not end with a blank page.
    if (SeiteBegonnen && !Messflaeche->newPage())
        throw std::runtime_error(
            QCoreApplication::translate("TBlatt", "the printer did not start a new page")
                .toStdString());
    // The guards also run when malen throws, so the sheet returns to the preview mapping; the
    // painter's state is restored before the flag is cleared.
    const auto zurueck = qScopeGuard([this] { Ausgabe = false; });
    Ausgabe = true;
    // Every page starts on a fresh canvas, whatever the page before it left set.
    Ausgabeflaeche->save();
    const auto wiederherstellen = qScopeGuard([this] { Ausgabeflaeche->restore(); });
    malen(*Ausgabeflaeche);
    // Reached only if malen did not throw; a first page that failed therefore does not cause a
    // page change on the next call.
    SeiteBegonnen = true;
}

void TBlatt::DruckBeenden() {
    if (Ausgabeflaeche) {
        Ausgabeflaeche->end();
        Ausgabeflaeche.reset();
    }
    SeiteBegonnen = false;
}

void TBlatt::DruckAufgeben() {
    if (Ausgabeflaeche) {
        // An inactive engine is not ended when its painter goes: Qt's PDF writer, asked to
        // write the document's end without memory, crashes instead of throwing.
        if (QPaintEngine* e = Ausgabeflaeche->paintEngine())
            e->setActive(false);
        Ausgabeflaeche.reset();
    }
    SeiteBegonnen = false;
}
