#include "Regeln.h"

#include "UGSAufgabe.h"
#include "Zehnerpotenzen.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Regeln {

namespace {
constexpr std::int64_t OhneUntergrenze = std::numeric_limits<std::int64_t>::min() / 4;
}

// For addition the sum of the two place parts is compared with the step; for subtraction the
// parts themselves. With "reaching counts", a sum that just reaches the step (or a subtraction
// that lands on a round number) counts as crossing.
bool Uebergang(TUebergang modus, bool erreichenZaehlt, bool minus, std::int64_t u, std::int64_t v,
               std::int64_t schritt) {
    if (modus == TUebergang::mit)
        return true;
    const bool ohne = modus == TUebergang::ohne;
    if (!minus) {
        if (erreichenZaehlt)
            return ohne ? u + v < schritt : u + v >= schritt;
        return ohne ? u + v <= schritt : u + v > schritt;
    }
    if (erreichenZaehlt)
        return ohne ? (u > v || v == 0) : u <= v;
    return ohne ? u >= v : u < v;
}

TKandidatenregel::TKandidatenregel(const TGeneratoreinstellungen& e, bool minus, std::int32_t a,
                                   Operandenart art_)
    : art(art_), null(e.NullKommtVor) {
    for (int v = 0; v < 10; ++v)
        zehner[v] = Uebergang(e.ZUModus, e.ErgZehner, minus, a % 10, v, 10);
    for (int v = 0; v < 100; ++v)
        hunderter[v] = Uebergang(e.HUModus, e.ErgHunderter, minus, a % 100, v, 100);
}

bool KannZahlDerArt(std::int32_t v, Operandenart k, std::int32_t kleinster) {
    return v >= 0 && v < 1000 && ArtDerZahl(v) == k && (k != 1 || v >= kleinster);
}

bool PlusKombiErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a, Operandenart kb) {
    const bool immerH = e.HUModus == TUebergang::immer;
    const std::int64_t lo = immerH ? std::max(0, 101 - HoechsteZahlDerArt[kb] % 100) : 0;
    const std::int64_t hi = std::min<std::int64_t>(immerH ? 899 : 1000, e.Zahlenraum);
    return lo <= a && a <= hi &&
           (e.ZUModus == TUebergang::immer ? a % 10 >= 2
            : immerH                       ? a % 100 >= 2
                                           : true);
}

std::int64_t PlusKombiGrenze(const TGeneratoreinstellungen& e, std::int64_t a, Operandenart kb) {
    return std::min<std::int64_t>(HoechsteZahlDerArt[kb], e.Zahlenraum - a);
}

std::int64_t PlusAlleErsterBis(const TGeneratoreinstellungen& e) {
    std::int64_t hi = e.Zahlenraum;
    if (e.HUModus == TUebergang::immer)
        hi -= e.ErgHunderter ? 100 : 101;
    else if (e.ZUModus == TUebergang::immer)
        hi -= e.ErgZehner ? 10 : 11;
    else if (!e.NullKommtVor)
        hi -= 1;
    return hi;
}

bool PlusAlleErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a) {
    return e.ZUModus == TUebergang::immer   ? a % 10 >= (e.ErgZehner ? 1 : 2)
           : e.HUModus == TUebergang::immer ? a % 100 >= (e.ErgHunderter ? 1 : 2)
                                            : true;
}

std::int64_t PlusAlleGrenze(const TGeneratoreinstellungen& e, std::int64_t a) {
    return std::min(std::int64_t{e.Zahlenraum} - a, std::int64_t{1000} - a);
}

bool MinusKombiErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a, Operandenart kb) {
    std::int32_t lo = 2 * KleinsterOperandPlusMinus(e);
    if (e.ZUModus == TUebergang::immer)
        lo = e.ErgZehner ? 10 : 11;
    if (e.HUModus == TUebergang::immer)
        lo = e.ErgHunderter ? 100 : 101;
    if (lo > a || a > e.Zahlenraum)
        return false;
    const std::int32_t m = HoechsteZahlDerArt[kb] % 100;
    if (e.ZUModus == TUebergang::immer)
        return a % 10 >= 1 && a % 10 <= 8 && (e.HUModus != TUebergang::immer || m > a % 100);
    if (e.HUModus == TUebergang::immer)
        return a % 100 >= 1 && m > a % 100;
    return true;
}

std::int64_t MinusKombiGrenze(const TGeneratoreinstellungen& e, std::int64_t a, Operandenart kb) {
    std::int64_t grenze = HoechsteZahlDerArt[kb];
    if (grenze > a && e.NegativPlusMinus == TDreiwahl::nein)
        grenze = e.NullKommtVor ? a : a - 1;
    return grenze;
}

