#include "Chance.h"
#include "Regeln.h"
#include "UGSAufgabe.h"

#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// Operands built from chosen place values: drawing them, which sums and differences a try
// accepts, and the exact sampling of accepted tries where they are rare.

namespace {

constexpr std::int64_t Zehnerpotenz[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
constexpr int Versuche = 101;
// Below this chance of an accepted try, sampling exactly is quicker than trying.
constexpr double SeltenAb = 1.0 / 8;

enum Lage { Keiner, Einige, Alle };

} // namespace

std::int32_t TGSAufgabengenerator::StellenwertZahl(std::int32_t o) {
    o = std::clamp(o, 1, 2);
    std::int32_t v = 0;
    for (int versuch = 1; versuch <= Versuche; ++versuch) {
        v = 0;
        std::int32_t stelle = 1;
        for (int p = 1; p <= 7; ++p, stelle *= 10) {
            std::int32_t lo, hi;
            Regeln::StellenwertZiffern(*this, o, p, lo, hi);
            if (hi > 0)
                v += (lo + Zufall(hi - lo + 1)) * stelle;
        }
        if (NullKommtVor || v != 0)
            break;
    }
    return v;
}

// How many of the sums (differences) lo..hi a try accepts: none, some or all.
int TGSAufgabengenerator::StellenwertLage(bool minus, std::int64_t lo, std::int64_t hi) const {
    std::int64_t von, bis;
    Regeln::StellenwertZiel(*this, minus, von, bis);
    const std::int64_t l = std::max(lo, von), h = std::min(hi, bis);
    if (l > h)
        return Keiner;
    if (l == h)
        return !Regeln::StellenwertPasst(*this, minus, l) ? Keiner : lo == hi ? Alle : Einige;
    const bool nullFehlt = l <= 0 && 0 <= h && !Regeln::StellenwertPasst(*this, minus, 0);
    return l == lo && h == hi && !nullFehlt ? Alle : Einige;
}

// The chance that the places k..1 still to be drawn make an accepted try, given the value h of
// the higher places and whether each operand is 0 so far; each operand's value weighted by its
// factor. Spans that lie wholly inside or outside the accepted values need no further places,
// so only the few branches along the edges are opened, and those are remembered.
double TGSAufgabengenerator::StellenwertMasse(Stellenwertwahl& w, int k, std::int64_t h, bool nullA,
                                              bool nullB) {
    const int lage = StellenwertLage(w.minus, h + w.tiefste[k], h + w.hoechste[k]);
    if (lage == Keiner)
        return 0;
    if (lage == Alle) {
        auto gewicht = [&](int o, bool bisherNull) {
            const double n = bisherNull ? w.nullUnten[o][k] : 0;
            return n * w.faktor[o][0] + (1 - n) * w.faktor[o][1];
        };
        return gewicht(1, nullA) * gewicht(2, nullB);
    }
    const std::uint64_t schluessel = (static_cast<std::uint64_t>(h + (std::int64_t{1} << 40)) << 5 |
                                      k << 2 | nullA << 1 | nullB) +
                                     1;
    constexpr std::size_t plaetze = std::size(Stellenwertwahl{}.merk);
    std::size_t i = (schluessel * 0x9E3779B97F4A7C15ULL >> 40) % plaetze;
    for (std::size_t n = 0; n < plaetze && w.merk[i].schluessel != 0; ++n, i = (i + 1) % plaetze)
        if (w.merk[i].schluessel == schluessel)
            return w.merk[i].masse;
    double masse = 0;
    for (int e = 0; e < w.eintragAnzahl[k]; ++e) {
        const auto& eintrag = w.eintraege[k][e];
        masse += eintrag.gewicht * StellenwertMasse(w, k - 1, h + eintrag.t * Zehnerpotenz[k - 1],
                                                    nullA && !(eintrag.art & 1),
                                                    nullB && !(eintrag.art & 2));
    }
    // A full table only costs the reuse.
    if (w.merk[i].schluessel == 0)
        w.merk[i] = {schluessel, masse};
    return masse;
}

void TGSAufgabengenerator::StellenwertwahlVorbereiten(bool minus) {
    Stellenwertwahl& w = stellenwertwahl_[minus];
    w.minus = minus;
    w.genau = false;
    double null[3] = {1, 1, 1};
    w.nullUnten[1][0] = w.nullUnten[2][0] = 1;
    for (int k = 1; k <= 7; ++k) {
        std::int32_t lo[3], hi[3];
        for (int o = 1; o <= 2; ++o) {
            Regeln::StellenwertZiffern(*this, o, k, lo[o], hi[o]);
            null[o] *= lo[o] == 0 ? 1.0 / (hi[o] + 1) : 0;
            w.nullUnten[o][k] = null[o];
        }
        const double gewicht = 1.0 / ((hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1));
        const int tLo = minus ? lo[1] - hi[2] : lo[1] + lo[2];
        const int tHi = minus ? hi[1] - lo[2] : hi[1] + hi[2];
        int n = 0, paar = 0;
        for (int t = tLo; t <= tHi; ++t) {
            for (int art = 0; art < 4; ++art) {
                Stellenwertwahl::Eintrag& e = w.eintraege[k][n];
                e = {static_cast<std::int8_t>(t), static_cast<std::uint8_t>(art),
                     static_cast<std::uint8_t>(paar), 0, 0};
                for (int x = lo[1]; x <= hi[1]; ++x) {
                    const int y = minus ? x - t : t - x;
                    if (y < lo[2] || y > hi[2] || art != ((x != 0) | (y != 0) << 1))
                        continue;
                    w.paare[k][paar][0] = static_cast<std::uint8_t>(x);
                    w.paare[k][paar++][1] = static_cast<std::uint8_t>(y);
                    ++e.anzahl;
                }
                e.gewicht = e.anzahl * gewicht;
                n += e.anzahl > 0;
            }
        }
        w.eintragAnzahl[k] = n;
        w.tiefste[k] = w.tiefste[k - 1] + tLo * Zehnerpotenz[k - 1];
        w.hoechste[k] = w.hoechste[k - 1] + tHi * Zehnerpotenz[k - 1];
    }
    auto merkLeeren = [&w] {
        std::fill(std::begin(w.merk), std::end(w.merk), Stellenwertwahl::Merk{});
    };

    // First with every value weighing alike: a try can be accepted exactly when this is not 0.
    for (auto& f : w.faktor)
        f[0] = f[1] = 1;
    merkLeeren();
    machbar_.stellenwert[minus] = StellenwertMasse(w, 7, 0, true, true) > 0;

    // Without zero an operand of 0 is drawn again, up to 101 times: a value other than 0 then
    // weighs 1 + q + ... + q^100 times its chance in one drawing, and 0 weighs q^100 times.
    for (int o = 1; o <= 2; ++o) {
        const double q = null[o];
        w.faktor[o][0] = NullKommtVor ? 1 : std::pow(q, Versuche - 1);
        w.faktor[o][1] = NullKommtVor || q >= 1 ? 1 : (1 - std::pow(q, Versuche)) / (1 - q);
    }
    merkLeeren();
    // The masses of every accepted digit pair add up to the chance; their sum may round past 1.
    w.p = Chance(StellenwertMasse(w, 7, 0, true, true));
    StellenwertListeBilden(w);
    w.genau = machbar_.stellenwert[minus] && (w.p < SeltenAb || !w.listeBis.empty());
}

// Every value an operand's digits can make, in no particular order.
void TGSAufgabengenerator::StellenwertWerte(std::int32_t o,
                                            std::vector<std::int32_t>& werte) const {
    werte.assign(1, 0);
    for (int k = 1; k <= 7; ++k) {
        std::int32_t lo, hi;
        Regeln::StellenwertZiffern(*this, o, k, lo, hi);
        if (hi == 0)
            continue;
        const std::size_t n = werte.size();
        for (std::int32_t d = lo; d <= hi; ++d)
            for (std::size_t i = 0; i < n; ++i)
                werte.push_back(werte[i] + d * static_cast<std::int32_t>(Zehnerpotenz[k - 1]));
        werte.erase(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(n));
    }
}

// The values of the other operand whose sum (difference) with v, the first or the second
// operand, lies in the accepted range; without zero a difference of 0 is refused besides.
void TGSAufgabengenerator::Partnerbereich(bool minus, std::int64_t v, bool ersterOperand,
                                          std::int64_t& lo, std::int64_t& hi) const {
    std::int64_t von, bis;
    Regeln::StellenwertZiel(*this, minus, von, bis);
    lo = von - v;
    hi = bis - v;
    if (minus) {
        lo = ersterOperand ? v - bis : von + v;
        hi = ersterOperand ? v - von : bis + v;
    }
}

// Every value of one operand (the first or the second) that some accepted pair holds is
// trivial; then so is every problem. The operands' values are sorted.
bool TGSAufgabengenerator::AngenommeneTrivial(bool minus, const std::vector<std::int32_t>& eigene,
                                              bool ersterOperand) const {
    const std::int32_t andere = ersterOperand ? 2 : 1;
    for (const std::int32_t v : eigene) {
        if (Regeln::ZahlTrivial(*this, v))
            continue;
        std::int64_t lo, hi;
        Partnerbereich(minus, v, ersterOperand, lo, hi);
        std::int64_t partner = NaechsterStellenwert(andere, lo);
        // Without zero a difference of 0 is refused: v itself is no partner.
        if (minus && !NullKommtVor && partner == v)
            partner = NaechsterStellenwert(andere, std::int64_t{v} + 1);
        if (partner >= 0 && partner <= hi)
            return false;
    }
    return true;
}

// The smallest value of operand o's digits that is at least x, or -1 when there is none. It
// keeps x's digits from the top as long as they can be had; the last place where a larger digit
// could be taken instead, followed by the smallest digits, gives the answer otherwise.
std::int64_t TGSAufgabengenerator::NaechsterStellenwert(std::int32_t o, std::int64_t x) const {
    x = std::max<std::int64_t>(x, 0);
    if (x > 9999999)
        return -1;
    std::int32_t lo[8], hi[8];
    std::int64_t unten[8] = {0}; // smallest value of places 1..k
    for (int k = 1; k <= 7; ++k) {
        Regeln::StellenwertZiffern(*this, o, k, lo[k], hi[k]);
        unten[k] = unten[k - 1] + lo[k] * Zehnerpotenz[k - 1];
    }
    std::int64_t bester = -1, oben = 0;
    for (int k = 7; k >= 1; --k) {
        const std::int32_t ziffer = static_cast<std::int32_t>(x / Zehnerpotenz[k - 1] % 10);
        const std::int32_t groesser = std::max(ziffer + 1, lo[k]);
        if (groesser <= hi[k])
            bester = oben + groesser * Zehnerpotenz[k - 1] + unten[k - 1];
        if (ziffer < lo[k] || ziffer > hi[k])
            return bester;
        oben += ziffer * Zehnerpotenz[k - 1];
    }
    return x;
}

// Where the operands have few values, every accepted pair is listed with its chance, so that a
// draw is one search in the list; the list also tells whether every problem is trivial.
void TGSAufgabengenerator::StellenwertListeBilden(Stellenwertwahl& w) {
    constexpr std::size_t HoechstensPaare = 20000; // values of an operand, or accepted pairs
    w.listeA.clear();
    w.listeB.clear();
    w.listeBis.clear();
    w.nurTrivial = false;
    std::vector<std::int32_t> werte[3];
    std::size_t anzahl[3] = {0, 1, 1};
    for (int o = 1; o <= 2; ++o) {
        for (int k = 1; k <= 7; ++k) {
            std::int32_t lo, hi;
            Regeln::StellenwertZiffern(*this, o, k, lo, hi);
            if (hi > 0)
                anzahl[o] *= static_cast<std::size_t>(hi - lo + 1);
        }
    }
    // Of an operand with few values, each value that some accepted pair holds is looked at.
    for (int o = 1; o <= 2; ++o) {
        if (anzahl[o] > HoechstensPaare)
            continue;
        StellenwertWerte(o, werte[o]);
        std::sort(werte[o].begin(), werte[o].end());
        if ((MinimalwertAktiv || Keine10HochN) && !w.nurTrivial)
            w.nurTrivial = AngenommeneTrivial(w.minus, werte[o], o == 1);
    }
    if (anzahl[1] > HoechstensPaare || anzahl[2] > HoechstensPaare)
        return;
    // The second operands accepted with x lie in one stretch of the sorted values.
    auto partner = [&](std::int32_t x) {
        std::int64_t lo, hi;
        Partnerbereich(w.minus, x, true, lo, hi);
        return std::pair{std::lower_bound(werte[2].begin(), werte[2].end(), lo),
                         std::upper_bound(werte[2].begin(), werte[2].end(), hi)};
    };
    std::size_t angenommen = 0;
    for (const std::int32_t x : werte[1]) {
        const auto [anfang, ende] = partner(x);
        angenommen += static_cast<std::size_t>(ende - anfang);
    }
    // Where tries are rarely accepted, a longer list still saves drawing place by place.
    if (angenommen > (w.p < SeltenAb ? 10 * HoechstensPaare : HoechstensPaare))
        return;
    bool nurTrivial = true;
    double summe = 0;
    for (const std::int32_t x : werte[1]) {
        const auto [anfang, ende] = partner(x);
        for (auto y = anfang; y != ende; ++y) {
            if (!Regeln::StellenwertPasst(*this, w.minus,
                                          w.minus ? std::int64_t{x} - *y : std::int64_t{x} + *y))
                continue;
            summe += w.faktor[1][x != 0] / static_cast<double>(anzahl[1]) * w.faktor[2][*y != 0] /
                     static_cast<double>(anzahl[2]);
            w.listeA.push_back(x);
            w.listeB.push_back(*y);
            w.listeBis.push_back(summe);
            // A subtraction without negative numbers takes the larger first.
            const bool tauschen = w.minus && NegativPlusMinus == TDreiwahl::nein && x < *y;
            const std::int64_t a = tauschen ? *y : x, b = tauschen ? x : *y;
            nurTrivial = nurTrivial && PaarTrivial(a, w.minus ? -b : b, NegativPlusMinus);
        }
    }
    w.nurTrivial = w.nurTrivial || nurTrivial;
}

// Chooses the places from the highest down, each digit pair with its chance times the chance
// that the lower places then make an accepted try.
void TGSAufgabengenerator::StellenwertPaarZiehen(Stellenwertwahl& w, std::int32_t& a,
                                                 std::int32_t& b) {
    std::int64_t h = 0, x = 0, y = 0;
    bool nullA = true, nullB = true;
    for (int k = 7; k >= 1; --k) {
        double masse[std::size(Stellenwertwahl{}.eintraege[0])];
        double summe = 0;
        for (int e = 0; e < w.eintragAnzahl[k]; ++e) {
            const auto& eintrag = w.eintraege[k][e];
            masse[e] = eintrag.gewicht *
                       StellenwertMasse(w, k - 1, h + eintrag.t * Zehnerpotenz[k - 1],
                                        nullA && !(eintrag.art & 1), nullB && !(eintrag.art & 2));
            summe += masse[e];
        }
        const double ziel = ZufallAnteil() * summe;
        int e = 0;
        double laufend = masse[0];
        while (e + 1 < w.eintragAnzahl[k] && (laufend <= ziel || masse[e] == 0))
            laufend += masse[++e];
        const auto& eintrag = w.eintraege[k][e];
        const auto* paar = w.paare[k][eintrag.von + Zufall(eintrag.anzahl)];
        h += eintrag.t * Zehnerpotenz[k - 1];
        x += paar[0] * Zehnerpotenz[k - 1];
        y += paar[1] * Zehnerpotenz[k - 1];
        nullA = nullA && paar[0] == 0;
        nullB = nullB && paar[1] == 0;
    }
    a = static_cast<std::int32_t>(x);
    b = static_cast<std::int32_t>(y);
}

// Whether the call of the given strategy (0 plus, 1 minus) samples its place values exactly.
bool TGSAufgabengenerator::StellenwertGenau(int strategie) const {
    return machbar_.gueltig && NurStellenwerte && strategie < 2 &&
           stellenwertwahl_[strategie].genau;
}

// The tries of one place-value call: true with the operands of the first accepted try, false
// with those of the last. A subtraction without negative numbers takes the larger first.
bool TGSAufgabengenerator::StellenwertVersuche(bool minus, std::int32_t& a, std::int32_t& b) {
    bool angenommen = false;
    if (StellenwertGenau(minus)) {
        Stellenwertwahl& w = stellenwertwahl_[minus];
        // The first accepted of n tries is distributed like any accepted try.
        const double n = double{Versuche} * zusammengefassteAufrufe_;
        angenommen = ZufallTreffer(-std::expm1(n * std::log1p(-w.p)));
        a = b = 0;
        if (angenommen && !w.listeBis.empty()) {
            const double ziel = ZufallAnteil() * w.listeBis.back();
            const auto i = std::min<std::size_t>(
                static_cast<std::size_t>(
                    std::upper_bound(w.listeBis.begin(), w.listeBis.end(), ziel) -
                    w.listeBis.begin()),
                w.listeBis.size() - 1);
            a = w.listeA[i];
            b = w.listeB[i];
        } else if (angenommen) {
            StellenwertPaarZiehen(w, a, b);
        }
    } else {
        const int versuche = Kann(machbar_.stellenwert[minus]) ? Versuche : 1;
        for (int versuch = 1; versuch <= versuche && !angenommen; ++versuch) {
            a = StellenwertZahl(1);
            b = StellenwertZahl(2);
            angenommen = Regeln::StellenwertPasst(
                *this, minus, minus ? std::int64_t{a} - b : std::int64_t{a} + b);
        }
    }
    if (minus && NegativPlusMinus == TDreiwahl::nein && a < b)
        std::swap(a, b);
    return angenommen;
}
