// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Generatoreinstellungen.h"
#include "Kandidaten.h"

#include <cstdint>
#include <vector>

// Exact sampler of all-problems calls with crossing rules that rarely succeed.
//
// Replaces: the up to 99 calls of PlusAufgabe or MinusAufgabe in all-problems mode with a ten or
// hundred rule of one draw, where a call succeeds with a chance below one half and every first
// operand that can succeed is listed.
//
// Same distribution: a call succeeds exactly when it draws an acceptable first operand (the first
// acceptable of 100 draws, any acceptable one alike) that has a candidate below its limit; so
// its chance is 1 - (1 - accepted / drawn)^100 times good / accepted, and a successful call is a
// good first operand alike and a candidate alike. Whether a number is acceptable and good beyond
// Periode depends only on its last two digits, so those are counted by ending. The chance is held
// to [0, 1] where it is formed.
class TAllewahl {
public:
    static constexpr std::int64_t Periode = 1200;

    void Vorbereiten(const TGeneratoreinstellungen& e, bool minus, TKandidaten& kandidaten);
    void Vergessen() { genau = false; }

    bool Genau() const { return genau; }
    double P() const { return p; }
    // Every good first operand lies below Periode and is listed.
    bool AlleGelistet() const { return alleGelistet; }
    const std::vector<std::int32_t>& Gute() const { return gute; }

    // The operands of a successful call.
    void ErfolgZiehen(TKandidaten& kandidaten, std::int32_t& a, std::int32_t& b) const;

private:
    // An acceptable first operand with a candidate below its limit.
    bool Gut(std::int64_t a, TKandidaten& kandidaten) const;

    const TGeneratoreinstellungen* e_ = nullptr;
    bool minus = false;
    bool genau = false;
    double p = 0;
    std::vector<std::int32_t> gute; // below Periode
    bool alleGelistet = false;
};
