#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QTemporaryFile;

// Where a print run goes. A printer set to PDF output writes into a temporary file beside the
// file it names, which is replaced only when the run is complete: a cancelled or failed run
// leaves no half-written file behind. Other printers print as they are.
class TDruckziel {
public:
    // Throws std::runtime_error naming the file when no file is named or its folder cannot
    // take one.
    explicit TDruckziel(QPrinter& drucker);
    // Gives the printer its file name back; a temporary file not taken over is removed.
    ~TDruckziel();
    TDruckziel(const TDruckziel&) = delete;
    TDruckziel& operator=(const TDruckziel&) = delete;

    // Makes the finished temporary file the named one. Throws std::runtime_error naming the
    // file when it cannot.
    void Uebernehmen();
    // Whether the run writes a PDF file.
    bool IstDatei() const { return !datei_.isEmpty(); }
    // What the run goes to, for messages: the file "..." or the printer "...".
    QString Bezeichnung() const;

private:
    QPrinter& drucker_;
    QString datei_;
    std::unique_ptr<QTemporaryFile> zwischen_;
};
