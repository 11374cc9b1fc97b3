// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The generator's messages that carry numbers: templates filled with Einsetzen(), so that the
// window can find the template again and translate it as a whole.

#include "Uebersetzbar.h"

#include <array>

namespace Meldungen {

inline constexpr const char* ZahlenZuGross = QT_TRANSLATE_NOOP(
    "Generator",
    "Numbers too large: %1 %2 %3 = %4 is beyond 2147483647; choose fewer digits or a smaller "
    "range.");
inline constexpr const char* KeinRestAb =
    QT_TRANSLATE_NOOP("Generator", "Couldn't find division with remainder >= %1.");
inline constexpr const char* KeinSummand =
    QT_TRANSLATE_NOOP("Generator", "Couldn't find addend for %1.");
inline constexpr const char* KeinZweiterOperand =
    QT_TRANSLATE_NOOP("Generator", "Couldn't find 2nd operand for %1.");
inline constexpr const char* KeinPassenderZweiterOperand =
    QT_TRANSLATE_NOOP("Generator", "Couldn't find 2nd operand suitable for %1.");

inline constexpr std::array<const char*, 5> Vorlagen = {
    ZahlenZuGross, KeinRestAb, KeinSummand, KeinZweiterOperand, KeinPassenderZweiterOperand};

} // namespace Meldungen
