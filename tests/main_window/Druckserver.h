// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A print server of the test's own: cupsd with its own configuration folder, spool and port,
// whose queues write into nowhere and keep every job's document in the spool.
class TDruckserver {
public:
    // Starts cupsd and waits until it answers; Fehler tells why it did not. zusatz is added to
    // its configuration (access rules of a queue's Location, say).
    explicit TDruckserver(const QString& zusatz = {});
    // Stops cupsd.
    ~TDruckserver();
    TDruckserver(const TDruckserver&) = delete;
    TDruckserver& operator=(const TDruckserver&) = delete;

    bool Laeuft() const { return fehler_.isEmpty(); }
    const QString& Fehler() const { return fehler_; }
    // "127.0.0.1:port", for CUPS_SERVER.
    QString Adresse() const;
    int Port() const { return port_; }

    // Adds a raw queue whose default paper is the PWG name papier ("na_letter_8.5x11in"),
    // printing on geraet (a printer's URI), by default into nowhere.
    void Warteschlange(const QString& name, const QString& papier, bool standard = false,
                       const QString& geraet = QStringLiteral("file:///dev/null"));
    // Lets the queue refuse every job, as cupsreject does, with the reason it gives.
    void Ablehnen(const QString& name, const QString& grund = {});
    // Cancels job nummer, as an administrator's cancel does.
    void Abbrechen(int nummer);
    // Makes the queue the server's default printer.
    void Standard(const QString& name);
    // Stops the queue, as cupsdisable does, with the reason it gives; jobs wait.
    void Deaktivieren(const QString& name, const QString& grund);
    // Stops cupsd where it is, as a server that hangs, and lets it run on.
    void Anhalten();
    void Fortsetzen();
    // The server's access log: one line per request, with its path and operation.
    QString Zugriffe() const;

    // One job the server holds, finished or not.
    struct TAuftrag {
        int Nummer = 0;
        QString Name;
        QString Datei;   // the document as the server received it
        int Zustand = 0; // job-state: 4 held, 7 cancelled, 9 completed, ...
    };
    std::vector<TAuftrag> Auftraege(const QString& warteschlange) const;

private:
    // Runs one of CUPS's command-line tools against this server; fails the test on an error.
    void Werkzeug(const QString& programm, QStringList argumente);

    QTemporaryDir ordner_;
    int port_ = 0;
    QProcess cupsd_;
    QString fehler_;
};

// Stands between the program and a print server and passes everything on, until one
// connection has carried more than schwelle bytes from the program: from then on that
// connection passes nothing either way, as a server that stopped answering halfway through a
// document; with nurAntworten it still passes the program's bytes on, and only the server's
// answers are lost. Runs on threads of its own, whatever the test's thread does.
class TVermittler {
public:
    TVermittler(int zielport, qint64 schwelle, bool nurAntworten = false);
    ~TVermittler();
    TVermittler(const TVermittler&) = delete;
    TVermittler& operator=(const TVermittler&) = delete;

    // "127.0.0.1:port", for CUPS_SERVER.
    QString Adresse() const;
    // Connections that went silent so far.
    int Verstummt() const { return verstummt_; }

private:
    void Annehmen();
    void Weiterreichen(int programm);

    int zielport_;
    qint64 schwelle_;
    bool nurAntworten_;
    int lauscher_ = -1;
    int port_ = 0;
    std::atomic<bool> ende_{false};
    std::atomic<int> verstummt_{0};
    std::mutex sperre_;
    std::vector<std::thread> verbindungen_;
    std::thread annahme_;
};

// A server that takes every request and answers it one byte at a time, never pausing long
// enough to count as silent and never finishing: a client that waits only for silence hangs.
class TTroepfler {
public:
    TTroepfler();
    ~TTroepfler();
    TTroepfler(const TTroepfler&) = delete;
    TTroepfler& operator=(const TTroepfler&) = delete;

    QString Adresse() const;
    // Requests taken so far.
    int Anfragen() const { return anfragen_; }

private:
    int lauscher_ = -1;
    int port_ = 0;
    std::atomic<bool> ende_{false};
    std::atomic<int> anfragen_{0};
    std::thread annahme_;
};

// Points the print clients of this process at adresse while it lives.
class TCupsServerSetzen {
public:
    explicit TCupsServerSetzen(const QString& adresse);
    ~TCupsServerSetzen();

private:
    QByteArray vorher_;
    bool hatte_;
};

// A free TCP port on the loopback address.
int FreierPort();
