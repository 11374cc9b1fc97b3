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

bool Ueberlappen(double a1, double a2, double b1, double b2, double toleranz) {
    return std::min(a2, b2) - std::max(a1, b1) > toleranz;
}

template <class K> bool KastenUeberlappen(const K& a, const K& b, double toleranz) {
    return Ueberlappen(a.x, a.x2, b.x, b.x2, toleranz) &&
           Ueberlappen(a.y, a.y2, b.y, b.y2, toleranz);
}

// Whether the line runs through the inside of the glyph's ink box.
bool Durchquert(const Strich& s, const Glyphe& g) {
    const double l = g.x + TintenToleranz, r = g.x2 - TintenToleranz;
    const double o = g.y + TintenToleranz, u = g.y2 - TintenToleranz;
    if (l >= r || o >= u)
        return false;
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - l, r - s.x1, s.y1 - o, u - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

std::string Zeigen(const Wort& w) {
    return QStringLiteral("\"%1\" at (%2, %3)-(%4, %5)")
        .arg(w.text)
        .arg(w.x, 0, 'f', 3)
        .arg(w.y, 0, 'f', 3)
        .arg(w.x2, 0, 'f', 3)
        .arg(w.y2, 0, 'f', 3)
        .toStdString();
}

template <class K> std::string Zeigen(const K& k) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(k.x, 0, 'f', 3)
        .arg(k.y, 0, 'f', 3)
        .arg(k.x2, 0, 'f', 3)
        .arg(k.y2, 0, 'f', 3)
        .toStdString();
}

std::string Zeigen(const Strich& s) {
    return QStringLiteral("line (%1, %2)-(%3, %4)")
        .arg(s.x1, 0, 'f', 3)
        .arg(s.y1, 0, 'f', 3)
        .arg(s.x2, 0, 'f', 3)
        .arg(s.y2, 0, 'f', 3)
        .toStdString();
}

int Laenge(std::int32_t n) {
    return static_cast<int>(QString::number(n).size());
}

// Hides in each digit column the digit of one of the numbers that has a character there.
TGSAufgabe MitVerstecktenZiffern(TGSAufgabe p, int k) {
    const int laenge[3] = {Laenge(p.Operand1), Laenge(p.Operand2), Laenge(p.Ergebnis)};
    for (int j = 1; j <= 10; ++j) {
        int h = (j + k) % 3;
        for (int versuch = 0; versuch < 3 && laenge[h] < j; ++versuch)
            h = (h + 1) % 3;
        p.Ziffernwahl[j] = static_cast<std::uint8_t>(h);
    }
    return p;
}

// Horizontal problems of all four kinds with negatives, remainders and every blank position.
std::vector<TGSAufgabe> Waagrechte() {
    const std::int32_t a[] = {7, -5, 12, 345, -1234, 98765, 0, 1000000};
    const std::int32_t b[] = {3, -8, 25, 6, 11, -1, 7, 99};
    std::vector<TGSAufgabe> v;
    for (int k = 0; k < 24; ++k)
        v.push_back(
            Aufgabe(a[k % 8], b[(3 * k) % 8], static_cast<std::uint8_t>(k % 4), 1 + (k / 4) % 3));
    return v;
}

// The same with small numbers, for large fonts.
std::vector<TGSAufgabe> KleineWaagrechte() {
    const std::int32_t a[] = {7, -5, 12, 34, -9, 0};
    const std::int32_t b[] = {3, -8, 5, 6, -1, 7};
    std::vector<TGSAufgabe> v;
    for (int k = 0; k < 24; ++k)
        v.push_back(
            Aufgabe(a[k % 6], b[(5 * k) % 6], static_cast<std::uint8_t>(k % 4), 1 + (k / 4) % 3));
    return v;
}

