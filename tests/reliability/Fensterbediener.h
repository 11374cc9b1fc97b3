// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <random>

class TFUeberschrift;
class TMainForm;
class TZeichnen;
class TZufallsbediener;

#include <memory>

// Plays a user of all the program's windows: the settings window (through TZufallsbediener),
// the main window's switches, counts, lengths and fonts, the heading dialog (typing and
// pasting any text, control characters and over-long texts included) and the numbering
// dialog. Every state it reaches is one a user can reach. It takes over the main window's
// font dialog and modal dialogs.
class TFensterbediener {
public:
    TFensterbediener(TZeichnen& z, TMainForm& f, TFUeberschrift& u, std::uint64_t startwert);
    ~TFensterbediener();

    // One thing a user might do next.
    void Handeln();

    // A text as a user may paste it: words, umlauts, the file format's own brackets and
    // backslash, signs beyond Windows-1252, control characters; now and then a very long one.
    QString ZufallsText();

private:
    int Zahl(int n); // uniform 0 .. n - 1
    void Klicken();
    void Schrift();
    void Laenge();
    void Anzahl();
    void Text();
    void Nummerierung();

    TZeichnen& z_;
    TMainForm& f_;
    TFUeberschrift& u_;
    std::mt19937_64 zufall_;
    std::unique_ptr<TZufallsbediener> einstellungen_;
};
