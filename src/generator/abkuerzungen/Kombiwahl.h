// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Generatoreinstellungen.h"
#include "Kandidaten.h"
#include "Regeln.h"

#include <cstdint>
#include <vector>

// Exact sampler of combination-mode calls that rarely succeed.
//
// Replaces: the up to 99 calls of PlusAufgabe or MinusAufgabe in combination mode of one draw,
// where a call succeeds with a chance below one half.
//
// Same distribution: a call succeeds exactly when its first attempt draws a first operand that
// the combination accepts and that has a candidate (a later attempt cannot clear a message, and
// the sum or difference of such a pair is in range). The first acceptable of the 30 (addition)
// or 100 (subtraction) draws is any acceptable first operand alike, so for each pair of kinds
// the chance of success is 1 - (1 - accepted / of kind)^draws times good / accepted; a successful
// call is then its pair of kinds by that chance, a good first operand alike and a candidate
// alike. Whether any of the 99 calls succeeds is decided at once by 1 - (1 - p)^99; a draw that
// fails is made as the calls make it, until one fails. The chances are held to [0, 1] where they
// are formed.
class TKombiwahl {
public:
    // Prepares for the combination list liste[1..anzahl] of addition or subtraction (minus).
    void Vorbereiten(const TGeneratoreinstellungen& e, bool minus, const TKombi* liste,
                     std::int32_t anzahl, TKandidaten& kandidaten);
    void Vergessen() { genau = false; }

    // Draws are sampled here.
    bool Genau() const { return genau; }
    // The chance that one call succeeds.
    double P() const { return p; }
    // Some first operand of kind ka is accepted with kb; with it some has a candidate.
    bool ErsterMoeglich(Operandenart ka, Operandenart kb) const { return erster[ka][kb]; }
    bool PaarMoeglich(Operandenart ka, Operandenart kb) const { return !gute[ka][kb].empty(); }
    // The accepted first operands of kind ka with a candidate of kind kb.
    const std::vector<std::int32_t>& Gute(Operandenart ka, Operandenart kb) const {
        return gute[ka][kb];
    }

    // The operands of a successful call.
    void ErfolgZiehen(TKandidaten& kandidaten, std::int32_t& a, std::int32_t& b) const;

private:
    void Zaehlen(Operandenart ka, Operandenart kb, TKandidaten& kandidaten);

    const TGeneratoreinstellungen* e_ = nullptr;
    bool minus = false;
    const TKombi* liste = nullptr;
    std::int32_t anzahl = 0;
    bool genau = false;
    double p = 0;
    double bis[57] = {}; // running chances of success through list entry i (1-based)
    std::vector<std::int32_t> gute[8][8];
    double erfolg[8][8] = {};
    bool erster[8][8] = {};
};
