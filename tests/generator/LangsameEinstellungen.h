// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Settings under which every strategy call fails only after taking random numbers, or succeeds
// only rarely; shared by the tests and the benchmarks of problem-set making.
#include "UGSAufgabe.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

struct LangsameEinstellung {
    const char* name;
    std::function<void(TGSAufgabengenerator&)> einstellen;
    // Possible messages of the failed problems, digits written as '#'; empty when problems
    // can be made.
    std::vector<std::string> meldungen;
};

inline void SchriftlichEinstellen(TGSAufgabengenerator& g, int gruppe, int d1, int d2, int z1,
                                  int z2) {
    g.Stellenintervall[gruppe] = d1;
    g.Stellenintervall[gruppe + 1] = d2;
    g.Stellenintervall[gruppe + 2] = z1;
    g.Stellenintervall[gruppe + 3] = z2;
}

// Written division only: remainder mode, lowest result, dividend and divisor digits and zeros.
inline void SchriftlichTeilen(TGSAufgabengenerator& g, TDreiwahl restModus,
                              std::int32_t minErgebnis, const std::array<int, 4>& dividend,
                              const std::array<int, 4>& divisor) {
    g.GeteiltKommtVor = true;
    g.GeteiltArt = TGeteiltArt::Schriftlich;
    g.RestModus = restModus;
    g.MinErgebnisDivision = minErgebnis;
    SchriftlichEinstellen(g, 9, dividend[0], dividend[1], dividend[2], dividend[3]);
    SchriftlichEinstellen(g, 13, divisor[0], divisor[1], divisor[2], divisor[3]);
}

inline void PlusMinusEinstellen(TGSAufgabengenerator& g, bool minus, std::int32_t raum) {
    g.PlusKommtVor = !minus;
    g.MinusKommtVor = minus;
    g.Zahlenraum = raum;
    g.ZUModus = g.HUModus = TUebergang::mit;
}

inline void MinimalwertEinstellen(TGSAufgabengenerator& g, std::int32_t wert) {
    g.MinimalwertAktiv = true;
    g.Minimalwert = wert;
}

// Settings that several tables use.
inline void PlusHTOundOBis112(TGSAufgabengenerator& g) {
    PlusMinusEinstellen(g, false, 112);
    g.NurKombination = true;
    g.Kombination[7][1] = true;
}

inline void PlusImmerZehnerBis(TGSAufgabengenerator& g, std::int32_t raum) {
    PlusMinusEinstellen(g, false, raum);
    g.ZUModus = TUebergang::immer;
}

inline void SchriftlichSechsMalMillionen(TGSAufgabengenerator& g) {
    g.MalKommtVor = true;
    g.MalArt = TMalArt::Schriftlich;
    g.NullMalGeteilt = true;
    SchriftlichEinstellen(g, 1, 6, 6, 2, 4);
    SchriftlichEinstellen(g, 5, 6, 7, 5, 5);
}