// Written problems of 1 to 11 places with hidden digits and every blank position.
std::vector<TGSAufgabe> Schriftliche() {
    const std::int32_t zahlen[] = {7,      98,      345,      6789,      12345,
                                   678901, 2345678, 34567890, 456789012, 1234567890};
    std::vector<TGSAufgabe> v;
    for (int k = 0; k < 10; ++k) {
        const std::int32_t a = zahlen[k];
        const int pos = 1 + k % 3;
        switch (k % 4) {
        case 0:
            v.push_back(Aufgabe(a, zahlen[k / 2], 0, pos));
            break;
        case 1:
            v.push_back(Aufgabe(a, a / 3 + 1, 1, pos));
            break;
        case 2:
            v.push_back(Aufgabe(a / 10 + 1, 3, 2, pos));
            break;
        default:
            v.push_back(Aufgabe(a, 7, 3, pos));
            break;
        }
    }
    v.push_back(Aufgabe(-1234567890, 5, 1)); // 11 places
    v.push_back(Aufgabe(5, 98765, 1, 1));    // a negative result
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] = MitVerstecktenZiffern(v[k], static_cast<int>(k));
    return v;
}

void Schriften(TSeite& s, int aufgaben, int loesungen, int nummern) {
    s.GroesseAufgaben = aufgaben;
    s.GroesseLoesungen = loesungen;
    s.GroesseNummerierung = nummern;
}

struct Fall {
    const char* name;
    std::vector<TGSAufgabe> (*aufgaben)();
    std::function<void(TSeite&)> setzen;
};

const Fall Faelle[] = {
    {"horizontal, 6 pt, small boxes, double lines, everything on", Waagrechte,
     [](TSeite& s) {
         Schriften(s, 6, 6, 6);
         s.Kaestchenbreite = s.Kaestchenhoehe = 0.2;
         s.Platzhalterart = 1;
         s.MitQuersumme = s.MitNummerierung = s.MitLoesungsspalte = true;
         s.LoesungenDurcheinander = true;
     }},
    {"horizontal, 48 pt, large boxes, shuffled answers", KleineWaagrechte,
     [](TSeite& s) {
         Schriften(s, 48, 48, 48);
         s.Kaestchenbreite = 1.5;
         s.Kaestchenhoehe = 2.0;
         s.MitQuersumme = s.MitNummerierung = s.MitLoesungsspalte = true;
         s.LoesungenDurcheinander = true;
         s.RandLinks = s.RandRechts = 0.2;
         s.AnzahlFest = true;
         s.ZeilenWunsch = 6;
         s.SpaltenWunsch = 1;
     }},
    {"horizontal, 40 pt over 0.7 cm boxes, cross sums", KleineWaagrechte,
     [](TSeite& s) {
         Schriften(s, 40, 8, 16);
         s.MitQuersumme = true;
     }},
    {"horizontal, brackets, right aligned, only term, separating lines", Waagrechte,
     [](TSeite& s) {
         Schriften(s, 12, 28, 12);
         s.PlusKlammern = s.Rechtsbuendig = s.NurRechnung = s.MitTrennlinien = true;
         s.Platzhalterart = 1;
         s.MitLoesungsspalte = true;
     }},
    {"written, boxes, hidden digits, cross sums", Schriftliche,
     [](TSeite& s) { s.Rechenkaestchen = s.Gespensteraufgaben = s.MitQuersumme = true; }},
    {"written, no boxes, hidden digits, numbering", Schriftliche,
     [](TSeite& s) { s.Gespensteraufgaben = s.MitNummerierung = true; }},
    {"written, 48 pt in 0.3 cm boxes, cross sums", Schriftliche,
     [](TSeite& s) {
         Schriften(s, 48, 6, 16);
         s.Kaestchenbreite = s.Kaestchenhoehe = 0.3;
         s.Rechenkaestchen = s.MitQuersumme = true;
         s.RandLinks = s.RandRechts = 0.2;
     }},
    {"written, 6 pt in large boxes, 48 pt numbering and answers", Schriftliche,
     [](TSeite& s) {
         Schriften(s, 6, 48, 48);
         s.Kaestchenbreite = 1.2;
         s.Kaestchenhoehe = 1.5;
         s.Rechenkaestchen = s.Gespensteraufgaben = s.MitQuersumme = true;
         s.MitNummerierung = s.MitLoesungsspalte = s.LoesungenDurcheinander = true;
         s.RandLinks = s.RandRechts = 0.2;
     }},
    {"written, no boxes, 48 pt cross sums under 6 pt digits", Schriftliche,
     [](TSeite& s) {
         Schriften(s, 6, 48, 6);
         s.MitQuersumme = s.Gespensteraufgaben = true;
         s.AnzahlFest = true;
         s.ZeilenWunsch = 5;
         s.SpaltenWunsch = 3;
     }},
};

