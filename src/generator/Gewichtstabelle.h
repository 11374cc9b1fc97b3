// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// The weighted cell choice of a 21 x 21 times table (rows outer, columns inner): the running sums
// of the cells' weights, kept while the cells and flags that made them stay the same, so that a
// draw does not sum 441 cells every time.
class TGewichtstabelle {
public:
    // The weights of the set cells: Schwierigkeit up to 10 x 10 when schwer, else 1; and 1 more
    // for every square n x n up to quadrateBis when quadrate, set or not.
    void Aktualisieren(const bool zellen[21][21], bool schwer, bool quadrate,
                       std::int32_t quadrateBis, const std::int32_t schwierigkeit[11][11]);
    // While held, Aktualisieren keeps the weights as they are: for a run of calls whose cells and
    // flags are known to stay the same, which then need not be compared.
    void Festhalten(bool fest) { fest_ = fest && gueltig; }
    // The sum of all weights.
    std::int32_t Gesamt() const { return summe[21 * 21 - 1]; }
    // The running sum through cell i (row i / 21, column i % 21).
    std::int32_t Bis(int i) const { return summe[i]; }
    // The first cell whose running sum reaches x (1..Gesamt()).
    void Zelle(std::int32_t x, std::int32_t& zeile, std::int32_t& spalte) const;
    // A cell by its weight; false when every weight is 0.
    bool Waehlen(std::int32_t& zeile, std::int32_t& spalte) const;

private:
    bool gueltig = false;
    bool fest_ = false;
    bool zellen_[21][21] = {};
    bool schwer_ = false;
    bool quadrate_ = false;
    std::int32_t quadrateBis_ = 0;
    std::int32_t summe[21 * 21] = {};
    // The cell of every x from 0 to the sum, so that a choice is one look-up.
    std::vector<std::int16_t> zelleVon;
};
