// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The messages of the file codec: templates marked for translation, which a TMeldung carries
// with their parts (Dateimeldung) to where they are translated as a whole.

#include "Uebersetzbar.h"

namespace Dateimeldungen {

// The template vorlage of this file's messages filled with teile.
inline TMeldung Dateimeldung(const char* vorlage, std::vector<TMeldung> teile = {}) {
    return TMeldung("Datei", vorlage, std::move(teile));
}

// What is wrong at a place of a worksheet file; the reader puts the line and column in front.
inline constexpr const char* GanzzahlEnde =
    QT_TRANSLATE_NOOP("Datei", "expected an integer, but the file ends here.");
inline constexpr const char* EinzelnesMinus =
    QT_TRANSLATE_NOOP("Datei", "expected an integer, found a lone \"-\".");
inline constexpr const char* Ganzzahlbereich =
    QT_TRANSLATE_NOOP("Datei", "the integer %1 is outside the 32-bit range.");
inline constexpr const char* KommazahlEnde =
    QT_TRANSLATE_NOOP("Datei", "expected a real number, but the file ends here.");
inline constexpr const char* KeineKommazahl = QT_TRANSLATE_NOOP(
    "Datei", "%1 is not a real number (expected digits with \".\" as the decimal separator).");

// The two ways the count of a list can be wrong.
struct TAnzahlfehler {
    const char* Negativ; // %1 the count
    const char* ZuViel;  // %1 the count; nullptr where the file may hold fewer entries
};
inline constexpr TAnzahlfehler Ueberschriftzeilen = {
    QT_TRANSLATE_NOOP("Datei", "the number of heading lines is negative (%1)."),
    QT_TRANSLATE_NOOP("Datei",
                      "the number of heading lines (%1) is more than the rest of the file holds.")};
inline constexpr TAnzahlfehler Anweisungszeilen = {
    QT_TRANSLATE_NOOP("Datei",
                      "the number of lines of the text below the heading is negative (%1)."),
    QT_TRANSLATE_NOOP("Datei", "the number of lines of the text below the heading (%1) is more "
                               "than the rest of the file holds.")};
inline constexpr TAnzahlfehler Seitenzeilen = {
    QT_TRANSLATE_NOOP("Datei", "the number of rows of the page is negative (%1)."), nullptr};
inline constexpr TAnzahlfehler Zeilenaufgaben = {
    QT_TRANSLATE_NOOP("Datei", "the number of problems of a row is negative (%1)."), nullptr};

// A value outside the range its field takes: %1 to %2 the range, %3 the value found.
inline constexpr const char* Rechenzeichenbereich =
    QT_TRANSLATE_NOOP("Datei", "expected an operator code from %1 to %2, found %3.");
inline constexpr const char* Ziffernwahlbereich =
    QT_TRANSLATE_NOOP("Datei", "expected a hidden-digit choice from %1 to %2, found %3.");
// The groups of problems after the page's rows.
inline constexpr const char* Gruppenzahl =
    QT_TRANSLATE_NOOP("Datei", "expected a number of groups from %1 to %2, found %3.");
inline constexpr const char* Gruppenzeilen =
    QT_TRANSLATE_NOOP("Datei", "expected a group's number of rows from %1 to %2, found %3.");
inline constexpr const char* Gruppenseitenzeilen = QT_TRANSLATE_NOOP(
    "Datei", "expected the groups to hold from %1 to %2 of the page's rows, found %3.");
inline constexpr const char* Beschriftungslaenge =
    QT_TRANSLATE_NOOP("Datei", "expected a group's caption of %1 to %2 bytes, found %3.");

// %1 the file, %2 the limit in MB.
inline constexpr const char* ZuGrossZumOeffnen =
    QT_TRANSLATE_NOOP("Datei", "Could not open \"%1\": the file is larger than %2 MB, far more "
                               "than any worksheet holds.");
// A length of the page that no file could hold; a fault of the program, said all the same.
inline constexpr const char* NichtEndlich =
    QT_TRANSLATE_NOOP("Datei", "A real number to be written is not finite.");

// A failed write: the file or standard output, then why (one of the reasons below, or one
// given from outside).
struct TSchreibfehler {
    const char* Datei;           // %1 the file, %2 why
    const char* Standardausgabe; // %1 why
};
inline constexpr TSchreibfehler Schreiben = {
    QT_TRANSLATE_NOOP("Datei", "Could not write \"%1\": %2."),
    QT_TRANSLATE_NOOP("Datei", "Could not write to standard output: %1.")};
inline constexpr TSchreibfehler Speichern = {
    QT_TRANSLATE_NOOP("Datei", "Could not save \"%1\": %2."),
    QT_TRANSLATE_NOOP("Datei", "Could not save to standard output: %1.")};

// Why a write failed; %1 is the system's own text for the error.
inline constexpr const char* KeinName = QT_TRANSLATE_NOOP("Datei", "no file name was given");
inline constexpr const char* Ordner = QT_TRANSLATE_NOOP("Datei", "it is a folder");
inline constexpr const char* NichtZuOeffnen =
    QT_TRANSLATE_NOOP("Datei", "cannot open it for writing (%1)");
inline constexpr const char* NichtAnzulegen =
    QT_TRANSLATE_NOOP("Datei", "cannot create a file in its folder (%1)");
inline constexpr const char* SchreibenFehlgeschlagen =
    QT_TRANSLATE_NOOP("Datei", "writing failed (%1)");
inline constexpr const char* SichernFehlgeschlagen =
    QT_TRANSLATE_NOOP("Datei", "flushing to the disk failed (%1)");
inline constexpr const char* SchliessenFehlgeschlagen =
    QT_TRANSLATE_NOOP("Datei", "closing failed (%1)");
inline constexpr const char* RechteFehlgeschlagen =
    QT_TRANSLATE_NOOP("Datei", "cannot set the file's rights (%1)");
inline constexpr const char* NichtZuErsetzen =
    QT_TRANSLATE_NOOP("Datei", "cannot replace the file (%1)");
inline constexpr const char* ZuWenigSpeicher =
    QT_TRANSLATE_NOOP("Datei", "there is not enough memory");

} // namespace Dateimeldungen
