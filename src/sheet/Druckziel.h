// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QString>

#include <memory>
#include <string>

class QIODevice;
class QPdfWriter;
class TAusgabe;

// The printer and paper the page is laid out and printed on.
struct TDruckerwahl {
    QString Drucker; // empty: there is no printer, the pages go into a PDF file
    QString Datei;   // the PDF file chosen in the printer settings instead of a printer
    QPageLayout Papier;
    bool VonHand = false; // chosen in the printer settings, not the printer's own default
    QString Grund;        // why there is no printer, a sentence; may be empty
};

// Where the pages of one print run go. They are drawn on Geraet(), a PDF writer on the run's
// paper. A file is replaced only once the run is complete and written to the disk; for a
// printer the pages wait in a temporary file until the run is complete and are then sent as
// one job. A run given up before Abschliessen leaves no trace: no file and no job.
class TDruckziel {
public:
    // Throws std::runtime_error naming the file when it cannot be opened for writing.
    static std::unique_ptr<TDruckziel> InDatei(const QString& datei, const QPageLayout& papier,
                                               const QString& titel);
    // The same for the file at pfad, taken as bytes ("-" is standard output, written as it
    // comes); anzeige names it in messages.
    static std::unique_ptr<TDruckziel> InAusgabe(const std::string& pfad, const QString& anzeige,
                                                 const QPageLayout& papier, const QString& titel);
    // Throws std::runtime_error when no temporary file can be made for the pages.
    static std::unique_ptr<TDruckziel> AufDrucker(const QString& drucker, const QPageLayout& papier,
                                                  const QString& titel);
    ~TDruckziel();
    TDruckziel(const TDruckziel&) = delete;
    TDruckziel& operator=(const TDruckziel&) = delete;

    QPdfWriter& Geraet() { return *geraet_; }
    // Call once drawing has ended. A file: written to the disk and put in place of the old
    // one. A printer: the pages are complete in Zwischendatei(). Throws std::runtime_error
    // naming the file when something could not be written.
    void Abschliessen();
    bool IstDatei() const { return drucker_.isEmpty(); }
    const QString& Drucker() const { return drucker_; }
    // The temporary file that holds a printer's pages.
    QString Zwischendatei() const;
    // What the run goes to, for messages: the file "..." or the printer "...".
    QString Bezeichnung() const;

private:
    TDruckziel(QString datei, QString drucker, std::unique_ptr<QIODevice> ausgabe,
               const QPageLayout& papier, const QString& titel);

    QString datei_;
    QString drucker_;
    std::unique_ptr<TAusgabe> datei_ausgabe_; // a file's writer; empty for a printer
    std::unique_ptr<QIODevice> ausgabe_;
    std::unique_ptr<QPdfWriter> geraet_;
};

// A PDF writer on papier at the resolution every run prints at, for measuring and drawing.
std::unique_ptr<QPdfWriter> PdfGeraet(class QIODevice* ausgabe, const QPageLayout& papier);
