#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// A print server of the test's own: cupsd with its own configuration folder, spool and port,
// whose queues write into nowhere and keep every job's document in the spool.
class TDruckserver {
public:
    // Starts cupsd and waits until it answers; Fehler tells why it did not.
    TDruckserver();
    // Stops cupsd.
    ~TDruckserver();
    TDruckserver(const TDruckserver&) = delete;
    TDruckserver& operator=(const TDruckserver&) = delete;

    bool Laeuft() const { return fehler_.isEmpty(); }
    const QString& Fehler() const { return fehler_; }
    // "127.0.0.1:port", for CUPS_SERVER.
    QString Adresse() const;

    // Adds a raw queue whose default paper is the PWG name papier ("na_letter_8.5x11in").
    void Warteschlange(const QString& name, const QString& papier, bool standard = false);
    // Lets the queue refuse every job, as cupsreject does.
    void Ablehnen(const QString& name);

    // One job the server holds, finished or not.
    struct TAuftrag {
        int Nummer = 0;
        QString Name;
        QString Datei; // the document as the server received it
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
