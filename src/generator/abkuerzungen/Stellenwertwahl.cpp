// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stellenwertwahl.h"

#include "Chance.h"
#include "Regeln.h"
#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::int64_t Zehnerpotenz[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
// Tries of one place-value call, and drawings of an operand that is 0 without zero allowed.
constexpr int Versuche = 101;
// Below this chance of an accepted try, sampling exactly is quicker than trying.
constexpr double SeltenAb = 1.0 / 8;

enum Lage { Keiner, Einige, Alle };

} // namespace

// How many of the sums (differences) lo..hi a try accepts: none, some or all.
int TStellenwertwahl::Lage(std::int64_t lo, std::int64_t hi) const {
    std::int64_t von, bis;
    Regeln::StellenwertZiel(*e_, minus, von, bis);
    const std::int64_t l = std::max(lo, von), h = std::min(hi, bis);
    if (l > h)
        return Keiner;
    if (l == h)
        return !Regeln::StellenwertPasst(*e_, minus, l) ? Keiner : lo == hi ? Alle : Einige;
    const bool nullFehlt = l <= 0 && 0 <= h && !Regeln::StellenwertPasst(*e_, minus, 0);
    return l == lo && h == hi && !nullFehlt ? Alle : Einige;
}

// The chance that the places k..1 still to be drawn make an accepted try, given the value h of
// the higher places and whether each operand is 0 so far; each operand's value weighted by its
// factor. Spans that lie wholly inside or outside the accepted values need no further places,
// so only the few branches along the edges are opened, and those are remembered.
double TStellenwertwahl::Masse(int k, std::int64_t h, bool nullA, bool nullB) {
    const int lage = Lage(h + tiefste[k], h + hoechste[k]);
    if (lage == Keiner)
        return 0;
    if (lage == Alle) {
        auto gewicht = [&](int o, bool bisherNull) {
            const double n = bisherNull ? nullUnten[o][k] : 0;
            return n * faktor[o][0] + (1 - n) * faktor[o][1];
        };
        return gewicht(1, nullA) * gewicht(2, nullB);
    }
    const std::uint64_t schluessel = (static_cast<std::uint64_t>(h + (std::int64_t{1} << 40)) << 5 |
                                      k << 2 | nullA << 1 | nullB) +
                                     1;
    constexpr std::size_t plaetze = MerkPlaetze;
    std::size_t i = (schluessel * 0x9E3779B97F4A7C15ULL >> 40) % plaetze;
    for (std::size_t n = 0; n < plaetze && merk[i].schluessel != 0; ++n, i = (i + 1) % plaetze)
        if (merk[i].schluessel == schluessel)
            return merk[i].masse;
    double masse = 0;
    for (int e = 0; e < eintragAnzahl[k]; ++e) {
        const auto& eintrag = eintraege[k][e];
        masse += eintrag.gewicht * Masse(k - 1, h + eintrag.t * Zehnerpotenz[k - 1],
                                         nullA && !(eintrag.art & 1), nullB && !(eintrag.art & 2));
    }
    // A full table only costs the reuse.
    if (merk[i].schluessel == 0)
        merk[i] = {schluessel, masse};
    return masse;
}

void TStellenwertwahl::Vorbereiten(const TGeneratoreinstellungen& einstellungen, bool fuerMinus) {
    e_ = &einstellungen;
    minus = fuerMinus;
    genau = false;
    chanceFuer = -1;
    double null[3] = {1, 1, 1};
    nullUnten[1][0] = nullUnten[2][0] = 1;
    for (int k = 1; k <= 7; ++k) {
        std::int32_t lo[3], hi[3];
        for (int o = 1; o <= 2; ++o) {
            Regeln::StellenwertZiffern(*e_, o, k, lo[o], hi[o]);
            null[o] *= lo[o] == 0 ? 1.0 / (hi[o] + 1) : 0;
            nullUnten[o][k] = null[o];
        }
        const double gewicht = 1.0 / ((hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1));
        const int tLo = minus ? lo[1] - hi[2] : lo[1] + lo[2];
        const int tHi = minus ? hi[1] - lo[2] : hi[1] + hi[2];
        int n = 0, paar = 0;
        for (int t = tLo; t <= tHi; ++t) {
            for (int art = 0; art < 4; ++art) {
                Eintrag& e = eintraege[k][n];
                e = {static_cast<std::int8_t>(t), static_cast<std::uint8_t>(art),
                     static_cast<std::uint8_t>(paar), 0, 0};
                for (int x = lo[1]; x <= hi[1]; ++x) {
                    const int y = minus ? x - t : t - x;
                    if (y < lo[2] || y > hi[2] || art != ((x != 0) | (y != 0) << 1))
                        continue;
                    paare[k][paar][0] = static_cast<std::uint8_t>(x);
                    paare[k][paar++][1] = static_cast<std::uint8_t>(y);
                    ++e.anzahl;
                }
                e.gewicht = e.anzahl * gewicht;
                n += e.anzahl > 0;
            }
        }
        eintragAnzahl[k] = n;
        tiefste[k] = tiefste[k - 1] + tLo * Zehnerpotenz[k - 1];
        hoechste[k] = hoechste[k - 1] + tHi * Zehnerpotenz[k - 1];
    }
    auto merkLeeren = [this] { std::fill(std::begin(merk), std::end(merk), Merk{}); };

    // First with every value weighing alike: a try can be accepted exactly when this is not 0.
    for (auto& f : faktor)
        f[0] = f[1] = 1;
    merkLeeren();
    moeglich = Masse(7, 0, true, true) > 0;

    // Without zero an operand of 0 is drawn again, up to 101 times: a value other than 0 then
    // weighs 1 + q + ... + q^100 times its chance in one drawing, and 0 weighs q^100 times.
    for (int o = 1; o <= 2; ++o) {
        const double q = null[o];
        faktor[o][0] = e_->NullKommtVor ? 1 : std::pow(q, Versuche - 1);
        faktor[o][1] = e_->NullKommtVor || q >= 1 ? 1 : (1 - std::pow(q, Versuche)) / (1 - q);
    }
    merkLeeren();
    // The masses of every accepted digit pair add up to the chance; their sum may round past 1.
    p = Chance(Masse(7, 0, true, true));
    // Without an accepted try nothing is sampled, and whether every problem is trivial does not
    // matter: no call can succeed.
    listeA.clear();
    listeB.clear();
    listeBis.clear();
    nurTrivial = false;
    if (moeglich)
        ListeBilden();
    genau = moeglich && (p < SeltenAb || !listeBis.empty());
}

