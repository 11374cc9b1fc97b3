// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of the batch modes, read without Qt so that any bytes can be fed to it.

#include "Meldung.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a batch run is asked to do.
struct TBefehl {
    enum TModus { Pdf, Png, Aufgaben, Speichern, Hilfe, Version, Vorlagenliste };
    TModus Modus = Hilfe;
    std::string Ausgabe;                // the PDF, PNG or worksheet file to write; "-": stdout
    std::optional<std::string> Datei;   // the worksheet ("-": stdin); none: the defaults
    std::optional<std::string> Vorlage; // a ready-made worksheet by name, instead of Datei
    int Blaetter = 1;                   // different problem sheets
    int Exemplare = 1;                  // copies of each
    bool Blattnummern = false;
    bool Loesungsblaetter = false;
    int Zoom = 100;   // percent, for the image
    bool Neu = false; // a new problem set instead of the stored problems
    std::optional<std::uint64_t> Startwert;
    std::optional<std::string> Papier; // a paper name; none: the locale's paper
    bool Quer = false;                 // the paper turned sideways (landscape)
};

// A usage error: Fehler is one sentence naming the argument that was wrong.
struct TBefehlErgebnis {
    std::optional<TBefehl> Befehl;
    TMeldung Fehler;
};

// The largest count of sheets or copies one run prints.
inline constexpr int HoechsteAnzahl = 9999;

// Reads the arguments after the program's name, as bytes. Options take their value as the
// next argument or after "=" ("--zoom=200") and may stand before or after FILE; "--" ends
// the options; "-" alone is a name (standard input or output). Exactly one mode (--pdf,
// --png, --problems, --save, --help or -h, --version or -V); --help and --version stand
// alone; options of another mode are errors, as are repeated options and a second FILE.
TBefehlErgebnis BefehlLesen(const std::vector<std::string>& argumente);

// True when the arguments ask for a batch run rather than the window: any argument before a
// "--" is an option (starts with "-" and is not "-" alone).
bool IstStapelaufruf(const std::vector<std::string>& argumente);

// The usage error for a paper name that names no paper.
TMeldung PapierUnbekannt(const std::string& name);

// The text --help prints.
std::string Hilfetext();
