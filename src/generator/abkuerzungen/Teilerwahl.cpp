// SPDX-License-Identifier: GPL-3.0-or-later
#include "Teilerwahl.h"

#include "Chance.h"
#include "Zufall.h"

#include <cmath>

void TTeilerwahl::Ziehen(const TGewichtstabelle& g, std::int32_t& d, std::int32_t& q) {
    const std::int32_t gesamt = g.Gesamt();
    const std::int32_t vorEins = g.Bis(21 - 1), eins = g.Bis(2 * 21 - 1) - vorEins;
    const bool nurEins =
        eins == gesamt ||
        ZufallTreffer(
            Chance(std::pow(static_cast<double>(eins) / static_cast<double>(gesamt), 50)));
    std::int32_t x = 0;
    if (nurEins) {
        x = vorEins + Zufall(eins) + 1;
    } else {
        x = Zufall(gesamt - eins) + 1;
        if (x > vorEins)
            x += eins;
    }
    g.Zelle(x, d, q);
}
