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
constexpr int VersucheJeAufruf = 101;
} // namespace

std::int32_t TGSAufgabengenerator::StellenwertZahl(std::int32_t o) {
    o = std::clamp(o, 1, 2);
    std::int32_t v = 0;
    for (int versuch = 1; versuch <= VersucheJeAufruf; ++versuch) {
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
    std::int64_t x = 0, y = 0;
    const bool angenommen = Suchen(
        minus ? TSuche::MinusStellenwerte : TSuche::PlusStellenwerte, VersucheJeAufruf, x, y, [&] {
            x = StellenwertZahl(1);
            y = StellenwertZahl(2);
            return Regeln::StellenwertPasst(*this, minus, minus ? x - y : x + y);
        });
    a = static_cast<std::int32_t>(x);
    b = static_cast<std::int32_t>(y);
    if (minus && NegativPlusMinus == TDreiwahl::nein && a < b)
        std::swap(a, b);
    return angenommen;
}
