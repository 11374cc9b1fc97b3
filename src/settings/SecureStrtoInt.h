// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// Reads the digits "0" to "9" of text, in order, as a non-negative 32-bit number; every other
// character (signs, blanks, separators, letters) is dropped. Gives fallback when no digit is
// left or the number does not fit in 32 bits.
std::int32_t SecureStrtoInt(std::string_view text, std::int32_t fallback);

// As SecureStrtoInt, but a minus sign before the first digit, with only blanks before it,
// makes the result negative.
std::int32_t SecureStrtoIntMitVorzeichen(std::string_view text, std::int32_t fallback);
