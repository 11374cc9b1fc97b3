#pragma once

#include "Generatoreinstellungen.h"

#include <array>
#include <cstdint>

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

// Kind of a number 0..1000 by its non-zero places (1000 counts as H).
constexpr Operandenart ArtDerZahl(std::int32_t v) {
    if (v <= 9)
        return 1;
    if (v <= 99)
        return v % 10 == 0 ? 2 : 3;
    if (v % 100 == 0)
        return 4;
    if (v % 10 == 0)
        return 6;
    return (v / 10) % 10 == 0 ? 5 : 7;
}

// --- addition and subtraction: first operands, crossing rules, candidates ---

// Smallest operand of addition and subtraction: 0 when zero is allowed, else 1.
inline std::int32_t KleinsterOperandPlusMinus(const TGeneratoreinstellungen& e) {
    return e.NullKommtVor ? 0 : 1;
}

// Neither a ten nor a hundred rule is in force.
inline bool OhneUebergangsregel(const TGeneratoreinstellungen& e) {
    return e.ZUModus == TUebergang::mit && e.HUModus == TUebergang::mit;
}

// One crossing rule for the place parts u (first operand) and v (candidate) of a step of 10 or
// 100: "ohne" forbids crossing, "immer" demands it, "mit" sets no rule.
bool Uebergang(TUebergang modus, bool erreichenZaehlt, bool minus, std::int64_t u, std::int64_t v,
               std::int64_t schritt);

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
bool KannZahlDerArt(std::int32_t v, Operandenart k, std::int32_t kleinster);

// Combination mode: the first operand of an addition whose second is of kind kb is acceptable,
// and the largest candidate second operand.
bool PlusKombiErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a, Operandenart kb);
std::int64_t PlusKombiGrenze(const TGeneratoreinstellungen& e, std::int64_t a, Operandenart kb);
// All problems: the largest first operand drawn, the first operand is acceptable, and the largest
// candidate second operand.
std::int64_t PlusAlleErsterBis(const TGeneratoreinstellungen& e);
bool PlusAlleErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a);
std::int64_t PlusAlleGrenze(const TGeneratoreinstellungen& e, std::int64_t a);
// The same for subtraction; a limit below 0 leaves no subtrahend.
bool MinusKombiErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a, Operandenart kb);
std::int64_t MinusKombiGrenze(const TGeneratoreinstellungen& e, std::int64_t a, Operandenart kb);
bool MinusAlleErsterPasst(const TGeneratoreinstellungen& e, std::int64_t a);
std::int64_t MinusAlleGrenze(const TGeneratoreinstellungen& e, std::int64_t a);

// --- place values ---

// Digits of place p of operand o: none without "may include", 1..9 with "has to include".
void StellenwertZiffern(const TGeneratoreinstellungen& e, std::int32_t o, std::int32_t p,
                        std::int32_t& lo, std::int32_t& hi);
// The sums (differences) a place-value try may have, before zero is looked at.
void StellenwertZiel(const TGeneratoreinstellungen& e, bool minus, std::int64_t& von,
                     std::int64_t& bis);
// A place-value try with this sum (difference) is accepted; without zero a difference of 0 is not.
bool StellenwertPasst(const TGeneratoreinstellungen& e, bool minus, std::int64_t wert);

// --- multiplication and division ---

// Smallest significant part of a written number of n digits (kleinster for one digit).
std::int32_t KleinsteSignifikante(std::int32_t n, std::int32_t kleinster);
// Trailing zeros of a d-digit written number of group k are drawn from zLo to zHi (each at
// least 0 when drawn).
void SchriftlichNullen(const TGeneratoreinstellungen& e, std::int32_t k, std::int32_t d,
                       std::int32_t& zLo, std::int32_t& zHi);
// The quotient a / b reaches the lowest result.
bool QuotientReicht(const TGeneratoreinstellungen& e, std::int64_t a, std::int64_t b);
// A written division try with a remainder is accepted.
bool MitRestPasst(const TGeneratoreinstellungen& e, std::int64_t a, std::int64_t b);
// Quotient range of a written division without remainder for divisor b and zeros p.
void Quotientenbereich(const TGeneratoreinstellungen& e, std::int64_t b, std::int64_t p,
                       std::int64_t& qLo, std::int64_t& qHi);
// Clears the cells of a division table that no division may take: divisor 0 and quotients below
// the lowest result.
void GeteiltZellenLoeschen(bool tabelle[21][21], std::int32_t minErgebnis);
// A number fits the record's 32-bit fields.
bool PasstIn32Bit(std::int64_t v);

// --- trivial problems ---

// A number that makes a problem trivial by itself: below the smallest value, or k * 10^n with
// k from 0 to 9.
bool ZahlTrivial(const TGeneratoreinstellungen& e, std::int64_t x);
// A problem breaks a rule of the "avoid trivial problems" settings: one of its three numbers is
// trivial.
bool IstTrivial(const TGeneratoreinstellungen& e, const TGSAufgabe& p);

// a and b, with any signs the negative-number mode of addition and subtraction gives them, make
// only trivial problems (sum, and difference where signs may change).
bool PaarTrivial(const TGeneratoreinstellungen& e, std::int64_t a, std::int64_t b);

} // namespace Regeln