bool MinusAlleErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a) {
    std::int32_t lo = e.NullKommtVor ? 1 : 0;
    if (e.HUModus == TUebergang::immer)
        lo = e.ErgHunderter ? 100 : 101;
    else if (e.ZUModus == TUebergang::immer)
        lo = e.ErgZehner ? 10 : 11;
    return a >= lo && (e.ZUModus == TUebergang::immer   ? a % 10 >= 1 && a % 10 <= 8
                       : e.HUModus == TUebergang::immer ? a % 100 >= 1
                                                        : true);
}

std::int64_t MinusAlleGrenze(const TGeneratoreinstellungen& e, std::int64_t a) {
    return e.NegativPlusMinus == TDreiwahl::nein ? a - KleinsterOperandPlusMinus(e) : 999;
}

void StellenwertZiffern(const TGeneratoreinstellungen& e, std::int32_t o, std::int32_t p,
                        std::int32_t& lo, std::int32_t& hi) {
    lo = e.Stellenwert[o][1][p] && e.Stellenwert[o][2][p] ? 1 : 0;
    hi = e.Stellenwert[o][1][p] ? 9 : 0;
}

void StellenwertZiel(const TGeneratoreinstellungen& e, bool minus, std::int64_t& von,
                     std::int64_t& bis) {
    von = minus && e.NegativPlusMinus == TDreiwahl::nein ? -std::int64_t{e.Zahlenraum}
                                                         : OhneUntergrenze;
    bis = e.Zahlenraum;
}

bool StellenwertPasst(const TGeneratoreinstellungen& e, bool minus, std::int64_t wert) {
    std::int64_t von, bis;
    StellenwertZiel(e, minus, von, bis);
    return von <= wert && wert <= bis && (!minus || e.NullKommtVor || wert != 0);
}

std::int32_t KleinsteSignifikante(std::int32_t n, std::int32_t kleinster) {
    return n == 1 ? kleinster : KleinsteZahlMitStellen[n];
}

void SchriftlichNullen(const TGeneratoreinstellungen& e, std::int32_t k, std::int32_t d,
                       std::int32_t& zLo, std::int32_t& zHi) {
    zHi = std::min(e.Stellenintervall[k + 3], d - 1);
    zLo = std::min(e.Stellenintervall[k + 2], zHi);
}

bool QuotientReicht(const TGeneratoreinstellungen& e, std::int64_t a, std::int64_t b) {
    return a / b >= e.MinErgebnisDivision;
}

bool MitRestPasst(const TGeneratoreinstellungen& e, std::int64_t a, std::int64_t b) {
    return b > 0 && a % b != 0 && QuotientReicht(e, a, b);
}

void Quotientenbereich(const TGeneratoreinstellungen& e, std::int64_t b, std::int64_t p,
                       std::int64_t& qLo, std::int64_t& qHi) {
    qLo = KleinsteZahlMitStellen[zehner::Stellenindex(e.Stellenintervall[9])] / (p * b);
    qHi = GroessteZahlMitStellen[zehner::Stellenindex(e.Stellenintervall[10])] / (p * b);
    if (!e.NullMalGeteilt && qLo == 0)
        qLo = 1;
}

void GeteiltZellenLoeschen(bool tabelle[21][21], std::int32_t minErgebnis) {
    for (int q = 0; q <= 20; ++q)
        tabelle[0][q] = false;
    const int ohneQuotient = std::clamp(minErgebnis, 0, 21);
    for (int d = 0; d <= 20; ++d)
        for (int q = 0; q < ohneQuotient; ++q)
            tabelle[d][q] = false;
}

bool PasstIn32Bit(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

// k * 10^n with k <= 9 (0 included) is what remains at most 9 once its trailing zeros are gone.
bool ZahlTrivial(const TGeneratoreinstellungen& e, std::int64_t x) {
    x = std::llabs(x);
    if (e.MinimalwertAktiv && x < e.Minimalwert)
        return true;
    if (!e.Keine10HochN)
        return false;
    while (x >= 10 && x % 10 == 0)
        x /= 10;
    return x <= 9;
}

// The powers 10^n that the round-number rule tries end at the rounded log10 of the largest
// number; a number's own trailing zeros never go beyond it, so each number is tried alone.
bool IstTrivial(const TGeneratoreinstellungen& e, const TGSAufgabe& p) {
    return ZahlTrivial(e, p.Operand1) || ZahlTrivial(e, p.Operand2) || ZahlTrivial(e, p.Ergebnis);
}

bool PaarTrivial(const TGeneratoreinstellungen& e, std::int64_t a, std::int64_t b) {
    auto trivial = [&](std::int64_t ergebnis) {
        TGSAufgabe p;
        p.Operand1 = static_cast<std::int32_t>(a);
        p.Operand2 = static_cast<std::int32_t>(b);
        p.Ergebnis = static_cast<std::int32_t>(ergebnis);
        return IstTrivial(e, p);
    };
    return trivial(a + b) && (e.NegativPlusMinus == TDreiwahl::nein || trivial(a - b));
}

} // namespace Regeln
