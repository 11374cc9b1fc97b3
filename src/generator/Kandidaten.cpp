// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kandidaten.h"

#include "Regeln.h"
#include "Zufall.h"

#include <algorithm>

std::int32_t TKandidaten::Kleinster(const TGeneratoreinstellungen& e, bool minus, std::int32_t a,
                                    Operandenart art) {
    const std::uint32_t schluessel = static_cast<std::uint32_t>(e.ZUModus) |
                                     static_cast<std::uint32_t>(e.HUModus) << 2 | e.ErgZehner << 4 |
                                     e.ErgHunderter << 5 | e.NullKommtVor << 6;
    if (schluessel != schluessel_) {
        std::fill_n(&kleinster_[0][0][0], 2 * 8 * 100, std::int16_t{-2});
        for (auto& sorte : zahlen_)
            for (auto& artZahlen : sorte)
                for (auto& zahlen : artZahlen)
                    zahlen.clear();
        schluessel_ = schluessel;
    }
    std::int16_t& kleinster = kleinster_[minus][art & 7][a % 100];
    if (kleinster == -2) {
        // The rule sees a candidate's last two digits and whether it has hundreds (its kind
        // follows from these), so the smallest candidate of each sort lies below 200.
        const Regeln::TKandidatenregel regel(e, minus, a, art);
        kleinster = -1;
        for (std::int16_t j = 0; j < 200 && kleinster < 0; ++j)
            if (regel.passt(j))
                kleinster = j;
    }
    return kleinster;
}

// How many candidates of each sort lie in 0..j, for every j up to 1000, made when first needed.
const std::vector<std::int16_t>& TKandidaten::Zahlen(const TGeneratoreinstellungen& e, bool minus,
                                                     std::int32_t a, Operandenart art) {
    Kleinster(e, minus, a, art); // drops the tables when the settings have changed
    std::vector<std::int16_t>& zahlen = zahlen_[minus][art & 7][a % 100];
    if (zahlen.empty()) {
        const Regeln::TKandidatenregel regel(e, minus, a, art);
        zahlen.resize(1001);
        std::int16_t n = 0;
        for (std::int32_t j = 0; j <= 1000; ++j)
            zahlen[static_cast<std::size_t>(j)] = n += regel.passt(j);
    }
    return zahlen;
}

bool TKandidaten::Ziehen(const TGeneratoreinstellungen& e, bool minus, std::int32_t a,
                         std::int32_t grenze, Operandenart art, std::int32_t& b) {
    // Settings the window cannot produce could ask for more candidates than there are slots.
    grenze = std::min(grenze, 1000);
    const std::int32_t kleinster = Kleinster(e, minus, a, art);
    if (kleinster < 0 || kleinster > grenze)
        return false;
    // Every candidate up to the limit alike: the (r + 1)-th in ascending order.
    const auto& zahlen = Zahlen(e, minus, a, art);
    const auto ende = zahlen.begin() + grenze + 1;
    const std::int16_t r = static_cast<std::int16_t>(Zufall(*(ende - 1)));
    b = static_cast<std::int32_t>(std::upper_bound(zahlen.begin(), ende, r) - zahlen.begin());
    return true;
}
