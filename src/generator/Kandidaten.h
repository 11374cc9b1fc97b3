// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Generatoreinstellungen.h"

#include <cstdint>
#include <vector>

// The choice of a second operand among its candidates (every j from 0 to a limit that meets the
// crossing rules against the first operand, its kind and the zero rule), each candidate alike.
// The candidates of a first operand depend only on its last two digits, the kind and the
// crossing and zero settings, so their smallest and their running counts are kept per sort while
// those settings stay the same, and a draw is one search instead of a count up to the limit.
class TKandidaten {
public:
    // The smallest candidate of the sort of a (minus: for subtraction), -1 when there is none.
    std::int32_t Kleinster(const TGeneratoreinstellungen& e, bool minus, std::int32_t a,
                           Operandenart art);
    // b := a candidate from 0 to grenze, all alike; false (b unchanged) when there is none.
    bool Ziehen(const TGeneratoreinstellungen& e, bool minus, std::int32_t a, std::int32_t grenze,
                Operandenart art, std::int32_t& b);

private:
    const std::vector<std::int16_t>& Zahlen(const TGeneratoreinstellungen& e, bool minus,
                                            std::int32_t a, Operandenart art);

    // Smallest candidate by [subtraction][kind][first operand mod 100]; -2 not yet known, -1 none.
    std::int16_t kleinster_[2][8][100];
    std::uint32_t schluessel_ = 0xFFFFFFFF; // the settings the tables were made for
    // Running counts of candidates 0..j by the same sorts.
    std::vector<std::int16_t> zahlen_[2][8][100];
};
