// SPDX-License-Identifier: GPL-3.0-or-later
// Everything drawn for a problem stays in its place: extreme fonts, boxes and spacings are
// printed to PDF and the PDF is read back.
#include "seite_fixture.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Rounding of font sizes to device pixels and of the PDF's coordinates.
constexpr double Toleranz = 0.01;
// Ink boxes are exact up to the outline's control points.
constexpr double TintenToleranz = 0.002;

// The shared stretch of two intervals is the smaller end minus the larger start, negative when
// they lie apart. With 0 to 1 and 0.995 to 2 it is 0.005, which a tolerance of 0.01 still lets
// pass as touching.
bool Ueberlappen(double a1, double a2, double b1, double b2, double toleranz) {
    return std::min(a2, b2) - std::max(a1, b1) > toleranz;
}

// Boxes overlap only if they share more than the tolerance on both axes, so two words side by side
// on one line pass. Works for any type with x, y, x2 and y2, here words and glyphs.
template <class K> bool KastenUeberlappen(const K& a, const K& b, double toleranz) {
    return Ueberlappen(a.x, a.x2, b.x, b.x2, toleranz) &&
           Ueberlappen(a.y, a.y2, b.y, b.y2, toleranz);
}

// Whether the line runs through the inside of the glyph's ink box.
bool Durchquert(const Strich& s, const Glyphe& g) {
    // The box is shrunk on every side first, so a line that merely runs along the glyph's edge
    // does not count.
    const double l = g.x + TintenToleranz, r = g.x2 - TintenToleranz;
    const double o = g.y + TintenToleranz, u = g.y2 - TintenToleranz;
    // A glyph no more than 0.004 wide or high has no inside left after the shrinking and is never
    // crossed.
    if (l >= r || o >= u)
        return false;
    // Clips the line against the four sides in turn. Its points are start + t * (dx, dy), and t0
    // to t1 is the part of it not yet cut away, at first the whole line.
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    // A point of the line is on the inner side of side i where p[i] * t <= q[i]; the order is
    // left, right, top, bottom.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - l, r - s.x1, s.y1 - o, u - s.y1};
    for (int i = 0; i < 4; ++i) {
        // The line is parallel to this side: it is either wholly outside or not limited by it.
        // This also keeps the division below from dividing by zero.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        // A negative p enters the box and raises t0, a positive one leaves it and lowers t1. A
        // line from x = 0 to 4 across a box from 1 to 3 gets t0 = 1 / 4 = 0.25 and t1 = 3 / 4 =
        // 0.75.
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Nothing of the line is left: it leaves one side before it enters another.
        if (t0 > t1)
            return false;
    }
    return true;
}

// Three decimals, so that an overlap just above the ink tolerance of 0.002 can still be read from
// the message.
std::string Strecke(double x1, double y1, double x2, double y2) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(x1, 0, 'f', 3)
        .arg(y1, 0, 'f', 3)
        .arg(x2, 0, 'f', 3)
        .arg(y2, 0, 'f', 3)
        .toStdString();
}

std::string Zeigen(const Wort& w) {
    return "\"" + w.text.toStdString() + "\" at " + Strecke(w.x, w.y, w.x2, w.y2);
}

std::string Zeigen(const Glyphe& g) {
    return Strecke(g.x, g.y, g.x2, g.y2);
}

std::string Zeigen(const Strich& s) {
    return "line " + Strecke(s.x1, s.y1, s.x2, s.y2);
}

// Counts characters, so a minus sign takes a place of its own: -1234 gives 5.
int Laenge(std::int32_t n) {
    return static_cast<int>(QString::number(n).size());
}

// Hides in each digit column the digit of one of the numbers that has a character there.
TGSAufgabe MitVerstecktenZiffern(TGSAufgabe p, int k) {
    // The order fixes the meaning of h below: 0 the first operand, 1 the second, 2 the result.
    const int laenge[3] = {Laenge(p.Operand1), Laenge(p.Operand2), Laenge(p.Ergebnis)};
    for (int j = 1; j <= 10; ++j) {
        // The starting number moves on with the column and with k, and numbers too short for the
        // column are passed over. With lengths 3, 1, 2 and k = 0, column 1 takes the second
        // operand, column 2 the result and column 3 the first operand. If none reaches the column,
        // three steps lead back to the starting choice.
        int h = (j + k) % 3;
        for (int versuch = 0; versuch < 3 && laenge[h] < j; ++versuch)
            h = (h + 1) % 3;
        p.Ziffernwahl[j] = static_cast<std::uint8_t>(h);
    }
    return p;
}

