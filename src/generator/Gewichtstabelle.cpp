// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gewichtstabelle.h"

#include "Zufall.h"

#include <cstring>

void TGewichtstabelle::Aktualisieren(const bool zellen[21][21], bool schwer, bool quadrate,
                                     std::int32_t quadrateBis,
                                     const std::int32_t schwierigkeit[11][11]) {
    if (fest_)
        return;
    if (gueltig && schwer_ == schwer && quadrate_ == quadrate && quadrateBis_ == quadrateBis &&
        std::memcmp(zellen_, zellen, sizeof zellen_) == 0)
        return;
    std::memcpy(zellen_, zellen, sizeof zellen_);
    schwer_ = schwer;
    quadrate_ = quadrate;
    quadrateBis_ = quadrateBis;
    std::int32_t laufend = 0;
    for (int r = 0; r <= 20; ++r) {
        for (int m = 0; m <= 20; ++m) {
            if (zellen[r][m])
                laufend += schwer && r <= 10 && m <= 10 ? schwierigkeit[r][m] : 1;
            // Squares up to the bound count even where their row is not chosen.
            if (quadrate && r == m && r >= 1 && r <= quadrateBis)
                laufend += 1;
            summe[r * 21 + m] = laufend;
        }
    }
    zelleVon.assign(static_cast<std::size_t>(laufend) + 1, 0);
    std::int16_t i = 0;
    for (std::int32_t x = 1; x <= laufend; ++x) {
        while (summe[i] < x)
            ++i;
        zelleVon[static_cast<std::size_t>(x)] = i;
    }
    gueltig = true;
}

void TGewichtstabelle::Zelle(std::int32_t x, std::int32_t& zeile, std::int32_t& spalte) const {
    // The first cell whose running sum reaches x.
    const std::int32_t index = zelleVon[static_cast<std::size_t>(x)];
    zeile = index / 21;
    spalte = index % 21;
}

bool TGewichtstabelle::Waehlen(std::int32_t& zeile, std::int32_t& spalte) const {
    if (Gesamt() <= 0)
        return false;
    Zelle(Zufall(Gesamt()) + 1, zeile, spalte);
    return true;
}
