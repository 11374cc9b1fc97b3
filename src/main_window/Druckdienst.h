// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

// The print server's side of printing: which printers there are, their paper, and sending a
// finished PDF as a job. Every call talks to the server on its own connection with a time
// limit, so none can hang; each may run on any thread.

// What the server told the search about one printer (its destination and what it supports),
// kept for sending to it. Defined where libcups is used.
struct TDruckerangaben;
// Where a job that was sent lives on the server. Defined where libcups is used.
struct TAuftragsort;

// What the print server said about its printers.
struct TDruckerliste {
    // The server answered within the time limit (also when it runs no printer).
    bool Beantwortet = false;
    // Why there is no printer to print on, a sentence; empty when there is one.
    QString Grund;
    QStringList Namen;
    QString Standard; // the server's default printer, empty when it has none
    // The printer the program prints on: the one asked for while it exists, else the default,
    // else the first; empty when there is none.
    QString Ziel;
    // The default paper of Ziel with the margins it cannot print on, when the server tells.
    std::optional<QPageLayout> Papier;
    // What the server told about Ziel; empty when it told nothing.
    std::shared_ptr<const TDruckerangaben> Angaben;
};

// Asks the print server (CUPS_SERVER or the system's) for its printers and the default paper
// of the one to print on. Gives up after grenze.
TDruckerliste DruckerSuchen(const QString& wunsch, std::chrono::milliseconds grenze);

// The list of a search that was given up after grenze.
TDruckerliste Zeitueberschreitung(std::chrono::milliseconds grenze);

// A finished PDF file to be printed.
struct TDruckauftrag {
    QString Drucker;
    QString Name; // the job's name in the queue
    QString Datei;
    QString Papier; // the paper's name for the printer (e.g. "A4"), may be empty
    // What a search told about the printer; asked anew when empty or of another printer.
    std::shared_ptr<const TDruckerangaben> Angaben = {};
};

// What became of a job.
struct TAuftragsergebnis {
    bool Gesendet = false;      // the printer took the whole job, and said so
    QString Grund;              // unless Gesendet: why, a clause the message ends with a stop
    bool Zurueckgezogen = true; // unless Gesendet: nothing of the job will be printed
    int Nummer = 0;             // the job's number on the server; 0 when none was made
    QString Adresse;            // the printer's address on the server, when known
    std::shared_ptr<const TAuftragsort> Ort; // of a job that was sent
};

// Sends the job. It is dropped (and withdrawn from the queue) when abbrechen is set or the
// server stays silent for longer than stille; fortschritt, when given, is told the bytes sent.
// Only a job that the server confirmed in full counts as sent. A job that failed is withdrawn;
// where the server does not answer that now, it is withdrawn in the background once the
// server answers again (for a few minutes).
TAuftragsergebnis AuftragSenden(const TDruckauftrag& auftrag, const std::atomic<bool>& abbrechen,
                                std::chrono::milliseconds stille,
                                const std::function<void(qint64 gesendet)>& fortschritt = {});

// Follows a job that was sent for up to dauer, on a thread of its own, and tells melden (on
// that thread) once, a sentence, when the printer stops it for a reason the user can act on:
// out of paper, a paper jam, no toner, a cover open, switched off or stopped (with the reason
// it gives), or the job given up or cancelled by the printer. Ends early when the job is done.
void AuftragVerfolgen(const QString& drucker, const TAuftragsergebnis& ergebnis,
                      std::chrono::milliseconds dauer, std::function<void(const QString&)> melden);
// The same for the window: the sentence is shown once over fenster in a box that blocks
// nothing (named "Druckerhinweis").
void AuftragImFensterVerfolgen(QWidget* fenster, const QString& drucker,
                               const TAuftragsergebnis& ergebnis);

// The sentence telling that a job failed: the printer, the reason, and what became of the job
// ("Nothing was printed." when it was withdrawn).
QString Auftragsmeldung(const QString& drucker, const TAuftragsergebnis& ergebnis);

// A user name and password a print server asked for.
struct TAnmeldung {
    QString Benutzer;
    QString Passwort;
};
// Asks the user for them when a print server wants them (server "host:port", the user name to
// propose); none for Cancel. Called on the thread that talks to the server.
using TAnmeldungsfrage =
    std::function<std::optional<TAnmeldung>(const QString& server, const QString& benutzer)>;
// How sending a job answers a server that asks for a password. Unset (the batch, tests): none
// is given, at once. What the user gives is kept for the server while the program runs (never
// stored), used by every later call, and asked again when the server refuses it; the time the
// user takes does not count against a call's limit. Searches and withdrawals never ask.
void AnmeldungFragen(TAnmeldungsfrage frage);
// The question in a dialog of ours over fenster, shown with zeigen on the window's thread,
// whatever thread asks; none once the window is gone.
TAnmeldungsfrage AnmeldungImFenster(QWidget* fenster, std::function<int(QDialog&)> zeigen);
