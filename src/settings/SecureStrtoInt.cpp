// SPDX-License-Identifier: GPL-3.0-or-later
#include "SecureStrtoInt.h"

#include <limits>

namespace {

// Accumulates the digits of text; false when there is none or the magnitude exceeds limit.
bool ZiffernLesen(std::string_view text, std::int64_t limit, std::int64_t& wert) {
    bool ziffer = false;
    wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        ziffer = true;
        wert = wert * 10 + (c - '0');
        if (wert > limit)
            return false;
    }
    return ziffer;
}

} // namespace

std::int32_t SecureStrtoInt(std::string_view text, std::int32_t fallback) {
    std::int64_t wert = 0;
    if (!ZiffernLesen(text, std::numeric_limits<std::int32_t>::max(), wert))
        return fallback;
    return static_cast<std::int32_t>(wert);
}

std::int32_t SecureStrtoIntMitVorzeichen(std::string_view text, std::int32_t fallback) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const bool negativ = i < text.size() && text[i] == '-';
    // The most negative 32-bit value has one more unit of magnitude than the most positive.
    const std::int64_t limit =
        negativ ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                : std::numeric_limits<std::int32_t>::max();
    std::int64_t wert = 0;
    if (!ZiffernLesen(text, limit, wert))
        return fallback;
    return static_cast<std::int32_t>(negativ ? -wert : wert);
}
