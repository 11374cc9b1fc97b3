// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arbeitsblattdatei.h"
#include "Uebersetzbar.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One page font as the main window holds it: what a worksheet file stores of it, and, for a
// face chosen in the font dialog, the toolkit's own description of it.
struct TSeitenschrift {
    TSchrift Schrift; // Groesse is the nominal size the page lays out and draws with
    // Empty for a font given by name and style alone (the defaults, and every font a file
    // gives); the dialog's choice can name more (a weight, a style name) than a file keeps.
    std::string Genau;
    bool operator==(const TSeitenschrift&) const = default;
};

// Every page setting of the main window: the heading and text-below lines, the five fonts, the
// nine lengths and every switch of its tabs, under the names of the controls that show them.
// The lengths and switches are the worksheet file's own fields (TSeitenschalter and the groups
// of block D). Default-constructed it is the window's built-in start state.
struct TSeitenwahl : TSeitenschalter, TLoesungsanordnung, TAusrichtung, TLeereZiffern {
    TSeitenwahl();

    std::vector<std::string> MUeberschrift;     // the heading, one page line each
    std::vector<std::string> MArbeitsanweisung; // the text below the heading
    // [1] problems, [2] results, [3] heading, [4] numbering, [5] text below the heading.
    std::array<TSeitenschrift, 6> Schriften = StandardSchriften();
    bool CBSchriftlich = false;
    std::string EQuersumme = "Quersumme";

    // Set from the problem-type settings, not stored with the page's block.
    bool PlusKlammern = false;
    TPlatzhalterlinie Platzhalterart = TPlatzhalterlinie::einfach;

    bool operator==(const TSeitenwahl&) const = default;

    static std::array<TSeitenschrift, 6> StandardSchriften();
};

// Lengths outside this range (cm) are never stored; the tolerance absorbs rounding.
inline constexpr double RandMinimum = -0.001;
inline constexpr double RandMaximum = 8.001;

// What each of the nine lengths is, by the Tag of its up-down (1..9), for messages.
inline constexpr const char* RandNamen[10] = {
    "",
    QT_TRANSLATE_NOOP("TZeichnen", "left margin"),
    QT_TRANSLATE_NOOP("TZeichnen", "right margin"),
    QT_TRANSLATE_NOOP("TZeichnen", "top margin"),
    QT_TRANSLATE_NOOP("TZeichnen", "bottom margin"),
    QT_TRANSLATE_NOOP("TZeichnen", "minimum column spacing"),
    QT_TRANSLATE_NOOP("TZeichnen", "box width"),
    QT_TRANSLATE_NOOP("TZeichnen", "box height"),
    QT_TRANSLATE_NOOP("TZeichnen", "minimum row spacing"),
    QT_TRANSLATE_NOOP("TZeichnen", "distance between number and problem")};

// True when wert may be stored as a length.
bool RandWertGueltig(double wert);

// The ranges of the preferred row and column counts.
struct TZaehlbereich {
    std::int32_t Min, Max;
};
inline constexpr TZaehlbereich ZeilenBereich{1, 100};
inline constexpr TZaehlbereich SpaltenBereich{1, 20};

// Which controls of the main window can be used, and which are shown, for a page setting.
struct TSeitenfreigaben {
    bool RBZentriert = true, RBRechtsbuendig = true;              // only without written form
    bool CBRechenkaestchen = false, CBGespensterAufgaben = false; // only with written form
    bool CBX = false, CBFragezeichen = false;                     // written form with empty digits
    bool Zeilen = false, Spalten = false;          // the preferred counts, with RBGenauFestlegen
    bool CBLoesungenDurcheinanderSichtbar = false; // shown with the results column
    bool operator==(const TSeitenfreigaben&) const = default;
};

TSeitenfreigaben Freigaben(const TSeitenwahl& w);

// The page settings of a worksheet file: its heading texts (block C) and main-window settings
// (block D). Groups that the file's layout lacks keep their values from bisher; the
// cross-sum caption and the settings that follow the problem types are not in a file and
// stay as in bisher too. Counts outside their range are brought into it, as the up-downs
// do.
TSeitenwahl SeitenwahlAusDatei(const TUeberschriftTexte& texte,
                               const THauptfensterEinstellungen& hauptfenster,
                               const TSeitenwahl& bisher);

// Blocks C and D as the newest layout writes them, every group present.
struct TSeitenbloecke {
    TUeberschriftTexte Texte;
    THauptfensterEinstellungen Hauptfenster;
};
TSeitenbloecke DateiAusSeitenwahl(const TSeitenwahl& w);
