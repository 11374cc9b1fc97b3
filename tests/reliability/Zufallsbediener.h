// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

class QAbstractButton;
class QLineEdit;
class TMainForm;
class TGSAufgabengenerator;

#include "Arbeitsblatt.h"

// Plays a user of the settings window: clicks what is enabled and shown, types into the
// numeric edits and steps the up-downs, so every state it reaches is one a user can reach.
class TZufallsbediener {
public:
    TZufallsbediener(TMainForm& fenster, std::uint64_t startwert);

    // One thing a user might do next.
    void Handeln();

private:
    int Zahl(int n); // uniform 0 .. n - 1
    QString ZufallsText();
    void Klicken();
    void Tippen(QLineEdit* edit, const QString& text);
    void EtwasTippen();
    void AndererBereich();
    void FaktorSchritt();
    void StellenVerschieben();

    TMainForm& f_;
    std::mt19937_64 zufall_;
    std::vector<QAbstractButton*> knoepfe_;
    std::vector<QLineEdit*> zahlenfelder_;
};

// Stands in for the main window on a walk: at each state it takes the worksheet's checked
// settings, the parentheses and placeholder line its page has, and makes of "New set of
// problems" whatever the walk wants (NeueMenge).
class TWeghauptfenster {
public:
    virtual ~TWeghauptfenster() = default;
    void Zustand(TArbeitsblatt& dokument) {
        plusKlammern_ = dokument.Seitenwahl().PlusKlammern;
        platzhalterart_ = dokument.Seitenwahl().Platzhalterart;
        NeueMenge(dokument.Generator);
    }

protected:
    virtual void NeueMenge(TGSAufgabengenerator& generator) = 0;
    bool plusKlammern_ = false;
    TPlatzhalterlinie platzhalterart_ = TPlatzhalterlinie::einfach;
};

// Walks the settings window through anzahl random states a user can reach, starting again from
// the window's defaults every 40 states (long walks drift) with 1 to 12 actions between two
// states. At each state the main window counts as shown while the check runs, so the check
// hands the settings over and makes a new set and page; vorPruefung(n) runs just before.
// Seeds the program's random source with startwert; the caller frees it.
void Einstellungsweg(TWeghauptfenster& hauptfenster, std::uint64_t startwert, std::int64_t anzahl,
                     const std::function<void(std::int64_t)>& vorPruefung);
