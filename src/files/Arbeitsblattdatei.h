// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LadenSpeichern.h"
#include "UGSAufgabe.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everything a worksheet file holds, block by block, under the names of the controls and
// fields it belongs to. Arrays are 1-based like the controls they mirror (index 0 unused).
// Groups that older files lack are std::optional and stay empty when a file does not hold
// them; the window that applies the record decides what an absent group means.

// Groups of block B that older files lack.
struct TPlusArten { // order of operand kinds
    bool RBZEplusE = false, RBEplusZE = false, RBPlusArtenbeide = false;
    bool operator==(const TPlusArten&) const = default;
};

struct TQuadrataufgaben {
    bool CBQuadrataufgaben = false;
    std::int32_t QuadrataufgabenBis = 10;
    bool operator==(const TQuadrataufgaben&) const = default;
};

struct TMinimalwert {
    bool CBMinimalWert = false;
    std::int32_t Minimalwert = 0;
    bool CBKeine10HochN = false;
    bool operator==(const TMinimalwert&) const = default;
};

struct TErgaenzen { // complementing the next ten and hundred
    bool CBErgZehner = false, CBErgHunderter = false;
    bool operator==(const TErgaenzen&) const = default;
};

struct TFaktorIntervalle { // radio button and up-down positions
    bool RBFaktorenInnerhalbVonIntervallen = false;
    std::int32_t UDIntFaktor1Von = 0, UDIntFaktor1Bis = 0, UDIntFaktor2Von = 0, UdIntFaktor2Bis = 0;
    bool operator==(const TFaktorIntervalle&) const = default;
};

// Block B: the problem-type settings.
// The check boxes of block B1 that stand alone (no mirror in another tab): each is one
// setting, stored as the box shows it. The settings value of the problem types holds the same
// fields, so file and value share them.
struct TEinzelkaesten {
    bool CBNullKommtVor = false, CBSchwereEinmaleinshaeufiger = false,
         CBDivSchwerehaeufiger = false, CBEmalZ = false, CBZEmalZ = false,
         CBNullkommtvorMultDiv = false, CBMalUA = false, CBGeteiltUA = false,
         CBPlatzhalterOp1 = false, CBPlatzhalterOp2 = false, CBPlatzhalterErg = false,
         CBMultkzmalkz = false, CBMultkzmalgz = false, CBMultgzmalgz = false,
         CBDivkzdurchkz = false, CBDivgzdurchkz = false, CBDivgzdurchgz = false;
    bool operator==(const TEinzelkaesten&) const = default;
};

struct TAufgabenEinstellungen : TEinzelkaesten {
    // B1: check boxes, those of mirrored pairs here, the others in TEinzelkaesten.
    bool CBPluskommtvor = false, CBMinuskommtvor = false, CBMalkommtvor = false,
         CBGeteiltkommtvor = false, CBPlatzhalterkommenvormultdiv = false,
         CBPlatzhaleraddsub = false, CBPlatzhalterMultDiv = false, CBPluskv = false,
         CBMinuskv = false, CBGeteiltkv = false, CBMalkv = false;
    // B2: radio buttons, true for the selected one of its group.
    bool RBZRbis10 = false, RBZRbis20 = false, RBZRbis100 = false, RBZRbis1000 = false,
         RBZRbis10000 = false, RBZRbis100000 = false, RBZRbis1000000 = false,
         RBManuelleEingabe = false, RBOhneZU = false, RBMitZU = false, RBImmerZU = false,
         RBAlleRechenarten = false, RBNichtAlle = false, RBOhneHU = false, RBMitHU = false,
         RBImmerHU = false, RBEinmaleins = false, RBSchriftlich = false,
         RBBesondereProdukte = false, RBEinmaleinsdiv = false, RBSchriftlichdiv = false,
         RBRestnie = false, RBRestJa = false, RBRestimmer = false, RBPlusMinusohneNegative = false,
         RBPlusMinusmitNegative = false, RBPlusMinusNegativeImmer = false,
         RBMalGeteiltNegativeNie = false, RBMalGeteiltNegativeja = false,
         RBMalGeteiltNegativeImmer = false;
    std::array<std::int32_t, 17> UDStellenIntervall{}; // B3: positions [1..16]
    std::array<bool, 21> CBMalReihe{};                 // B4: [1..20]
    std::array<bool, 21> CBGeteiltReihe{};             // B5: [1..20]
    // B6: [i][k] for 1 <= k <= i <= 7.
    std::array<std::array<bool, 8>, 8> CBOperandenkombination{};
    std::string EZahlenraumbis; // B7: edit texts
    std::string EMinErgDivision;

