// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Generatoreinstellungen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

struct TGSAufgabe;

// Tables by Operandenart (index 0 unused).
inline constexpr std::array<std::int32_t, 8> HoechsteZahlDerArt = {0,   9,   90,  99,
                                                                   900, 909, 990, 999};
inline constexpr std::array<std::int32_t, 8> StellenDerArt = {0, 1, 2, 2, 3, 3, 3, 3};

// By number of digits 1..7 (index 0 unused).
inline constexpr std::array<std::int32_t, 8> KleinsteZahlMitStellen = {
    0, 0, 10, 100, 1000, 10000, 100000, 1000000};
inline constexpr std::array<std::int32_t, 8> GroessteZahlMitStellen = {
    0, 9, 99, 999, 9999, 99999, 999999, 9999999};

// The rules that say whether a problem, or a part of one, is acceptable: functions of the
// settings alone. The strategies' plain searches and the exact samplers ask the same rules, so
// that a rule lives in one place.
namespace Regeln {

inline constexpr std::int64_t OhneUntergrenze = std::numeric_limits<std::int64_t>::min() / 4;

// Kind of a number 0..1000 by its non-zero places (1000 counts as H), looked up in a table made
// at compile time, since searches ask it for every candidate.
inline constexpr std::array<Operandenart, 1001> ArtDerZahlen = [] {
    std::array<Operandenart, 1001> t{};
    for (std::int32_t v = 0; v <= 1000; ++v)
        t[static_cast<std::size_t>(v)] = v <= 9               ? 1
                                         : v <= 99            ? (v % 10 == 0 ? 2 : 3)
                                         : v % 100 == 0       ? 4
                                         : v % 10 == 0        ? 6
                                         : (v / 10) % 10 == 0 ? 5
                                                              : 7;
    return t;
}();
constexpr Operandenart ArtDerZahl(std::int32_t v) {
    return ArtDerZahlen[static_cast<std::size_t>(v)];
}

// --- addition and subtraction: first operands, crossing rules, candidates ---

} // namespace Regeln

// A combination of operand kinds: of the first operand and of the second.
struct TKombi {
    Operandenart erste = 0, zweite = 0;
};

namespace Regeln {

// Smallest operand of addition and subtraction: 0 when zero is allowed, else 1.
inline std::int32_t KleinsterOperandPlusMinus(const TGeneratoreinstellungen& e) {
    return e.NullKommtVor ? 0 : 1;
}

// Neither a ten nor a hundred rule is in force.
inline bool OhneUebergangsregel(const TGeneratoreinstellungen& e) {
    return e.ZUModus == TUebergang::mit && e.HUModus == TUebergang::mit;
}

// One crossing rule for the place parts u (first operand) and v (candidate) of a step of 10 or
// 100: "ohne" forbids crossing, "immer" demands it, "mit" sets no rule. For addition the sum of
// the parts is compared with the step, for subtraction the parts themselves; with "reaching
// counts", a sum that just reaches the step (or a subtraction that lands on a round number)
// counts as crossing.
inline bool Uebergang(TUebergang modus, bool erreichenZaehlt, bool minus, std::int64_t u,
                      std::int64_t v, std::int64_t schritt) {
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

// The rule a candidate second operand j meets against the first operand a: both crossing rules,
// its kind (0 any) and zero only when allowed. The crossing rules are tabled by j's last one and
// two digits, since a search asks them for many candidates.
struct TKandidatenregel {
    TKandidatenregel(const TGeneratoreinstellungen& e, bool minus, std::int32_t a,
                     Operandenart art);
    bool passt(std::int32_t j) const {
        return (art == 0 || ArtDerZahl(j) == art) && zehner[j % 10] && hunderter[j % 100] &&
               (j != 0 || null);
    }
    bool zehner[10], hunderter[100];
    Operandenart art;
    bool null;
};

// Every number of kind k below 1000 that ZahlDerArt can give, ones from kleinster.
inline bool KannZahlDerArt(std::int32_t v, Operandenart k, std::int32_t kleinster) {
    return v >= 0 && v < 1000 && ArtDerZahl(v) == k && (k != 1 || v >= kleinster);
}

// Combination mode: the first operand of an addition whose second is of kind kb is acceptable,
// and the largest candidate second operand.
inline bool PlusKombiErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a,
                                 Operandenart kb) {
    const bool immerH = e.HUModus == TUebergang::immer;
    const std::int64_t lo = immerH ? std::max(0, 101 - HoechsteZahlDerArt[kb] % 100) : 0;
    const std::int64_t hi = std::min<std::int64_t>(immerH ? 899 : 1000, e.Zahlenraum);
    return lo <= a && a <= hi &&
           (e.ZUModus == TUebergang::immer ? a % 10 >= 2
            : immerH                       ? a % 100 >= 2
                                           : true);
}
inline std::int64_t PlusKombiGrenze(const TGeneratoreinstellungen& e, std::int64_t a,
                                    Operandenart kb) {
    return std::min<std::int64_t>(HoechsteZahlDerArt[kb], e.Zahlenraum - a);
}
// All problems: the largest first operand drawn, the first operand is acceptable, and the largest
// candidate second operand.
inline std::int64_t PlusAlleErsterBis(const TGeneratoreinstellungen& e) {
    std::int64_t hi = e.Zahlenraum;
    if (e.HUModus == TUebergang::immer)
        hi -= e.ErgHunderter ? 100 : 101;
    else if (e.ZUModus == TUebergang::immer)
        hi -= e.ErgZehner ? 10 : 11;
    else if (!e.NullKommtVor)
        hi -= 1;
    return hi;
}
inline bool PlusAlleErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a) {
    return e.ZUModus == TUebergang::immer   ? a % 10 >= (e.ErgZehner ? 1 : 2)
           : e.HUModus == TUebergang::immer ? a % 100 >= (e.ErgHunderter ? 1 : 2)
                                            : true;
}
inline std::int64_t PlusAlleGrenze(const TGeneratoreinstellungen& e, std::int64_t a) {
    return std::min(std::int64_t{e.Zahlenraum} - a, std::int64_t{1000} - a);
}
// The same for subtraction; a limit below 0 leaves no subtrahend.
inline bool MinusKombiErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a,
                                  Operandenart kb) {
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
inline std::int64_t MinusKombiGrenze(const TGeneratoreinstellungen& e, std::int64_t a,
                                     Operandenart kb) {
    std::int64_t grenze = HoechsteZahlDerArt[kb];
    if (grenze > a && e.NegativPlusMinus == TDreiwahl::nein)
        grenze = e.NullKommtVor ? a : a - 1;
    return grenze;
}
inline bool MinusAlleErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a) {
    std::int32_t lo = e.NullKommtVor ? 1 : 0;
    if (e.HUModus == TUebergang::immer)
        lo = e.ErgHunderter ? 100 : 101;
    else if (e.ZUModus == TUebergang::immer)
        lo = e.ErgZehner ? 10 : 11;
    return a >= lo && (e.ZUModus == TUebergang::immer   ? a % 10 >= 1 && a % 10 <= 8
                       : e.HUModus == TUebergang::immer ? a % 100 >= 1
                                                        : true);
}
inline std::int64_t MinusAlleGrenze(const TGeneratoreinstellungen& e, std::int64_t a) {
    return e.NegativPlusMinus == TDreiwahl::nein ? a - KleinsterOperandPlusMinus(e) : 999;
}

