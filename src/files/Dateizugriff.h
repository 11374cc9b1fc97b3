// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dateimeldungen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> DateiLesen(const std::string& pfad);

// The largest file opened as a worksheet. Real worksheets stay far below it; a larger file
// (or a device that never ends) is refused before it can fill the memory.
inline constexpr std::uintmax_t GroessteArbeitsblattdatei = 8u * 1024 * 1024;

// The content of a file, or no content and the reason.
struct TGelesen {
    std::optional<std::string> Inhalt;
    // Empty when the file cannot be opened or read (the caller stays silent then), else a
    // sentence that names the file and what is wrong with it.
    TMeldung Fehler;
};

// The whole content of a file of at most hoechstens bytes; a longer one gives an error
// without being read further than one byte past the limit.
TGelesen DateiLesenHoechstens(const std::string& pfad,
                              std::uintmax_t hoechstens = GroessteArbeitsblattdatei);

// An output written all or nothing. A regular file (or a new one) is written into an unnamed
// temporary file in its folder, flushed to the disk and only then linked into place, so a
// reader sees the old content or the whole new one and a killed run leaves nothing behind.
// A file that may not be written, or that nobody may write, is refused; a replaced file keeps
// its mode, and its owner and group where the user may set them.
// A symbolic link is written through to its target. What is not a regular file (a FIFO, a
// character device) and "-" (standard output) are written directly. Every write, the flush
// and the close are checked; the first failure is kept as a sentence that names the file.
class TAusgabe {
public:
    // art is the sentence every error is said in ("Could not write ...", "Could not save ...").
    explicit TAusgabe(std::string pfad,
                      const Dateimeldungen::TSchreibfehler& art = Dateimeldungen::Schreiben);
    // Discards what was written unless Abschliessen succeeded: the old file stays.
    ~TAusgabe();
    TAusgabe(const TAusgabe&) = delete;
    TAusgabe& operator=(const TAusgabe&) = delete;

    [[nodiscard]] bool Oeffnen();
    // Appends daten; false once anything failed.
    bool Schreiben(std::string_view daten);
    // Flushes to the disk and puts the file in place. False when anything failed; the old
    // file is then untouched and no temporary file is left.
    [[nodiscard]] bool Abschliessen();
    // Records a failure found outside (an encoder that gave up); the output is discarded.
    void Scheitern(const TMeldung& grund);
    const TMeldung& Fehler() const { return fehler_; }

private:
    // grund is one of the reasons of Dateimeldungen; its %1 becomes the system's text for
    // nummer.
    bool Fehlschlag(const char* grund, int nummer);
    bool Melden(const TMeldung& grund);
    void Verwerfen();

    std::string pfad_;
    Dateimeldungen::TSchreibfehler art_;
    std::string ziel_;     // the file finally written: pfad_ with symbolic links followed
    std::string zwischen_; // the temporary file's name while it has one
    TMeldung fehler_;
    int fd_ = -1;
    bool direkt_ = false;    // written in place: standard output, a FIFO, a device
    bool unbenannt_ = false; // an unnamed temporary file (O_TMPFILE)
    bool fertig_ = false;
    unsigned rechte_ = 0666;
    unsigned besitzer_ = static_cast<unsigned>(-1); // owner and group of the replaced file
    unsigned gruppe_ = static_cast<unsigned>(-1);
};

// The sentence art says a failed write of pfad ("-": standard output) in, for grund.
TMeldung
Schreibfehlermeldung(const std::string& pfad, const TMeldung& grund,
                     const Dateimeldungen::TSchreibfehler& art = Dateimeldungen::Schreiben);

// Replaces or creates the file at pfad with inhalt through TAusgabe. The result is empty on
// success, else a sentence that names the file and what went wrong.
[[nodiscard]] TMeldung DateiSicherSchreiben(const std::string& pfad, std::string_view inhalt);
