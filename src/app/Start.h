// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Schirmplatz.h"

#include <QObject>
#include <QStringList>

#include <memory>

class TArbeitsblatt;
class TFEditAufgabe;
class TFInfo;
class TFNummerierung;
class TFSplash;
class TFUeberschrift;
class TMainForm;
class TZeichnen;

// How the program starts.
struct TStartArt {
    // Register the worksheet file type with the desktop (the window program does, a batch
    // run and most tests do not).
    bool Registrieren = true;
    // Show the splash on the first showing and open the start-up worksheet at its first tick.
    bool MitSplash = true;
};

// The program's windows, created hidden in the start-up order and freed so that no page
// outlives the generator it draws from.
class TProgramm : public QObject {
    Q_OBJECT
public:
    // Creates, in this order: the worksheet, the main window (then the file type is
    // registered), the settings window (which checks the worksheet's settings once), the About
    // box, the splash (its timer starts now), the heading, numbering and edit-one-problem
    // dialogs; places the main window in the middle of its screen, and has every window fit
    // its screen as it is shown. argumente are the command-line arguments after the program's name;
    // the splash's first tick opens the start-up worksheet from them.
    explicit TProgramm(const QStringList& argumente, const TStartArt& art = {});
    ~TProgramm() override;

    // The splash's first tick: opens the start-up worksheet.
    void Oeffnen();

    std::unique_ptr<TArbeitsblatt> Dokument;
    std::unique_ptr<TZeichnen> Zeichnen;
    std::unique_ptr<TMainForm> Hauptformular;
    TFInfo* Info = nullptr;
    TFSplash* Splash = nullptr; // null without a splash
    TFUeberschrift* Ueberschrift = nullptr;
    TFNummerierung* Nummerierung = nullptr;
    TFEditAufgabe* EditAufgabe = nullptr;

protected:
    // Sees the main window's first showing before the window does its own first work.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList argumente_;
    bool ersteAnzeige_ = true;
    TSchirmwache schirmwache_;
};

// The application's names and icon, which every window takes.
void AnwendungEinrichten();

// The program: sets the application's names, creates the windows, shows the main window and
// runs until it is closed. Returns the exit code.
int ProgrammAusfuehren(const QStringList& argumente);