// Every value an operand's digits can make, in ascending order: each higher place varies more
// slowly than the places below it.
void TStellenwertwahl::Werte(std::int32_t o, std::vector<std::int32_t>& werte) const {
    werte.assign(1, 0);
    for (int k = 1; k <= 7; ++k) {
        std::int32_t lo, hi;
        Regeln::StellenwertZiffern(*e_, o, k, lo, hi);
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
void TStellenwertwahl::Partnerbereich(std::int64_t v, bool ersterOperand, std::int64_t& lo,
                                      std::int64_t& hi) const {
    std::int64_t von, bis;
    Regeln::StellenwertZiel(*e_, minus, von, bis);
    lo = von - v;
    hi = bis - v;
    if (minus) {
        lo = ersterOperand ? v - bis : von + v;
        hi = ersterOperand ? v - von : bis + v;
    }
}

// Every value of one operand (the first or the second) that some accepted pair holds is
// trivial; then so is every problem. The operands' values are sorted.
bool TStellenwertwahl::AngenommeneTrivial(const std::vector<std::int32_t>& eigene,
                                          bool ersterOperand) const {
    const std::int32_t andere = ersterOperand ? 2 : 1;
    for (const std::int32_t v : eigene) {
        if (Regeln::ZahlTrivial(*e_, v))
            continue;
        std::int64_t lo, hi;
        Partnerbereich(v, ersterOperand, lo, hi);
        std::int64_t partner = NaechsterStellenwert(andere, lo);
        // Without zero a difference of 0 is refused: v itself is no partner.
        if (minus && !e_->NullKommtVor && partner == v)
            partner = NaechsterStellenwert(andere, std::int64_t{v} + 1);
        if (partner >= 0 && partner <= hi)
            return false;
    }
    return true;
}

// The smallest value of operand o's digits that is at least x, or -1 when there is none. It
// keeps x's digits from the top as long as they can be had; the last place where a larger digit
// could be taken instead, followed by the smallest digits, gives the answer otherwise.
std::int64_t TStellenwertwahl::NaechsterStellenwert(std::int32_t o, std::int64_t x) const {
    x = std::max<std::int64_t>(x, 0);
    if (x > 9999999)
        return -1;
    std::int32_t lo[8], hi[8];
    std::int64_t unten[8] = {0}; // smallest value of places 1..k
    for (int k = 1; k <= 7; ++k) {
        Regeln::StellenwertZiffern(*e_, o, k, lo[k], hi[k]);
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
void TStellenwertwahl::ListeBilden() {
    constexpr std::size_t HoechstensPaare = 20000; // values of an operand, or accepted pairs
    listeA.clear();
    listeB.clear();
    listeBis.clear();
    nurTrivial = false;
    std::vector<std::int32_t> werte[3];
    std::size_t anzahl[3] = {0, 1, 1};
    for (int o = 1; o <= 2; ++o) {
        for (int k = 1; k <= 7; ++k) {
            std::int32_t lo, hi;
            Regeln::StellenwertZiffern(*e_, o, k, lo, hi);
            if (hi > 0)
                anzahl[o] *= static_cast<std::size_t>(hi - lo + 1);
        }
    }
    // Of an operand with few values, each value that some accepted pair holds is looked at.
    for (int o = 1; o <= 2; ++o) {
        if (anzahl[o] > HoechstensPaare)
            continue;
        Werte(o, werte[o]);
        if ((e_->MinimalwertAktiv || e_->Keine10HochN) && !nurTrivial)
            nurTrivial = AngenommeneTrivial(werte[o], o == 1);
    }
    if (anzahl[1] > HoechstensPaare || anzahl[2] > HoechstensPaare)
        return;
    // The second operands accepted with x lie in one stretch [anfang, ende) of the sorted values.
    // Both ends move one way as x grows (the other way for a sum), so one sweep finds them all.
    const std::vector<std::int32_t>& zweite = werte[2];
    const std::size_t n1 = werte[1].size();
    std::vector<std::ptrdiff_t> anfang(n1), ende(n1);
    std::ptrdiff_t l = 0, r = 0;
    const auto n2 = static_cast<std::ptrdiff_t>(zweite.size());
    for (std::size_t schritt = 0; schritt < n1; ++schritt) {
        const std::size_t i = minus ? schritt : n1 - 1 - schritt;
        std::int64_t lo, hi;
        Partnerbereich(werte[1][i], true, lo, hi);
        while (l < n2 && zweite[static_cast<std::size_t>(l)] < lo)
            ++l;
        while (r < n2 && zweite[static_cast<std::size_t>(r)] <= hi)
            ++r;
        anfang[i] = l;
        ende[i] = r;
    }
    std::size_t angenommen = 0;
    for (std::size_t i = 0; i < n1; ++i)
        angenommen += static_cast<std::size_t>(ende[i] - anfang[i]);
    // Where tries are rarely accepted, a longer list still saves drawing place by place.
    if (angenommen > (p < SeltenAb ? 10 * HoechstensPaare : HoechstensPaare))
        return;
    listeA.reserve(angenommen);
    listeB.reserve(angenommen);
    listeBis.reserve(angenommen);
    bool paareTrivial = true;
    double summe = 0;
    for (std::size_t i = 0; i < n1; ++i) {
        const std::int32_t x = werte[1][i];
        for (std::ptrdiff_t k = anfang[i]; k != ende[i]; ++k) {
            const std::int32_t y = zweite[static_cast<std::size_t>(k)];
            if (!Regeln::StellenwertPasst(*e_, minus,
                                          minus ? std::int64_t{x} - y : std::int64_t{x} + y))
                continue;
            summe += faktor[1][x != 0] / static_cast<double>(anzahl[1]) * faktor[2][y != 0] /
                     static_cast<double>(anzahl[2]);
            listeA.push_back(x);
            listeB.push_back(y);
            listeBis.push_back(summe);
            // A subtraction without negative numbers takes the larger first.
            const bool tauschen = minus && e_->NegativPlusMinus == TDreiwahl::nein && x < y;
            const std::int64_t a = tauschen ? y : x, b = tauschen ? x : y;
            paareTrivial = paareTrivial && Regeln::PaarTrivial(*e_, a, minus ? -b : b);
        }
    }
    nurTrivial = nurTrivial || paareTrivial;
}

// Chooses the places from the highest down, each digit pair with its chance times the chance
// that the lower places then make an accepted try.
void TStellenwertwahl::PaarZiehen(std::int32_t& a, std::int32_t& b) {
    std::int64_t h = 0, x = 0, y = 0;
    bool nullA = true, nullB = true;
    for (int k = 7; k >= 1; --k) {
        double masse[EintraegeJeStelle];
        double summe = 0;
        for (int e = 0; e < eintragAnzahl[k]; ++e) {
            const auto& eintrag = eintraege[k][e];
            masse[e] =
                eintrag.gewicht * Masse(k - 1, h + eintrag.t * Zehnerpotenz[k - 1],
                                        nullA && !(eintrag.art & 1), nullB && !(eintrag.art & 2));
            summe += masse[e];
        }
        const double ziel = ZufallAnteil() * summe;
        int e = 0;
        double laufend = masse[0];
        while (e + 1 < eintragAnzahl[k] && (laufend <= ziel || masse[e] == 0))
            laufend += masse[++e];
        const auto& eintrag = eintraege[k][e];
        const auto* paar = paare[k][eintrag.von + Zufall(eintrag.anzahl)];
        h += eintrag.t * Zehnerpotenz[k - 1];
        x += paar[0] * Zehnerpotenz[k - 1];
        y += paar[1] * Zehnerpotenz[k - 1];
        nullA = nullA && paar[0] == 0;
        nullB = nullB && paar[1] == 0;
    }
    a = static_cast<std::int32_t>(x);
    b = static_cast<std::int32_t>(y);
}

bool TStellenwertwahl::Ziehen(double versuche, std::int32_t& a, std::int32_t& b) {
    // The first accepted of n tries is distributed like any accepted try. Calls ask with the
    // same n again and again, so its chance is kept.
    if (versuche != chanceFuer) {
        chanceFuer = versuche;
        chance = Chance(-std::expm1(versuche * std::log1p(-p)));
    }
    const bool angenommen = ZufallTreffer(chance);
    a = b = 0;
    if (angenommen && !listeBis.empty()) {
        const double ziel = ZufallAnteil() * listeBis.back();
        const auto i = std::min<std::size_t>(
            static_cast<std::size_t>(std::upper_bound(listeBis.begin(), listeBis.end(), ziel) -
                                     listeBis.begin()),
            listeBis.size() - 1);
        a = listeA[i];
        b = listeB[i];
    } else if (angenommen) {
        PaarZiehen(a, b);
    }
    return angenommen;
}
