#pragma once

// Readers and writers of the texts the main window's users type: the nine lengths and the
// zoom box. Standard library only, so that the fuzz targets can feed them any bytes.

#include "Uebersetzbar.h"

#include <optional>
#include <string>
#include <string_view>

// Lengths outside this range (cm) are never stored; the tolerance absorbs rounding.
inline constexpr double RandMinimum = -0.001;
inline constexpr double RandMaximum = 8.001;

// What each of the nine lengths is, by the Tag of its up-down (1..9), for messages.
inline constexpr const char* RandNamen[10] = {
    "",
    QT_TRANSLATE_NOOP("TZeichnen", "left margin"),
    QT_TRANSLATE_NOOP("TZeichnen", "right margin"),
    QT_TRANSLATE_NOOP("TZeichnen", "top margin"),
    QT_TRANSLATE_NOOP("TZeichnen", "bottom margin"),
    QT_TRANSLATE_NOOP("TZeichnen", "minimum column spacing"),
    QT_TRANSLATE_NOOP("TZeichnen", "box width"),
    QT_TRANSLATE_NOOP("TZeichnen", "box height"),
    QT_TRANSLATE_NOOP("TZeichnen", "minimum row spacing"),
    QT_TRANSLATE_NOOP("TZeichnen", "distance between number and problem")};

// True when wert may be stored as a length.
bool RandWertGueltig(double wert);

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
