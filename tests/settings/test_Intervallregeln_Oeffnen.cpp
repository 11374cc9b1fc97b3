// SPDX-License-Identifier: GPL-3.0-or-later
// What opening a worksheet makes of its written-form intervals.

#include "Aufgabenwahl.h"
#include "Intervallregeln.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using TGruppe = std::array<int, 4>; // digits from, digits up to, zeroes from, zeroes up to

TIntervallPositionen Positionen(const TGruppe& mal1, const TGruppe& mal2, const TGruppe& dividend,
                                const TGruppe& divisor) {
    TIntervallPositionen p{};
    int t = 1;
    for (const TGruppe& g : {mal1, mal2, dividend, divisor})
        for (const int v : g)
            p[t++] = v;
    return p;
}

constexpr TGruppe Grund{1, 1, 0, 0};
const TIntervallPositionen Standard = TAufgabenwahl{}.UDStellenIntervall;

std::string Text(const TIntervallPositionen& p) {
    std::string s;
    for (int t = 1; t <= 16; ++t)
        s += std::to_string(p[t]) + (t % 4 == 0 && t < 16 ? " | " : " ");
    return s;
}

// Every state of one group whose positions lie in their ranges, consistent or not.
template <class F> void JedeGruppe(F f) {
    for (int d1 = 1; d1 <= 7; ++d1)
        for (int d2 = 1; d2 <= 7; ++d2)
            for (int z1 = 0; z1 <= 6; ++z1)
                for (int z2 = 0; z2 <= 6; ++z2)
                    f(TGruppe{d1, d2, z1, z2});
}

bool Stimmig(const TIntervallPositionen& p) {
    return IntervalleStimmig(p, 1) && IntervalleStimmig(p, 5) && IntervalleStimmig(p, 9);
}

bool ImBereich(const TIntervallPositionen& p) {
    for (int t = 1; t <= 16; ++t)
        if (p[t] < IntervallMinimum(t) || p[t] > IntervallMaximum(t))
            return false;
    return true;
}

