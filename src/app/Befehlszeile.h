#pragma once

// The command line of the batch modes, read without Qt so that any bytes can be fed to it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a batch run is asked to do.
struct TBefehl {
    enum TModus { Pdf, Png, Aufgaben, Hilfe, Version };
    TModus Modus = Hilfe;
    std::string Ausgabe;              // the PDF or PNG file to write
    std::optional<std::string> Datei; // the worksheet; none: the default settings
    int Blaetter = 1;                 // different problem sheets
    int Exemplare = 1;                // copies of each
    bool Blattnummern = false;
    bool Loesungsblaetter = false;
    int Zoom = 100;   // percent, for the image
    bool Neu = false; // a new problem set instead of the stored problems
    std::optional<std::uint64_t> Startwert;
};

// A usage error: Fehler is one sentence naming the argument that was wrong.
struct TBefehlErgebnis {
    std::optional<TBefehl> Befehl;
    std::string Fehler;
};

// The largest count of sheets or copies one run prints.
inline constexpr int HoechsteAnzahl = 9999;

// Reads the arguments after the program's name. Options take their value as the next
// argument or after "=" ("--zoom=200"); "--" ends the options. Exactly one mode (--pdf,
// --png, --problems, --help, --version); --help and --version stand alone; options of
// another mode are errors, as are repeated options and a second FILE.
TBefehlErgebnis BefehlLesen(const std::vector<std::string>& argumente);

// True when the arguments ask for a batch run rather than the window: the first starts "--".
bool IstStapelaufruf(const std::vector<std::string>& argumente);

// The text --help prints.
std::string Hilfetext();
