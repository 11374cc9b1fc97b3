// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The small codes of problems and problem-type settings. The numbers behind them are those of
// the worksheet file; only the file codec converts between the two.

// The operator of a problem.
enum class TRechenart : std::uint8_t { Plus = 0, Minus = 1, Mal = 2, Geteilt = 3 };

// The sign of an operator: "+", "-", "x", ":"; "?" for a code that names none.
constexpr const char* Rechenzeichen(TRechenart r) {
    switch (r) {
    case TRechenart::Plus:
        return "+";
    case TRechenart::Minus:
        return "-";
    case TRechenart::Mal:
        return "x";
    case TRechenart::Geteilt:
        return ":";
    }
    return "?";
}

// Which number of a problem is left blank for the pupil. An empty place on a page has none; a
// worksheet may hold any other number, which leaves nothing blank either.
enum class TPlatzhalterPos : std::int32_t { Keiner = 0, Operand1 = 1, Operand2 = 2, Ergebnis = 3 };

// Crossing a ten or a hundred: never, no rule, always.
enum class TUebergang : std::uint8_t { ohne = 0, mit = 1, immer = 2 };

// Negative numbers and division remainders: no, yes, always.
enum class TDreiwahl : std::uint8_t { nein = 0, ja = 1, immer = 2 };

// Order of a chosen combination of operand kinds: only as chosen, only swapped, both.
enum class TReihenfolge : std::uint8_t { gewaehlt = 0, vertauscht = 1, beide = 2 };

// How multiplication problems are made.
enum class TMalArt : std::uint8_t {
    Einmaleins = 0,
    Schriftlich = 1,
    Intervalle = 2,
    Besondere = 3
};

// How division problems are made.
enum class TGeteiltArt : std::uint8_t { Einmaleins = 0, Schriftlich = 1 };

// The line a pupil writes a blank number on.
enum class TPlatzhalterlinie : std::uint8_t { einfach = 0, doppelt = 1 };