// Each interval that shows another number than before runs its adjustments, and those the
// adjustments move run theirs, in the order the window wrote the edits; opened over the
// default settings, as the batch always opens and the window at its first opening.
TEST(IntervalleOeffnen, DamagedGroupsOpenAndSaveAsTheAdjustmentsLeaveThem) {
    struct Fall {
        const char* was;
        TIntervallPositionen datei, offen;
    } const faelle[] = {
        {"division by a longer divisor with too many zeroes, as reported",
         Positionen(Grund, Grund, {3, 3, 2, 3}, {4, 1, 2, 0}),
         Positionen(Grund, Grund, {3, 3, 2, 2}, {3, 3, 2, 2})},
        {"digits backwards: digits up to follows digits from, which changed first",
         Positionen({3, 1, 0, 0}, Grund, Grund, Grund),
         Positionen({3, 3, 0, 0}, Grund, Grund, Grund)},
        {"as many zeroes as digits", Positionen(Grund, {2, 2, 2, 2}, Grund, Grund),
         Positionen(Grund, {2, 2, 1, 1}, Grund, Grund)},
        {"zeroes backwards", Positionen({5, 6, 4, 1}, Grund, Grund, Grund),
         Positionen({5, 6, 4, 4}, Grund, Grund, Grund)},
        {"outside the ranges, then everything backwards",
         Positionen({9, 0, 8, -1}, {7, 1, 6, 0}, {7, 1, 6, 0}, {7, 1, 6, 0}),
         Positionen({7, 7, 6, 6}, {7, 7, 6, 6}, {7, 7, 6, 6}, {7, 7, 6, 6})},
        {"divisor longer than the dividend", Positionen(Grund, Grund, {2, 3, 0, 0}, {4, 5, 0, 0}),
         Positionen(Grund, Grund, {2, 3, 0, 0}, {2, 3, 0, 0})},
        {"dividend backwards, divisor consistent",
         Positionen(Grund, Grund, {6, 2, 5, 1}, {3, 3, 1, 1}),
         Positionen(Grund, Grund, {6, 6, 5, 5}, {3, 3, 1, 1})},
        {"consistent intervals stay",
         Positionen({2, 5, 0, 3}, {1, 7, 0, 6}, {7, 7, 6, 6}, {1, 7, 0, 6}),
         Positionen({2, 5, 0, 3}, {1, 7, 0, 6}, {7, 7, 6, 6}, {1, 7, 0, 6})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAufgabenEinstellungen block = DateiAusAufgabenwahl(TAufgabenwahl{});
        block.UDStellenIntervall = f.datei;
        const TAufgabenwahl offen = AufgabenwahlAusDatei(block, 11, TAufgabenwahl{});
        EXPECT_EQ(Text(offen.UDStellenIntervall), Text(f.offen));
        const TAufgabenEinstellungen gespeichert = DateiAusAufgabenwahl(offen);
        EXPECT_EQ(Text(gespeichert.UDStellenIntervall), Text(f.offen));
        EXPECT_EQ(AufgabenwahlAusDatei(gespeichert, 11, offen), offen);
    }
}

// The adjustments run for the intervals whose number changes, so what was shown before decides
// which end of a backward interval gives way, as it always did in the window. Where they leave
// a rule broken (only after a backward interval was shown), the rules repair the group as a
// change of the interval that changed last, or of digits from where none changed.
TEST(IntervalleOeffnen, WhatWasShownBeforeDecidesWhichEndGivesWay) {
    struct Fall {
        const char* was;
        TGruppe vorher, datei, offen;
    } const faelle[] = {
        {"digits from changed first", {1, 1, 0, 0}, {3, 1, 0, 0}, {3, 3, 0, 0}},
        {"only digits up to changed", {3, 3, 0, 0}, {3, 1, 0, 0}, {1, 1, 0, 0}},
        {"only zeroes up to changed, the table moves nothing",
         {3, 1, 0, 1},
         {3, 1, 0, 0},
         {1, 1, 0, 0}},
        {"nothing changed", {3, 1, 0, 0}, {3, 1, 0, 0}, {3, 3, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TIntervallPositionen p = Positionen(f.datei, Grund, Grund, Grund);
        IntervalleOeffnen(p, Positionen(f.vorher, Grund, Grund, Grund));
        EXPECT_EQ(Text(p), Text(Positionen(f.offen, Grund, Grund, Grund)));
    }
    // Between dividend and divisor as well: the divisor had no more digits before.
    TIntervallPositionen p = Positionen(Grund, Grund, {2, 2, 0, 0}, {3, 3, 0, 0});
    IntervalleOeffnen(p, p);
    EXPECT_EQ(Text(p), Text(Positionen(Grund, Grund, {2, 2, 0, 0}, {2, 2, 0, 0})));
}

// Whatever a file holds and whatever was shown before, every interval ends in its range and
// every rule holds; a file whose intervals keep the rules opens unchanged.
TEST(IntervalleOeffnen, EveryFileOpensConsistentAndAConsistentOneUnchanged) {
    std::string fehler;
    const auto pruefen = [&fehler](const TIntervallPositionen& datei,
                                   const TIntervallPositionen& vorher) {
        TIntervallPositionen p = datei;
        IntervalleOeffnen(p, vorher);
        if (fehler.size() > 2000)
            return;
        if (!ImBereich(p) || !Stimmig(p))
            fehler += "file " + Text(datei) + "over " + Text(vorher) + "gives " + Text(p) + "\n";
        else if (Stimmig(datei) && p != datei)
            fehler += "consistent file " + Text(datei) + "over " + Text(vorher) + "moved\n";
    };
    // A factor group: every file over every state shown before.
    JedeGruppe([&](const TGruppe& datei) {
        JedeGruppe([&](const TGruppe& vorher) {
            pruefen(Positionen(Grund, datei, Grund, Grund),
                    Positionen(Grund, vorher, Grund, Grund));
        });
    });
    // Dividend and divisor: every pair over the defaults, and random pairs over random states.
    JedeGruppe([&](const TGruppe& dividend) {
        JedeGruppe([&](const TGruppe& divisor) {
            pruefen(Positionen(Grund, Grund, dividend, divisor), Standard);
        });
    });
    std::mt19937 zufall(7);
    const auto zufaellig = [&zufall] {
        TIntervallPositionen p = Standard;
        for (int t = 9; t <= 16; ++t)
            p[t] = std::uniform_int_distribution<int>(IntervallMinimum(t),
                                                      IntervallMaximum(t))(zufall);
        return p;
    };
    for (int i = 0; i < 200000; ++i)
        pruefen(zufaellig(), zufaellig());
    EXPECT_TRUE(fehler.empty()) << fehler;
}

} // namespace
