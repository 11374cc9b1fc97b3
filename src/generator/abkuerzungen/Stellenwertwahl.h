// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Generatoreinstellungen.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Exact sampler of place-value tries.
//
// Replaces: the tries of place-value mode (up to 101 tries of StellenwertZahl(1) and
// StellenwertZahl(2) per call, 99 calls per draw) where an accepted try is rare, or where the
// accepted pairs are few enough to list.
//
// Same distribution: a try draws every place's digit of both operands independently, each
// operand again (up to 101 times) while it is 0 and zero is not allowed. So the chance p that one
// try is accepted is the sum, over the accepted digit pairs, of their chances, and the first
// accepted try of n is accepted with 1 - (1 - p)^n and is then any accepted pair by its chance.
// The pair is either looked up in a list of every accepted pair with its running chance, or
// chosen place by place from the highest down, each digit pair by its chance times the chance
// that the lower places still make an accepted try. When no try is accepted the operands are
// 0 and 0, which a failed problem shows anyway. p is held to [0, 1] where it is formed.
class TStellenwertwahl {
public:
    // Prepares for the settings (kept by reference until the next preparation); fuerMinus for
    // subtraction.
    void Vorbereiten(const TGeneratoreinstellungen& einstellungen, bool fuerMinus);
    // Forgets the preparation: no draw is sampled.
    void Vergessen() { genau = false; }

    // Some try can be accepted.
    bool Moeglich() const { return moeglich; }
    // Draws are sampled here instead of tried.
    bool Genau() const { return genau; }
    // Every accepted pair makes a trivial problem.
    bool NurTrivial() const { return nurTrivial; }

    // The first accepted of the given number of tries: true with its operands (first and second,
    // not yet ordered), false with 0 and 0 when none is accepted.
    bool Ziehen(double versuche, std::int32_t& a, std::int32_t& b);

private:
    static constexpr std::size_t MerkPlaetze = 2048;
    static constexpr int EintraegeJeStelle = 76;

    int Lage(std::int64_t lo, std::int64_t hi) const;
    double Masse(int k, std::int64_t h, bool nullA, bool nullB);
    void ListeBilden();
    void Werte(std::int32_t o, std::vector<std::int32_t>& werte) const;
    void Partnerbereich(std::int64_t v, bool ersterOperand, std::int64_t& lo,
                        std::int64_t& hi) const;
    bool AngenommeneTrivial(const std::vector<std::int32_t>& eigene, bool ersterOperand) const;
    std::int64_t NaechsterStellenwert(std::int32_t o, std::int64_t x) const;
    void PaarZiehen(std::int32_t& a, std::int32_t& b);

    const TGeneratoreinstellungen* e_ = nullptr;
    bool moeglich = false;
    bool genau = false;
    bool minus = false;
    double p = 0;                       // chance that one try is accepted
    double chanceFuer = -1, chance = 0; // the chance that one of chanceFuer tries is
    // Where the operands have few values, every accepted pair with its running chance.
    std::vector<std::int32_t> listeA, listeB;
    std::vector<double> listeBis;
    bool nurTrivial = false;
    // Digit pairs of place k with the same sum (difference) t and the same zero digits (bit 0:
    // first operand's digit is not 0, bit 1: second's), their chance together, and where they
    // stand in paare.
    struct Eintrag {
        std::int8_t t = 0;
        std::uint8_t art = 0, von = 0, anzahl = 0;
        double gewicht = 0;
    };
    Eintrag eintraege[8][EintraegeJeStelle];
    std::int32_t eintragAnzahl[8] = {};
    std::uint8_t paare[8][100][2];
    std::int64_t tiefste[8] = {}, hoechste[8] = {}; // range of places 1..k together
    double nullUnten[3][8] = {};                    // [operand][k]: places 1..k all 0
    double faktor[3][2] = {};                       // [operand][not 0]: weight of a value
    struct Merk {
        std::uint64_t schluessel = 0;
        double masse = 0;
    };
    Merk merk[MerkPlaetze];
};
