// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The generator's messages that carry numbers: templates that a problem keeps with their parts
// (TGSAufgabe::Melden), translated as a whole where they reach the user.

#include "Uebersetzbar.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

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

} // namespace Meldungen

// A part of a generator message: a number, or a text of the program's own (an operator's sign).
struct TZahlteil {
    TZahlteil() = default;
    TZahlteil(std::int64_t zahl) : Zahl(zahl) {}
    TZahlteil(const char* zeichen) : Zeichen(zeichen) {}
    std::int64_t Zahl = 0;
    const char* Zeichen = nullptr; // instead of Zahl where set
};

// A message of the generator (context "Generator") as its template and up to four parts, kept
// without allocating: a search may fail many times over, and every failure sets one.
class TGeneratormeldung {
public:
    TGeneratormeldung() = default;
    TGeneratormeldung(const char* vorlage, std::initializer_list<TZahlteil> teile = {});

    bool Leer() const { return !vorlage_; }
    const char* Vorlage() const { return vorlage_; }
    // The English sentence into text, which keeps its room.
    void EnglischIn(std::string& text) const;
    // The message value the user's language is made from.
    TMeldung Wert() const;
    // Equal when they say the same.
    bool operator==(const TGeneratormeldung& m) const;

private:
    TZahlteil Teil(std::size_t n) const;

    // Small, since every problem record holds one: a sign is kept in place of its number.
    const char* vorlage_ = nullptr;
    std::array<std::int64_t, 4> teile_{};
    std::uint8_t anzahl_ = 0;
    std::uint8_t zeichen_ = 0; // bit n: part n is a sign
};