// --- place values ---

// Digits of place p of operand o: none without "may include", 1..9 with "has to include".
inline void StellenwertZiffern(const TGeneratoreinstellungen& e, std::int32_t o, std::int32_t p,
                               std::int32_t& lo, std::int32_t& hi) {
    lo = e.Stellenwert[o][1][p] && e.Stellenwert[o][2][p] ? 1 : 0;
    hi = e.Stellenwert[o][1][p] ? 9 : 0;
}
// The sums (differences) a place-value try may have, before zero is looked at.
inline void StellenwertZiel(const TGeneratoreinstellungen& e, bool minus, std::int64_t& von,
                            std::int64_t& bis) {
    von = minus && e.NegativPlusMinus == TDreiwahl::nein ? -std::int64_t{e.Zahlenraum}
                                                         : OhneUntergrenze;
    bis = e.Zahlenraum;
}
// A place-value try with this sum (difference) is accepted; without zero a difference of 0 is not.
inline bool StellenwertPasst(const TGeneratoreinstellungen& e, bool minus, std::int64_t wert) {
    std::int64_t von, bis;
    StellenwertZiel(e, minus, von, bis);
    return von <= wert && wert <= bis && (!minus || e.NullKommtVor || wert != 0);
}

// --- multiplication and division ---

// Smallest significant part of a written number of n digits (kleinster for one digit).
inline std::int32_t KleinsteSignifikante(std::int32_t n, std::int32_t kleinster) {
    return n == 1 ? kleinster : KleinsteZahlMitStellen[n];
}
// Trailing zeros of a d-digit written number of group k are drawn from zLo to zHi (each at
// least 0 when drawn).
inline void SchriftlichNullen(const TGeneratoreinstellungen& e, std::int32_t k, std::int32_t d,
                              std::int32_t& zLo, std::int32_t& zHi) {
    zHi = std::min(e.Stellenintervall[k + 3], d - 1);
    zLo = std::min(e.Stellenintervall[k + 2], zHi);
}
// The quotient a / b reaches the lowest result.
inline bool QuotientReicht(const TGeneratoreinstellungen& e, std::int64_t a, std::int64_t b) {
    return a / b >= e.MinErgebnisDivision;
}
// A written division try with a remainder is accepted.
inline bool MitRestPasst(const TGeneratoreinstellungen& e, std::int64_t a, std::int64_t b) {
    return b > 0 && a % b != 0 && QuotientReicht(e, a, b);
}
// Quotient range of a written division without remainder for divisor b and zeros p.
void Quotientenbereich(const TGeneratoreinstellungen& e, std::int64_t b, std::int64_t p,
                       std::int64_t& qLo, std::int64_t& qHi);
// Clears the cells of a division table that no division may take: divisor 0 and quotients below
// the lowest result.
void GeteiltZellenLoeschen(bool tabelle[21][21], std::int32_t minErgebnis);
// A number fits the record's 32-bit fields.
inline bool PasstIn32Bit(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

// --- trivial problems ---

// A number that makes a problem trivial by itself: below the smallest value, or k * 10^n with
// k from 0 to 9.
inline bool ZahlTrivial(const TGeneratoreinstellungen& e, std::int64_t x) {
    x = std::llabs(x);
    if (e.MinimalwertAktiv && x < e.Minimalwert)
        return true;
    if (!e.Keine10HochN)
        return false;
    while (x >= 10 && x % 10 == 0)
        x /= 10;
    return x <= 9;
}
// A problem breaks a rule of the "avoid trivial problems" settings: one of its three numbers is
// trivial.
bool IstTrivial(const TGeneratoreinstellungen& e, const TGSAufgabe& p);

// a and b, with any signs the negative-number mode of addition and subtraction gives them, make
// only trivial problems (sum, and difference where signs may change).
bool PaarTrivial(const TGeneratoreinstellungen& e, std::int64_t a, std::int64_t b);

} // namespace Regeln