// 24 horizontal problems of all four kinds on pairs of the given numbers, with every blank
// position.
std::vector<TGSAufgabe> Waagrechte(const std::vector<std::int32_t>& a,
                                   const std::vector<std::int32_t>& b) {
    std::vector<TGSAufgabe> v;
    // The size of a is used for both lists, so b needs at least as many numbers.
    const std::size_t n = a.size();
    // The extra k / n shifts b by one after each pass through a: with eight numbers, k = 0 pairs
    // a[0] with b[0] and k = 8 pairs it with b[1]. The blank changes only after four problems, so
    // twelve in a row cover each kind with each blank position.
    for (std::size_t k = 0; k < 24; ++k)
        v.push_back(Aufgabe(a[k % n], b[(k + k / n) % n], static_cast<TRechenart>(k % 4),
                            static_cast<TPlatzhalterPos>(1 + k / 4 % 3)));
    return v;
}

// With negatives, remainders and numbers up to a million.
std::vector<TGSAufgabe> Waagrechte() {
    return Waagrechte({7, -5, 12, 345, -1234, 98765, 0, 1000000}, {3, -8, 25, 6, 11, -1, 7, 99});
}

// With small numbers, for large fonts.
std::vector<TGSAufgabe> KleineWaagrechte() {
    return Waagrechte({7, -5, 12, 34, -9, 0}, {3, -8, 5, 6, -1, 7});
}

// Written problems of 1 to 11 places with hidden digits and every blank position.
std::vector<TGSAufgabe> Schriftliche() {
    const std::int32_t zahlen[] = {7,      98,      345,      6789,      12345,
                                   678901, 2345678, 34567890, 456789012, 1234567890};
    std::vector<TGSAufgabe> v;
    // The operands are derived from a so that the results stay within 32 bits: the largest sum is
    // 456789012 + 12345, and the products use a / 10 + 1, as 35 * 3 for 345. Subtracting a / 3 + 1
    // keeps those differences positive, as 98 - 33 = 65.
    for (int k = 0; k < 10; ++k) {
        const std::int32_t a = zahlen[k];
        const auto pos = static_cast<TPlatzhalterPos>(1 + k % 3);
        switch (k % 4) {
        case 0:
            v.push_back(Aufgabe(a, zahlen[k / 2], TRechenart::Plus, pos));
            break;
        case 1:
            v.push_back(Aufgabe(a, a / 3 + 1, TRechenart::Minus, pos));
            break;
        case 2:
            v.push_back(Aufgabe(a / 10 + 1, 3, TRechenart::Mal, pos));
            break;
        default:
            v.push_back(Aufgabe(a, 7, TRechenart::Geteilt, pos));
            break;
        }
    }
    // Gives -1234567895, ten digits and the sign.
    v.push_back(Aufgabe(-1234567890, 5, TRechenart::Minus)); // 11 places
    v.push_back(
        Aufgabe(5, 98765, TRechenart::Minus, TPlatzhalterPos::Operand1)); // a negative result
    // Passing the index makes the hidden digits start with a different number from one problem to
    // the next.
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] = MitVerstecktenZiffern(v[k], static_cast<int>(k));
    return v;
}

struct Fall {
    const char* name;
    // A plain function pointer, because the test compares it with Schriftliche to tell written
    // cases from horizontal ones. Its type also picks the Waagrechte without parameters.
    std::vector<TGSAufgabe> (*aufgaben)();
    int schriftAufgaben, schriftLoesungen, schriftNummern; // points
    double kaestchenbreite, kaestchenhoehe;                // cm
    // Runs after the test has set the common settings and the sizes above, so it may override
    // them, as some cases do with the margins.
    std::function<void(TSeite&)> schalter;
};

void Fest(TSeite& s, int zeilen, int spalten) {
    s.AnzahlFest = true;
    s.ZeilenWunsch = zeilen;
    s.SpaltenWunsch = spalten;
}