// Settings whose every draw fails.
inline std::vector<LangsameEinstellung> ScheiterndeEinstellungen() {
    return {
        {"addition TO+TO up to 20",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 20);
             g.NurKombination = true;
             g.Kombination[3][3] = true;
         },
         {"Couldn't find addend for ##."}},
        {"addition HTO+O and TO+TO up to 20",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 20);
             g.NurKombination = true;
             g.Kombination[7][1] = g.Kombination[3][3] = true;
             g.Reihenfolge = TReihenfolge::beide;
         },
         {"Couldn't find addend for #.", "Couldn't find addend for ##.",
          "Couldn't find addend for ###."}},
        {"subtraction HTO-TO up to 50",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 50);
             g.NurKombination = true;
             g.Kombination[7][3] = true;
         },
         {"Couldn't find minuend for subtraction."}},
        {"subtraction TO-TO always crossing the hundred",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 100);
             g.HUModus = TUebergang::immer;
             g.NurKombination = true;
             g.Kombination[3][3] = true;
         },
         {"Couldn't find #nd operand suitable for ##."}},
        {"addition of place values beyond the range",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 100);
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][4] = g.Stellenwert[1][2][4] = true; // thousands
             g.Stellenwert[2][1][1] = true;                          // ones
         },
         {"Couldn't find addition problem in chosen operand interval."}},
        {"subtraction of place values beyond the range",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 1000);
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][7] = g.Stellenwert[1][2][7] = true; // millions
             g.Stellenwert[2][1][1] = g.Stellenwert[2][1][2] = true; // tens and ones
         },
         {"Couldn't find subtraction without negative numbers or zero."}},
        {"subtraction of equal place values without zero",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 0);
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][2] = g.Stellenwert[1][2][2] = true; // tens only
             g.Stellenwert[2][1][2] = g.Stellenwert[2][2][2] = true;
         },
         {"Couldn't find subtraction without negative numbers or zero."}},
        {"subtraction of place values: millions minus hundred thousands never at most 1",
         [](TGSAufgabengenerator& g) {
             // Only an operand of 0, left after 101 drawings of 0, could make it.
             PlusMinusEinstellen(g, true, 1);
             g.NegativPlusMinus = TDreiwahl::immer;
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][7] = true;
             g.Stellenwert[2][1][6] = g.Stellenwert[2][2][6] = true;
         },
         {"Couldn't find subtraction without negative numbers or zero."}},
        {"multiplication of factor intervals beyond 32 bits",
         [](TGSAufgabengenerator& g) {
             g.MalKommtVor = true;
             g.MalArt = TMalArt::Intervalle;
             g.Faktor1Von = 50000;
             g.Faktor1Bis = 60000;
             g.Faktor2Von = -70000;
             g.Faktor2Bis = -80000;
         },
         {"Numbers too large: ##### x -##### = -########## is beyond ##########; choose "
          "fewer digits or a smaller range."}},
        {"written multiplication of six digits by six",
         [](TGSAufgabengenerator& g) {
             g.MalKommtVor = true;
             g.MalArt = TMalArt::Schriftlich;
             SchriftlichEinstellen(g, 1, 6, 6, 0, 2);
             SchriftlichEinstellen(g, 5, 6, 6, 0, 2);
         },
         {"Numbers too large: ###### x ###### = ########### is beyond ##########; choose "
          "fewer digits or a smaller range.",
          "Numbers too large: ###### x ###### = ############ is beyond ##########; choose "
          "fewer digits or a smaller range."}},
        {"written division of two digits by two without remainder, lowest result 10",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::nein, 10, {2, 2, 0, 0}, {2, 2, 0, 0});
         },
         {"Couldn't find division with remainder >= ##."}},
    };
}

