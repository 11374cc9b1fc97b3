// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <utility>

// The cells of a 21 x 21 times table, for comparing what the transfer filled in.
using Zellen = std::set<std::pair<int, int>>;

inline Zellen Gesetzt(const bool tabelle[21][21]) {
    Zellen z;
    for (int r = 0; r <= 20; ++r)
        for (int m = 0; m <= 20; ++m)
            if (tabelle[r][m])
                z.insert({r, m});
    return z;
}

// Cells (row, m) for m from..to, or (m, row) when vertauscht.
inline Zellen Reihe(int reihe, int von, int bis, bool vertauscht = false) {
    Zellen z;
    for (int m = von; m <= bis; ++m)
        z.insert(vertauscht ? std::pair{m, reihe} : std::pair{reihe, m});
    return z;
}

inline Zellen Vereint(Zellen a, const Zellen& b) {
    a.insert(b.begin(), b.end());
    return a;
}
