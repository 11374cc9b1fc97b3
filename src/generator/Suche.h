// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One draw calls its strategy at most this many times.
inline constexpr std::int32_t MaxStrategieAufrufe = 99;

// The bounded searches of the strategies, by their step.
enum class TSuche {
    PlusVersuch,       // addition, combinations: up to 10 attempts
    PlusKombiErster,   // addition, combinations: up to 30 draws of the first operand
    PlusAlleErster,    // addition, all problems: up to 100 draws of the first operand
    PlusZweiter,       // addition: the candidate second operand
    MinusKombiErster,  // subtraction, combinations: up to 100 draws of the minuend
    MinusAlleErster,   // subtraction, all problems: up to 100 draws of the minuend
    MinusZweiter,      // subtraction: the candidate subtrahend
    PlusStellenwerte,  // place values: up to 101 tries of a pair, addition
    MinusStellenwerte, // and subtraction
    Teiler,            // division basics: up to 50 choices of a cell
    MitRest,           // written division with remainder: up to 501 tries of a pair
    OhneRest,          // written division without remainder: up to 101 turns
    Aufrufe,           // a draw: up to 99 calls of its strategy
};