const Fall Faelle[] = {
    {"horizontal, small boxes, double lines, everything on", Waagrechte, 6, 6, 6, 0.2, 0.2,
     [](TSeite& s) {
         s.Platzhalterart = TPlatzhalterlinie::doppelt;
         s.MitQuersumme = s.MitNummerierung = s.MitLoesungsspalte = true;
         s.LoesungenDurcheinander = true;
     }},
    {"horizontal, large boxes, shuffled answers", KleineWaagrechte, 48, 48, 48, 1.5, 2.0,
     [](TSeite& s) {
         s.MitQuersumme = s.MitNummerierung = s.MitLoesungsspalte = true;
         s.LoesungenDurcheinander = true;
         s.RandLinks = s.RandRechts = 0.2;
         Fest(s, 6, 1);
     }},
    {"horizontal, large font over small boxes, cross sums", KleineWaagrechte, 40, 8, 16, 0.5, 0.7,
     [](TSeite& s) { s.MitQuersumme = true; }},
    {"horizontal, brackets, right aligned, only term, separating lines", Waagrechte, 12, 28, 12,
     0.5, 0.7,
     [](TSeite& s) {
         s.PlusKlammern = s.Rechtsbuendig = s.NurRechnung = s.MitTrennlinien = true;
         s.Platzhalterart = TPlatzhalterlinie::doppelt;
         s.MitLoesungsspalte = true;
     }},
    {"written, boxes, hidden digits, cross sums", Schriftliche, 16, 8, 16, 0.5, 0.7,
     [](TSeite& s) { s.Rechenkaestchen = s.Gespensteraufgaben = s.MitQuersumme = true; }},
    {"written, no boxes, hidden digits, numbering", Schriftliche, 16, 8, 16, 0.5, 0.7,
     [](TSeite& s) { s.Gespensteraufgaben = s.MitNummerierung = true; }},
    {"written, large font in small boxes, cross sums", Schriftliche, 48, 6, 16, 0.3, 0.3,
     [](TSeite& s) {
         s.Rechenkaestchen = s.MitQuersumme = true;
         s.RandLinks = s.RandRechts = 0.2;
     }},
    {"written, small font in large boxes, large numbering and answers", Schriftliche, 6, 48, 48,
     1.2, 1.5,
     [](TSeite& s) {
         s.Rechenkaestchen = s.Gespensteraufgaben = s.MitQuersumme = true;
         s.MitNummerierung = s.MitLoesungsspalte = s.LoesungenDurcheinander = true;
         s.RandLinks = s.RandRechts = 0.2;
     }},
    {"written, no boxes, large cross sums under small digits", Schriftliche, 6, 48, 6, 0.5, 0.7,
     [](TSeite& s) {
         s.MitQuersumme = s.Gespensteraufgaben = true;
         Fest(s, 5, 3);
     }},
    {"horizontal, small font in tall boxes, large numbering", KleineWaagrechte, 8, 8, 48, 0.5, 2.5,
     [](TSeite& s) {
         s.Platzhalterart = TPlatzhalterlinie::doppelt;
         s.MitQuersumme = s.MitNummerierung = s.MitLoesungsspalte = true;
     }},
    {"written, no boxes, narrow places, numbering larger than the digits", Schriftliche, 16, 8, 48,
     0.3, 0.3, [](TSeite& s) { s.MitNummerierung = s.MitLoesungsspalte = true; }},
};

// Compares a page read back from its PDF with the places the layout gave it. The checks read the
// row heights, columns and problem rectangles from seite, so Anordnen must have run and the PDF
// must come from that same layout.
class PlatzTest : public SeiteTest {
protected:
    // Every shown problem's row band: its top and bottom.
    std::vector<std::pair<double, double>> Zeilenbaender() const {
        std::vector<std::pair<double, double>> b;
        for (int i = 0; i < seite->Zeilenzahl; ++i) {
            // All rows are equally high, and the gap between them belongs to no band. With a top
            // margin of 1, a heading of 2, rows of 1.5 and gaps of 0.5, the third row reaches from
            // 1 + 2 + 2 * 2 = 7 to 8.5.
            const double oben =
                seite->RandOben + seite->Kopfhoehe + i * (seite->Zeilenhoehe + seite->Zeilenluecke);
            b.emplace_back(oben, oben + seite->Zeilenhoehe);
        }
        return b;
    }

