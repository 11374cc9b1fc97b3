// SPDX-License-Identifier: GPL-3.0-or-later
#include "Regeln.h"
#include "UGSAufgabe.h"

#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// Operands built from chosen place values, and the tries of a place-value call.

namespace {
// Tries of one place-value call, and drawings of an operand that is 0 without zero allowed.
constexpr int Versuche = 101;
} // namespace

std::int32_t TGSAufgabengenerator::StellenwertZahl(std::int32_t o) {
    o = std::clamp(o, 1, 2);
    std::int32_t v = 0;
    for (int versuch = 1; versuch <= Versuche; ++versuch) {
        v = 0;
        std::int32_t stelle = 1;
        for (int p = 1; p <= 7; ++p, stelle *= 10) {
            std::int32_t lo, hi;
            Regeln::StellenwertZiffern(*this, o, p, lo, hi);
            if (hi > 0)
                v += (lo + Zufall(hi - lo + 1)) * stelle;
        }
        if (NullKommtVor || v != 0)
            break;
    }
    return v;
}

// The tries of one place-value call: true with the operands of the first accepted try, false
// with those of the last. A subtraction without negative numbers takes the larger first.
bool TGSAufgabengenerator::StellenwertVersuche(bool minus, std::int32_t& a, std::int32_t& b) {
    bool angenommen = false;
    if (StellenwertGenau(minus)) {
        angenommen =
            stellenwertwahl_[minus].Ziehen(double{Versuche} * zusammengefassteAufrufe_, a, b);
    } else {
        const int versuche = Kann(stellenwertwahl_[minus].Moeglich()) ? Versuche : 1;
        for (int versuch = 1; versuch <= versuche && !angenommen; ++versuch) {
            a = StellenwertZahl(1);
            b = StellenwertZahl(2);
            angenommen = Regeln::StellenwertPasst(
                *this, minus, minus ? std::int64_t{a} - b : std::int64_t{a} + b);
        }
    }
    if (minus && NegativPlusMinus == TDreiwahl::nein && a < b)
        std::swap(a, b);
    return angenommen;
}
