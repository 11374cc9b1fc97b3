// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aufgabenwahl.h"

#include <array>
#include <string>
#include <vector>

// Which controls of the settings window are usable. A group's flag covers every control inside
// the group (its buttons, boxes, edits, up-downs and labels); controls not named here are
// always usable.
struct TAktivierung {
    bool GBZehneruebergang = true;
    bool GBHunderteruebergang = true;
    bool Reihenfolge = true;             // RBZEplusE, RBEplusZE, RBPlusArtenbeide
    bool Operandenwahl = true;           // RBAlleRechenarten, RBNichtAlle
    std::array<bool, 8> BOperandenart{}; // header buttons of kind i, column and row alike
    std::array<std::array<bool, 8>, 8> CBOperandenkombination{}; // [i][k], k <= i
    TAufgabenEinstellungen::TStellenwerte CBStellenwert{};
    bool EZahlenraumbis = true;
    bool GBMultWelcheEinmalEins = true;
    bool EQuadrataufgabenBis = true; // with LBis
    bool GBBesondereProdukte = true;
    bool MalSchriftlich = true; // GBZahlenraumFaktor1, GBZahlenraumFaktor2
    bool GBIntervalle = true;
    bool GBDivWelcheEinmaleins = true;
    bool GeteiltSchriftlich = true; // GBDividendZahlenraum, GBDivisorZahlenraum
    bool EMinimalwert = true;

    bool operator==(const TAktivierung&) const = default;
};

// A message for the user: a title and a text, both in English, to be translated where shown
// (context "TMainForm").
struct THinweis {
    std::string Titel;
    std::string Text;
    bool operator==(const THinweis&) const = default;
};

// What the consistency check makes of a settings value.
struct TLogikErgebnis {
    TAufgabenwahl Wahl; // the settings, made consistent
    TAktivierung Aktiv; // which controls are usable
    // The parenthesis boxes are shown only while negative numbers can occur for their
    // operators.
    bool CBPositiveZahlenKlammernPMSichtbar = false;
    bool CBPositiveZahlenKlammernMGSichtbar = false;
    // The page puts every operand in parentheses with its sign.
    bool PlusKlammern = false;
    std::vector<THinweis> Hinweise; // warnings to show, in order
};

// The page's "written form" layout and the settings before a change, for the warning that
// the written form suits addition and subtraction only.
struct TUmfeld {
    const TAufgabenwahl* vorher = nullptr; // nothing: no change to warn about
    bool schriftlichesLayout = false;
};

// Makes the settings consistent ("has to include" a place value implies "may include" it) and
// works out which controls are usable and shown. With an umfeld, switching multiplication or
// division on while the page uses the written form gives a warning, one for each.
TLogikErgebnis LogikCheck(const TAufgabenwahl& wahl, const TUmfeld& umfeld = {});

// Whether the count-over-ten and count-over-hundred choices are usable for these settings.
bool ZehneruebergangNutzbar(const TAufgabenwahl& wahl);
bool HunderteruebergangNutzbar(const TAufgabenwahl& wahl);

// Which pairs of operand kinds [first][second] the carry choices leave possible.
std::array<std::array<bool, 8>, 8> OperandenkombinationErlaubt(const TAufgabenwahl& wahl);

// Whether the operand-kind matrix is in use: "only this combination" without place values.
bool KombinationGewaehlt(const TAufgabenwahl& wahl);

// The warning shown when the written form meets multiplication or division.
THinweis SchriftlichWarnung();