    bool ImKopf(double unten) const {
        return unten <= seite->RandOben + seite->Kopfhoehe + Toleranz;
    }

    // Both ends must lie in the same band; something reaching from one row into the next fails
    // even though each end is in a row.
    bool InEinerZeile(double oben, double unten) const {
        for (const auto& [o, u] : Zeilenbaender())
            if (oben >= o - Toleranz && unten <= u + Toleranz)
                return true;
        return false;
    }

    // Separating lines between columns run from the heading's end through all rows, so the row
    // check has to leave them out. They are recognised by being vertical and by both of their
    // ends.
    bool IstTrennlinie(const Strich& s) const {
        const double oben = std::min(s.y1, s.y2), unten = std::max(s.y1, s.y2);
        return s.x1 == s.x2 && std::abs(oben - (seite->RandOben + seite->Kopfhoehe)) < Toleranz &&
               std::abs(unten - seite->TrennlinienEnde) < Toleranz;
    }

    // Words are compared by their text boxes with the coarser tolerance, glyphs by their ink with
    // the finer one. Starting k at i + 1 takes each pair once and never compares an item with
    // itself.
    void KeineUeberschneidungen(const PdfSeite& pdf) const {
        for (std::size_t i = 0; i < pdf.woerter.size(); ++i)
            for (std::size_t k = i + 1; k < pdf.woerter.size(); ++k)
                EXPECT_FALSE(KastenUeberlappen(pdf.woerter[i], pdf.woerter[k], Toleranz))
                    << Zeigen(pdf.woerter[i]) << " overlaps " << Zeigen(pdf.woerter[k]);
        for (std::size_t i = 0; i < pdf.glyphen.size(); ++i)
            for (std::size_t k = i + 1; k < pdf.glyphen.size(); ++k)
                EXPECT_FALSE(KastenUeberlappen(pdf.glyphen[i], pdf.glyphen[k], TintenToleranz))
                    << "ink " << Zeigen(pdf.glyphen[i]) << " overlaps " << Zeigen(pdf.glyphen[k]);
        for (const Strich& s : pdf.linien)
            for (const Glyphe& g : pdf.glyphen)
                EXPECT_FALSE(Durchquert(s, g)) << Zeigen(s) << " runs through ink " << Zeigen(g);
    }

    void NichtsInDerNaechstenZeile(const PdfSeite& pdf) const {
        for (const Wort& w : pdf.woerter)
            if (!ImKopf(w.y2)) {
                EXPECT_TRUE(InEinerZeile(w.y, w.y2)) << Zeigen(w) << " leaves its row";
            }
        for (const Strich& s : pdf.linien)
            if (!IstTrennlinie(s)) {
                // A line may be drawn upwards or downwards, hence the smaller and the larger y.
                EXPECT_TRUE(InEinerZeile(std::min(s.y1, s.y2), std::max(s.y1, s.y2)))
                    << Zeigen(s) << " leaves its row";
            }
    }