class PlatzTest : public SeiteTest {
protected:
    // Every shown problem's row band: its top and bottom.
    std::vector<std::pair<double, double>> Zeilenbaender() const {
        std::vector<std::pair<double, double>> b;
        for (int i = 0; i < seite->Zeilenzahl; ++i) {
            const double oben =
                seite->RandOben + seite->Kopfhoehe + i * (seite->Zeilenhoehe + seite->Zeilenluecke);
            b.emplace_back(oben, oben + seite->Zeilenhoehe);
        }
        return b;
    }

    bool ImKopf(double unten) const {
        return unten <= seite->RandOben + seite->Kopfhoehe + Toleranz;
    }

    bool InEinerZeile(double oben, double unten) const {
        for (const auto& [o, u] : Zeilenbaender())
            if (oben >= o - Toleranz && unten <= u + Toleranz)
                return true;
        return false;
    }

    bool IstTrennlinie(const Strich& s) const {
        const double oben = std::min(s.y1, s.y2), unten = std::max(s.y1, s.y2);
        return s.x1 == s.x2 && std::abs(oben - (seite->RandOben + seite->Kopfhoehe)) < Toleranz &&
               std::abs(unten - seite->TrennlinienEnde) < Toleranz;
    }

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
                const double rechts = p.Rechts - seite->Spaltenabstand;
                const auto drin = [&](const Glyphe& g, double unten) {
                    const double mx = (g.x + g.x2) / 2, my = (g.y + g.y2) / 2;
                    return mx > p.Links && mx < rechts && my > p.Oben && my < unten;
                };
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
                gitter.erase(std::unique(gitter.begin(), gitter.end(),
                                         [](double a, double b) { return b - a < 0.001; }),
                             gitter.end());
                for (const Glyphe& g : pdf.glyphen) {
                    if (!drin(g, p.Unten))
                        continue;
                    EXPECT_TRUE(g.x > p.Links - Toleranz && g.x2 < rechts + Toleranz)
                        << "ink " << Zeigen(g) << " leaves its problem, row " << i << " column "
                        << j;
                    if (gitter.empty() || !drin(g, gitterUnten) || g.x2 < gitter.front() + Toleranz)
                        continue;
                    const bool inSpalte =
                        std::adjacent_find(gitter.begin(), gitter.end(), [&](double l, double r) {
                            return g.x > l - TintenToleranz && g.x2 < r + TintenToleranz;
                        }) != gitter.end();
                    EXPECT_TRUE(inSpalte) << "ink " << Zeigen(g) << " not inside a box column, row "
                                          << i << " column " << j;
                }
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
            seite->EinstellungenSetzen(TSeitenEinstellungen{});
            seite->Ueberschrift = QStringList{"Rechnen"};
            seite->Zeilenabstand = seite->Spaltenabstand = 0;
            seite->Schriftlich = f.aufgaben == Schriftliche;
            f.setzen(*seite);
            seite->LoesungAufPlatzhalter = loesungen;
            Menge(f.aufgaben());
            seite->Anordnen(true);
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