    std::optional<bool> CBNurFolgendeOperanden; // B8
    // B9: [operand 1..2][1 "may include", 2 "has to include"][place 1 ones .. 7 millions].
    using TStellenwerte = std::array<std::array<std::array<bool, 8>, 3>, 3>;
    std::optional<TStellenwerte> CBStellenwert;
    std::optional<TPlusArten> PlusArten;               // B10
    std::optional<bool> CBPositiveZahlenKlammernMG;    // B11
    std::optional<std::int32_t> RGPlatzhalterart;      // B12: item index
    std::optional<TQuadrataufgaben> Quadrataufgaben;   // B13
    std::optional<TMinimalwert> Minimalwert;           // B14
    std::optional<TErgaenzen> Ergaenzen;               // B15
    std::optional<TFaktorIntervalle> FaktorIntervalle; // B16

    bool operator==(const TAufgabenEinstellungen&) const = default;
};

// Block C: the lines of the heading dialog's two memos.
struct TUeberschriftTexte {
    std::vector<std::string> MUeberschrift;
    std::vector<std::string> MArbeitsanweisung;
    bool operator==(const TUeberschriftTexte&) const = default;
};

// Groups of block D that older files lack.
struct TLoesungsanordnung {
    bool CBLoesungenDurcheinander = false, CBVertikalNummerieren = false;
    bool operator==(const TLoesungsanordnung&) const = default;
};

struct TAusrichtung {
    bool RBRechtsbuendig = false; // false: RBZentriert is selected
    bool CBRechenkaestchen = false;
    bool operator==(const TAusrichtung&) const = default;
};

struct TLeereZiffern { // empty digits
    bool CBGespensterAufgaben = false, CBX = false, CBFragezeichen = false;
    bool operator==(const TLeereZiffern&) const = default;
};

// The lengths and switches every layout of block D holds (D2 to D7). The page-settings value
// is made of this and the groups above, so a file and the value share each field.
struct TSeitenschalter {
    // D2: centimetres [1..9]: left, right, top, bottom margin, column spacing, box width, box
    // height, row spacing, distance between number and problem.
    std::array<double, 10> RandWerte{};
    bool CBLoesungen = false;      // D3
    bool RBGenauFestlegen = false; // false: RBSeiteFuellen is selected
    std::int32_t UDSpalten = 0;    // D4: positions
    std::int32_t UDZeilen = 0;
    bool CBNummerierung = false, CBTrennlinien = false, NummerierungMitZiffern = false; // D5
    std::string ZeichenNachNummer;                                                      // D6
    bool CBNurRechnung = false, CBQuersumme = false, CBLoesungaufPlatzhalter = false;   // D7
    bool operator==(const TSeitenschalter&) const = default;
};

// Block D: the main window's fonts, lengths and switches.
struct THauptfensterEinstellungen : TSeitenschalter {
    // D1: [1] problems, [2] results, [3] heading, [4] numbering, [5] text below the heading.
    // Groesse is the nominal size the page lays the font out with.
    std::array<TSchrift, 6> Schriften{};
    std::optional<bool> CBSchriftlich;                   // D8
    std::optional<TLoesungsanordnung> Loesungsanordnung; // D9
    std::optional<TAusrichtung> Ausrichtung;             // D10
    std::optional<TLeereZiffern> LeereZiffern;           // D11

