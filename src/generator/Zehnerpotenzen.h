// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>

// Small helpers of the written-form numbers, shared by the strategies and the pair sampling.
namespace zehner {

inline std::int64_t Hoch(std::int32_t n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Written numbers have 1 to 7 digits whatever the settings say.
inline std::int32_t Stellenindex(std::int32_t stellen) {
    return std::clamp(stellen, 1, 7);
}

} // namespace zehner
