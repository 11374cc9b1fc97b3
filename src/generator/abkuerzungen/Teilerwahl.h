// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Gewichtstabelle.h"

#include <cstdint>

// Exact sampler of the divisor of a times-table division with a remainder.
//
// Replaces: the up to 50 weighted cell choices of GeteiltAufgabe that choose again while the
// divisor is 1 (a divisor of 1 cannot leave a remainder; the 50th choice stands).
//
// Same distribution: the choices are independent, so all 50 fall on row 1 with the chance
// (w1 / w)^50 (w1 the weight of row 1, w of all cells), and the cell that stands is then any of
// row 1 by its weight; otherwise it is the first choice off row 1, any cell of the other rows by
// its weight. One weighted choice and one hit replace up to 50 choices.
class TTeilerwahl {
public:
    static void Ziehen(const TGewichtstabelle& g, std::int32_t& d, std::int32_t& q);
};
