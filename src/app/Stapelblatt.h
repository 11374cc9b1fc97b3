#pragma once

// A worksheet worked on without any window: the problem-type and page settings as values, the
// generator, and the page on a sheet that measures on the paper it will be printed on. The
// batch modes run file -> settings -> check -> transfer -> generator -> page -> painter
// through it; it creates no widget.

#include "Arbeitsblattdatei.h"
#include "Aufgabenwahl.h"
#include "Seitenwahl.h"
#include "UBlatt.h"
#include "UGSAufgabe.h"
#include "USeite.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>

class QPdfWriter;

class TStapelblatt {
public:
    // The built-in settings, checked and handed to the generator, and a first page drawn from
    // them, as the window's start does (so a seed gives the same numbers as there); the sheet
    // measures on papier from the first page on.
    explicit TStapelblatt(const QPageSize& papier);
    ~TStapelblatt();
    TStapelblatt(const TStapelblatt&) = delete;
    TStapelblatt& operator=(const TStapelblatt&) = delete;

    TBlatt Blatt;
    TGSAufgabengenerator Generator;
    TAufgabenwahl Aufgaben;
    TSeitenwahl Seitenwahl;
    std::unique_ptr<TSeite> Seite;
    // The page layout a print run prints on: the paper with the margins of the device the
    // sheet measures on.
    QPageLayout Papier;

    // Makes the problem-type settings consistent and hands them to the generator; the page
    // settings that follow them come along.
    void Pruefen();
    // A new problem set on a new page, laid out.
    void NeueAufgaben();
    // The page laid out again with the settings in force, keeping its problems.
    void Neuanordnen();
    // Applies a worksheet read from a file: settings, heading texts, fonts, lengths, switches
    // and the stored problems; places the file does not fill get new problems. The record
    // must have passed the checks of ArbeitsblattFehler.
    void Oeffnen(const TArbeitsblattDatei& datei);
    // The worksheet as a file stores it: every setting and every problem the page holds.
    TArbeitsblattDatei Datei() const;
    // From now on the sheet measures on a writer of the resolution every print run uses, as
    // a print run's own device is; the page is laid out again on it.
    void Druckbereit();

private:
    std::unique_ptr<class QBuffer> puffer_; // what the measuring writer writes, never read
    std::unique_ptr<QPdfWriter> messgeraet_;
};
