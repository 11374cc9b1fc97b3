// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A probability held to [0, 1]. Sums and products of doubles can round just past either end
// (a sum of chances that is exactly 1 may come out as 1.0000000000000002), and log1p(-p) of a
// chance above 1 is NaN; NaN becomes 0.
inline double Chance(double p) {
    return p > 0 ? (p < 1 ? p : 1.0) : 0.0;
}
