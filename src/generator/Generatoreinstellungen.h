// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aufgabencodes.h"

#include <cstdint>

// Operand kind of a number below 1000 by its non-zero place values:
// 1 O, 2 T, 3 TO, 4 H, 5 HO, 6 HT, 7 HTO.
using Operandenart = std::uint8_t;

// Every problem-type setting of the generator, as plain fields: all zero or false until the
// settings are transferred. The generator keeps them as its base; its rules read them.
struct TGeneratoreinstellungen {
    // --- settings for addition and subtraction ---
    bool PlusKommtVor = false;
    bool MinusKommtVor = false;
    std::int32_t Zahlenraum = 0;
    TUebergang ZUModus = TUebergang::ohne; // crossing a ten
    TUebergang HUModus = TUebergang::ohne; // crossing a hundred
    bool ErgZehner = false;
    bool ErgHunderter = false;
    bool NurKombination = false;
    bool Kombination[8][8] = {}; // [i][k], k <= i, kinds 1..7
    TReihenfolge Reihenfolge = TReihenfolge::gewaehlt;
    bool NurStellenwerte = false;
    bool Stellenwert[3][3][8] = {}; // [operand 1..2][1 may, 2 has to include][place 1..7]
    bool NullKommtVor = false;
    TDreiwahl NegativPlusMinus = TDreiwahl::nein;
    bool PlatzhalterPlusMinus = false;

    // --- settings for multiplication and division ---
    bool MalKommtVor = false;
    bool GeteiltKommtVor = false;
    TMalArt MalArt = TMalArt::Einmaleins;
    TGeteiltArt GeteiltArt = TGeteiltArt::Einmaleins;
    bool MalTabelle[21][21] = {};     // [row r][other factor m]: m * r
    bool GeteiltTabelle[21][21] = {}; // [divisor d][quotient q]: (d * q) : d
    bool MalSchwereHaeufiger = false;
    bool GeteiltSchwereHaeufiger = false;
    bool Quadrataufgaben = false;
    std::int32_t QuadrataufgabenBis = 0;
    Operandenart BesondereProdukte[9][2] = {}; // [1..8][0 first factor, 1 second factor]
    std::int32_t BesondereProdukteAnzahl = 0;
    std::int32_t Faktor1Von = 0, Faktor1Bis = 0;
    std::int32_t Faktor2Von = 0, Faktor2Bis = 0;
    // Written form, [1..16]: four groups of four (multiplicand, multiplier, dividend,
    // divisor), each digits from, digits up to, zeros from, zeros up to.
    std::int32_t Stellenintervall[17] = {};
    TDreiwahl RestModus = TDreiwahl::nein;
    std::int32_t MinErgebnisDivision = 0;
    bool NullMalGeteilt = false;
    TDreiwahl NegativMalGeteilt = TDreiwahl::nein;
    bool PlatzhalterMalGeteilt = false;

    // --- settings for every operator ---
    bool PlatzhalterOp1 = false;
    bool PlatzhalterOp2 = false;
    bool PlatzhalterErg = false;
    bool MinimalwertAktiv = false;
    std::int32_t Minimalwert = 0;
    bool Keine10HochN = false;

    bool operator==(const TGeneratoreinstellungen&) const = default;
};