// Settings that make problems, but where most tries or calls fail.
inline std::vector<LangsameEinstellung> SeltenGelingendeEinstellungen() {
    return {
        {"addition HTO+O up to 112", PlusHTOundOBis112, {}},
        {"addition and subtraction, combinations mostly impossible in 20",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 20);
             g.MinusKommtVor = true;
             g.NurKombination = true;
             for (int i = 1; i <= 7; ++i)
                 for (int k = 1; k <= i; ++k)
                     g.Kombination[i][k] = true;
             g.Reihenfolge = TReihenfolge::beide;
         },
         {}},
        {"addition always crossing a ten up to a million",
         [](TGSAufgabengenerator& g) { PlusImmerZehnerBis(g, 1000000); },
         {}},
        {"written division with remainder, quotient never reaches the lowest result",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::immer, 5, {1, 1, 0, 0}, {2, 2, 0, 0});
         },
         {}},
        {"written division, remainder yes, exact divisions impossible",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::ja, 10, {3, 3, 0, 0}, {3, 3, 0, 0});
         },
         {}},
        {"written division with remainder, one digit by one, lowest result 3: 7 : 2 and 9 : 2",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::immer, 3, {1, 1, 0, 0}, {1, 1, 0, 0});
         },
         {}},
        {"written division with remainder, one digit by one, lowest result 5: never a remainder",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::ja, 5, {1, 1, 0, 0}, {1, 1, 0, 0});
         },
         {}},
        {"written division with remainder, millions by millions, lowest result 9",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::immer, 9, {7, 7, 6, 6}, {7, 7, 6, 6});
         },
         {}},
        {"addition and subtraction up to 1000 always crossing a ten, every problem below the "
         "smallest value",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 1000);
             g.MinusKommtVor = true;
             g.ZUModus = TUebergang::immer;
             g.NegativPlusMinus = TDreiwahl::immer;
             MinimalwertEinstellen(g, 794373479);
         },
         {}},
        {"place values: tens and ones minus the same number",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 0);
             g.NullKommtVor = true;
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][1] = g.Stellenwert[1][1][2] = true;
             g.Stellenwert[2][1][1] = g.Stellenwert[2][1][2] = true;
         },
         {}},
        {"place values: ones plus ones up to 2 without zero, only 1 + 1",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 2);
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][1] = g.Stellenwert[2][1][1] = true;
         },
         {}},
        {"place values: thousands and ones minus thousands, difference at most 10",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 10);
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][1] = g.Stellenwert[1][1][4] = true;
             g.Stellenwert[2][1][4] = g.Stellenwert[2][2][4] = true;
         },
         {}},
        {"written multiplication, six digits by millions: only the multiplier 0 fits",
         SchriftlichSechsMalMillionen,
         {}},
        {"written multiplication of six digits by four or five, products up to the 32-bit edge",
         [](TGSAufgabengenerator& g) {
             g.MalKommtVor = true;
             g.MalArt = TMalArt::Schriftlich;
             g.NegativMalGeteilt = TDreiwahl::ja;
             SchriftlichEinstellen(g, 1, 6, 6, 0, 0);
             SchriftlichEinstellen(g, 5, 4, 5, 0, 1);
         },
         {}},
        {"written division with remainder, tens by ones, lowest result 20: 90 : 4 at the edge",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::immer, 20, {2, 2, 1, 1}, {1, 1, 0, 0});
         },
         {}},
        {"written division with remainder, millions by millions with five zeros, lowest result 9",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::immer, 9, {7, 7, 1, 2}, {7, 7, 5, 5});
         },
         {}},
        {"written division without remainder, millions by hundred thousands, lowest result 30",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::nein, 30, {7, 7, 0, 3}, {6, 7, 0, 3});
         },
         {}},
        {"multiplication intervals, few products fit 32 bits",
         [](TGSAufgabengenerator& g) {
             g.MalKommtVor = true;
             g.MalArt = TMalArt::Intervalle;
             g.Faktor1Von = 40000;
             g.Faktor1Bis = 60000;
             g.Faktor2Von = 52000;
             g.Faktor2Bis = 54000;
         },
         {}},
    };
}

// The slowest settings that bench_generator_suche found along its walk through the settings
// window, where nontrivial problems are rare but possible, so that turns draw many times.
inline std::vector<LangsameEinstellung> GefundeneEinstellungen() {
    auto platzhalter = [](TGSAufgabengenerator& g) {
        g.PlatzhalterPlusMinus = g.PlatzhalterMalGeteilt = true;
        g.PlatzhalterOp1 = g.PlatzhalterErg = true;
    };
    return {
        {"place values: millions to ones minus the same places, differences up to 20",
         [=](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 20);
             g.ErgZehner = true;
             g.NurStellenwerte = true;
             for (int p : {1, 4, 5, 7})
                 g.Stellenwert[1][1][p] = g.Stellenwert[2][1][p] = true;
             g.Stellenwert[1][2][4] = g.Stellenwert[1][2][7] = true;
             platzhalter(g);
             g.Keine10HochN = true;
         },
         {}},
        {"place values: five places plus tens and hundreds up to 100",
         [=](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 100);
             g.NullKommtVor = true;
             g.NurStellenwerte = true;
             for (int p = 1; p <= 5; ++p)
                 g.Stellenwert[1][1][p] = true;
             g.Stellenwert[1][2][1] = g.Stellenwert[1][2][2] = true;
             g.Stellenwert[2][1][2] = g.Stellenwert[2][1][3] = true;
             platzhalter(g);
             g.Keine10HochN = true;
         },
         {}},
        {"subtraction up to 1000 always crossing the hundred, negative numbers, smallest value 763",
         [=](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 1000);
             g.ZUModus = TUebergang::ohne;
             g.HUModus = TUebergang::immer;
             g.ErgZehner = true;
             g.NegativPlusMinus = TDreiwahl::immer;
             platzhalter(g);
             MinimalwertEinstellen(g, 763);
         },
         {}},
        {"written division with remainder, two digits by one or two, lowest result 10",
         [=](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::immer, 10, {2, 2, 0, 0}, {1, 2, 0, 0});
             platzhalter(g);
             g.Keine10HochN = true;
         },
         {}},
    };
}