    bool operator==(const THauptfensterEinstellungen&) const = default;
};

// Where reading the page's rows stopped before the last row the file announces.
struct TSeitenabbruch {
    std::size_t Zeile = 0; // 0-based row in which reading stopped
    // True when the file ends there (it was cut short): Zeilen then also holds the complete
    // problems of that row, if any. False when the file holds something there that is no part
    // of a row: Zeilen ends before that row.
    bool Dateiende = false;
    std::size_t DateiZeile = 0, DateiSpalte = 0; // where in the file, 1-based
    TMeldung Beschreibung;                       // what was wrong, as TDateiFehler says it
    bool operator==(const TSeitenabbruch&) const = default;
};

// Block E: the page's rows of problems, every stored one (also those the layout does not show).
struct TSeitenInhalt {
    std::vector<std::vector<TGSAufgabe>> Zeilen;
    // False when the file predates digit maps: Ziffernwahl was not read and is all zero.
    bool MitZiffernwahl = true;
    // Rows are read one by one: a file cut or damaged in a row still gives the rows before it,
    // and the reader of the record decides whether its layout needs the rest.
    std::optional<TSeitenabbruch> Abbruch;
    bool operator==(const TSeitenInhalt&) const = default;
};

// One group of problems of a worksheet of several. The groups follow block E, where a reader
// that stops with the rows its layout uses never looks.
struct TGruppeDatei {
    std::string Beschriftung;      // caption line; empty: none
    std::int32_t Zeilen = 0;       // rows; 0: the rest of the page
    std::int32_t Seitenzeilen = 0; // rows of block E that are the group's (the last: the rest)
    TAufgabenEinstellungen Einstellungen; // the first group's are block B and not stored here
    bool operator==(const TGruppeDatei&) const = default;
};

// The most groups a worksheet holds and the longest caption a file may store, in bytes.
inline constexpr std::int32_t HoechsteGruppen = 20;
inline constexpr std::int32_t HoechsteBeschriftung = 400;
// The most rows a group asks for: those a preferred count may have.
inline constexpr std::int32_t HoechsteGruppenzeilen = 100;

struct TArbeitsblattDatei {
    std::string Kopf;               // header as read; the writer always writes its own
    std::int32_t Dateiversion = 11; // rank of the layout, 0 ("Ziffernkorb 2.0") to 11 (newest)
    TAufgabenEinstellungen Einstellungen;
    TUeberschriftTexte Texte;
    THauptfensterEinstellungen Hauptfenster;
    TSeitenInhalt Seite;
    // Empty for a worksheet of one plain group (no caption, the whole page): no extension.
    std::vector<TGruppeDatei> Gruppen;

    bool operator==(const TArbeitsblattDatei&) const = default;
};

// The header this version writes.
inline constexpr std::string_view Dateikopf = "Ziffernkorb 3.2";

// The layout rank of a header: 0 to 10 for "Ziffernkorb 2.0" to "Ziffernkorb 3.0" (exact
// comparison), 11 for any other text.
std::int32_t DateiversionAusKopf(std::string_view kopf);

// Either a record or the error that stopped reading it.
struct TLeseErgebnis {
    std::optional<TArbeitsblattDatei> Datei;
    std::optional<TDateiFehler> Fehler;
};

// Reads a whole worksheet file: exactly the groups its header's rank holds. A malformed file
// gives an error and no record, except where it goes wrong within the page's rows: then the
// record holds the rows before that place and says where reading stopped (Seite.Abbruch).
TLeseErgebnis parse(std::string_view bytes);

// The bytes of the newest layout for a record. Absent groups are written with their
// defaults. Throws std::domain_error for a length that is not a finite number.
std::string serialize(const TArbeitsblattDatei& datei);