    // Every glyph stands inside the problem whose rectangle it starts in; in boxes every
    // digit inside its box column, the operator sign in front of the boxes.
    void JedeZifferAnIhremPlatz(const PdfSeite& pdf) const {
        for (int i = 0; i < seite->Zeilenzahl; ++i)
            for (int j = 0; j < seite->Spaltenzahl; ++j) {
                const TAufgabe& p = seite->Aufgabe(i, j);
                if (p.IstFehler())
                    continue;
                // Rechts includes the spacing to the next column, which is not part of the
                // problem's own place.
                const double rechts = p.Rechts - seite->Spaltenabstand;
                // A glyph belongs to the problem its centre lies in. One that sticks out over the
                // edge is thus still assigned to it, and the check of its edges below can report
                // it.
                const auto drin = [&](const Glyphe& g, double unten) {
                    const double mx = (g.x + g.x2) / 2, my = (g.y + g.y2) / 2;
                    return mx > p.Links && mx < rechts && my > p.Oben && my < unten;
                };
                // The x positions of the vertical lines inside this problem's rectangle, which are
                // the borders of its box columns. gitterUnten becomes the lowest end of these
                // lines; ink below it is not held to the columns.
                std::vector<double> gitter;
                double gitterUnten = p.Oben;
                for (const Strich& s : pdf.linien)
                    if (s.x1 == s.x2 && s.x1 > p.Links - Toleranz && s.x1 < rechts + Toleranz &&
                        std::min(s.y1, s.y2) > p.Oben - Toleranz &&
                        std::max(s.y1, s.y2) < p.Unten + Toleranz) {
                        gitter.push_back(s.x1);
                        gitterUnten = std::max({gitterUnten, s.y1, s.y2});
                    }
                std::sort(gitter.begin(), gitter.end());
                // Lines drawn in pieces or twice at one place count once: 2.0000, 2.0004 and 2.5
                // become 2.0000 and 2.5. Sorting first is needed, since unique only compares
                // neighbours.
                gitter.erase(std::unique(gitter.begin(), gitter.end(),
                                         [](double a, double b) { return b - a < 0.001; }),
                             gitter.end());
                for (const Glyphe& g : pdf.glyphen) {
                    if (!drin(g, p.Unten))
                        continue;
                    EXPECT_TRUE(g.x > p.Links - Toleranz && g.x2 < rechts + Toleranz)
                        << "ink " << Zeigen(g) << " leaves its problem, row " << i << " column "
                        << j;
                    // Exempt from the column check are problems without boxes, ink below the boxes
                    // and ink ending before the first line, such as the operator sign.
                    if (gitter.empty() || !drin(g, gitterUnten) || g.x2 < gitter.front() + Toleranz)
                        continue;
                    // Each neighbouring pair of lines is one column, and the glyph must fit wholly
                    // into one of them. With lines at 2, 2.5 and 3, ink from 2.1 to 2.4 passes and
                    // ink from 2.4 to 2.6 does not.
                    const bool inSpalte =
                        std::adjacent_find(gitter.begin(), gitter.end(), [&](double l, double r) {
                            return g.x > l - TintenToleranz && g.x2 < r + TintenToleranz;
                        }) != gitter.end();
                    EXPECT_TRUE(inSpalte) << "ink " << Zeigen(g) << " not inside a box column, row "
                                          << i << " column " << j;
                }
                // Three places need four lines. This also keeps the column check from passing for
                // want of boxes, as an empty grid skips it.
                if (seite->Schriftlich && seite->Rechenkaestchen) {
                    EXPECT_EQ(static_cast<int>(gitter.size()),
                              seite->Spaltenmaxima[j]->Stellen + 1);
                }
            }
    }
};

TEST_F(PlatzTest, ExtremeCasesKeepEverythingInItsPlace) {
    for (const Fall& f : Faelle) {
        for (const bool loesungen : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (loesungen ? ", solution sheet" : ""));
            // One page serves all cases, so the switches of the case before must be cleared first.
            seite->EinstellungenSetzen(TSeitenEinstellungen{});
            seite->Ueberschrift = QStringList{"Rechnen"};
            // Without spacing the problems adjoin as closely as the layout allows, and ink leaving
            // its place is not hidden by a gap.
            seite->Zeilenabstand = seite->Spaltenabstand = 0;
            seite->Schriftlich = f.aufgaben == Schriftliche;
            seite->GroesseAufgaben = f.schriftAufgaben;
            seite->GroesseLoesungen = f.schriftLoesungen;
            seite->GroesseNummerierung = f.schriftNummern;
            seite->Kaestchenbreite = f.kaestchenbreite;
            seite->Kaestchenhoehe = f.kaestchenhoehe;
            f.schalter(*seite);
            seite->LoesungAufPlatzhalter = loesungen;
            // The problems and all settings must be in place before Anordnen, which works out the
            // positions the checks rely on.
            Menge(f.aufgaben());
            seite->Anordnen(true);
            // The checks loop over what is shown and would pass on an empty page; two rows are the
            // least for one to run into the next.
            ASSERT_GE(seite->Spaltenzahl, 1);
            ASSERT_GE(seite->Zeilenzahl, 2);
            const PdfSeite pdf = PdfLesen(blatt, *seite);
            ASSERT_FALSE(pdf.glyphen.empty());
            KeineUeberschneidungen(pdf);
            NichtsInDerNaechstenZeile(pdf);
            JedeZifferAnIhremPlatz(pdf);
        }
    }
}

} // namespace
