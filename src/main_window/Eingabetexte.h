// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readers and writers of the texts the main window's users type: the nine lengths and the
// zoom box. Standard library only, so that the fuzz targets can feed them any bytes.

#include "Seitenwahl.h"

#include <optional>
#include <string>
#include <string_view>

// The number a length edit holds: every "," becomes ".", then only digits and "." are kept
// (so "cm", blanks and signs fall away). Nothing when what remains is not a number
// (empty, "1.2.3", "."). Numbers too large for a double come back as infinity.
std::optional<double> RandTextLesen(std::string_view text);

// The text a length edit shows: wert rounded to two significant digits (halves away from
// zero), written with exactly two decimals, trenner as decimal separator and "cm" after it:
// 1.25 gives "1.30cm", 0.8 gives "0.80cm".
std::string RandTextAnzeigen(double wert, char trenner);

// The percentage typed into the zoom box: its digits in order read as one decimal number.
// Nothing unless 10 < n < 1000.
std::optional<int> ZoomProzentLesen(std::string_view text);
