// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arbeitsblattdatei.h"
#include "Aufgabencodes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number-range buttons of the settings window, then "other:".
enum class TZahlenraumwahl : std::uint8_t {
    bis10,
    bis20,
    bis100,
    bis1000,
    bis10000,
    bis100000,
    bis1000000,
    andere
};

// "all" problems or "only this combination of operands:".
enum class TOperandenwahl : std::uint8_t { alle, nurKombination };

// The upper bound a number-range button stands for; 0 for "other:".
std::int32_t ZahlenraumVon(TZahlenraumwahl wahl);

// The placeholder line an item index of its group stands for: none is the single line, a number
// from elsewhere the nearer item.
TPlatzhalterlinie Platzhalterlinie(std::optional<std::int32_t> index);

// Every problem-type setting as the settings window shows it: check states, the chosen button
// of each radio group, up-down positions, edit texts and the window's own fields. A
// default-constructed value is the window's start state. Arrays are 1-based like the controls
// they stand for (index 0 unused). Mirrored check boxes (the left column and the tabs, the two
// placeholder pairs, the two parenthesis boxes) are one setting and so one field here; the
// check boxes that stand alone are the fields a worksheet file stores them in.
struct TAufgabenwahl : TEinzelkaesten {
    // The window starts with these boxes checked; a file's record starts with none.
    TAufgabenwahl()
        : TEinzelkaesten{.CBPlatzhalterOp1 = true,
                         .CBPlatzhalterOp2 = true,
                         .CBPlatzhalterErg = true,
                         .CBMultkzmalkz = true,
                         .CBDivkzdurchkz = true} {}

    // --- the other check boxes, named after the tab's box of a mirrored pair ---
    bool CBPluskommtvor = false;        // mirrored by CBPluskv
    bool CBMinuskommtvor = false;       // mirrored by CBMinuskv
    bool CBMalkommtvor = true;          // mirrored by CBMalkv
    bool CBGeteiltkommtvor = false;     // mirrored by CBGeteiltkv
    bool CBPlatzhalteraufgaben = false; // mirrored by CBPlatzhaleraddsub
    bool CBErgZehner = false;
    bool CBErgHunderter = false;
    bool CBNurFolgendeOperanden = false;
    bool CBPositiveZahlenKlammernMG = false; // mirrored by CBPositiveZahlenKlammernPM
    bool CBQuadrataufgaben = false;
    bool CBPlatzhalterkommenvormultdiv = false; // mirrored by CBPlatzhalterMultDiv
    bool CBMinimalWert = false;
    bool CBKeine10HochN = false;

    // --- the chosen button of each radio group; empty when a worksheet file chose none ---
    std::optional<TZahlenraumwahl> Zahlenraumwahl = TZahlenraumwahl::bis1000;
    std::optional<TUebergang> Zehneruebergang = TUebergang::mit;    // RBOhneZU .. RBImmerZU
    std::optional<TUebergang> Hunderteruebergang = TUebergang::mit; // RBOhneHU .. RBImmerHU
    std::optional<TOperandenwahl> Operandenwahl = TOperandenwahl::alle;
    std::optional<TReihenfolge> Reihenfolge = TReihenfolge::beide; // RBZEplusE .. RBPlusArtenbeide
    std::optional<TDreiwahl> NegativPlusMinus = TDreiwahl::nein;
    std::optional<TMalArt> MalArt = TMalArt::Einmaleins;
    std::optional<TGeteiltArt> GeteiltArt = TGeteiltArt::Schriftlich;
    std::optional<TDreiwahl> Rest = TDreiwahl::nein; // RBRestnie .. RBRestimmer
    std::optional<TDreiwahl> NegativMalGeteilt = TDreiwahl::nein;
    TPlatzhalterlinie RGPlatzhalterart = TPlatzhalterlinie::einfach;

    // --- run-time arrays ---
    // [first operand's kind i][second operand's kind k], k <= i.
    std::array<std::array<bool, 8>, 8> CBOperandenkombination{};
    // [operand 1..2][1 "may include", 2 "has to include"][place 1 ones .. 7 millions].
    TAufgabenEinstellungen::TStellenwerte CBStellenwert{};
    std::array<bool, 21> CBMalReihe{false, true, true, true, true, true,
                                    true,  true, true, true, true}; // rows 1..10 checked
    std::array<bool, 21> CBGeteiltReihe{};
    // Written form by Tag 1..16: multiplicand, multiplier, dividend, divisor; each digits
    // from, digits up to, zeroes from, zeroes up to.
    std::array<std::int32_t, 17> UDStellenIntervall{0, 1, 1, 0, 0, 1, 1, 0, 0,
                                                    1, 1, 0, 0, 1, 1, 0, 0};

    // --- up-down positions ---
    std::int32_t UDIntFaktor1Von = 1, UDIntFaktor1Bis = 10;
    std::int32_t UDIntFaktor2Von = 1, UdIntFaktor2Bis = 10;
    std::int32_t UDMinErgDivision = 0;

    // --- edit texts as they stand (typed text counts only on Enter or on leaving the edit) ---
    std::string EZahlenraumbis;
    std::string EQuadrataufgabenBis = "10";
    std::string EMinimalwert = "0";
    std::string EMinErgDivision = "0";

    // --- the window's fields ---
    std::int32_t Zahlenraum = 1000;
    TUebergang ZUModus = TUebergang::mit; // the last count-over-ten button chosen
    TUebergang HUModus = TUebergang::mit;
    std::int32_t QuadrataufgabenBis = 10;
    std::int32_t Minimalwert = 0;

    bool operator==(const TAufgabenwahl&) const = default;
};

// Choosing the number-range button z: the range in force follows it ("other:" reads the
// edit's text as it stands, keeping the range when that is no number).
void ZahlenraumGewaehlt(TAufgabenwahl& w, TZahlenraumwahl z);

// The settings a worksheet file's block B gives, applied to the settings in force (bisher) as
// opening the file always did: check boxes and radio buttons take the file's states (a group
// the file shows without a selection has none), the number range follows its button or, for
// "other:", the file's text; groups older layouts (dateiversion below 11) lack keep their
// settings or take their defaults as the file format prescribes. The written-form intervals
// are adjusted from those in force as showing them always adjusted them (IntervalleOeffnen).
TAufgabenwahl AufgabenwahlAusDatei(const TAufgabenEinstellungen& block, std::int32_t dateiversion,
                                   const TAufgabenwahl& bisher);

// Block B of a worksheet file for these settings, every group filled in. The free number range
// and the lowest division result are written as the values in force.
TAufgabenEinstellungen DateiAusAufgabenwahl(const TAufgabenwahl& wahl);

// Whether a worksheet file's block B chooses "other:" with a text that is no whole number:
// such a file is refused, since no number range would follow from it.
bool ZahlenraumUnlesbar(const TAufgabenEinstellungen& block);

// The value of a whole decimal number as the free number range takes it: blanks before it and
// a sign allowed, nothing else; nothing when the text is not such a number or leaves 32 bits.
std::optional<std::int32_t> GanzeZahl(std::string_view text);
