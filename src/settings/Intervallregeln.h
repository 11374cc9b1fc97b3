// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules that keep the sixteen written-form intervals of the settings window consistent.
// Standard library only, so that every state can be tried without widgets.

#include <array>

// The up-down positions of the intervals by Tag 1..16 (index 0 unused). Four groups of four:
// multiplicand 1..4, multiplier 5..8, dividend 9..12, divisor 13..16; within a group digits
// from, digits up to, zeroes from, zeroes up to.
using TIntervallPositionen = std::array<int, 17>;

// The range of the up-down with Tag t: 1..7 for digit counts, 0..6 for zero counts.
int IntervallMinimum(int t);
int IntervallMaximum(int t);

// True when every rule holds for the group of t, and for dividend and divisor also between
// them: digits from <= digits up to, zeroes from <= zeroes up to, zeroes from < digits from,
// zeroes up to < digits up to, and the divisor's digit counts at most the dividend's.
bool IntervalleStimmig(const TIntervallPositionen& pos, int t);

// After position t took a new value inside its range: moves the other positions of its group
// (and, for dividend and divisor, of the other group) until every rule holds again. The
// changed position keeps its value; every position stays inside its range. Where the changed
// value alone breaks a rule, the position next to it gives way, as the settings window always
// did; positions further away follow from there.
void IntervalleAbgleichen(TIntervallPositionen& pos, int t);

// What opening a worksheet does to its intervals, as the settings window always did it: the
// file's positions (pos, held in their ranges) replace those shown before (gezeigt), and each
// interval that then shows another number than before runs the settings window's table of
// adjustments for a change of it, the intervals those adjustments move following in turn.
// Where that still leaves a rule broken (possible only when the positions shown before broke
// one), IntervalleAbgleichen repairs the group as a change of the position moved last in it.
void IntervalleOeffnen(TIntervallPositionen& pos, const TIntervallPositionen& gezeigt);
