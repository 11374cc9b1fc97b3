// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arbeitsblattdatei.h"
#include "Seitenwahl.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TBlatt;
class TGSAufgabengenerator;
class TSeite;

// The page's block of a worksheet file: every row and problem the page holds, also those the
// last layout no longer shows.
TSeitenInhalt SeitenInhalt(const TSeite& seite);

// How many rows a page with these settings takes on blatt with the rows read from a file. The
// count follows from the lengths, the fonts, the heading and the row switches alone, never
// from the problems, so a page of its own tells it before anything changes.
std::int32_t Zeilenbedarf(TBlatt& blatt, const TSeitenwahl& wahl, const TSeitenInhalt& inhalt);

// Lays the page out with the rows of problems read from a file: an existing page keeps its
// rows and problem objects (so older layouts keep their hidden digits) and the generator makes
// a new set for the places the file does not fill; without a page a new one is made. Returns
// the layout's first generator message.
// gruppen, when given, sets up the page's groups once it has taken the page settings.
QString SeiteLaden(std::unique_ptr<TSeite>& seite, TGSAufgabengenerator& generator, TBlatt& blatt,
                   const TSeitenwahl& wahl, const TSeitenInhalt& inhalt,
                   const std::function<void(TSeite&)>& gruppen = {});

// A worksheet file read and checked, before anything of the program changes.
struct TArbeitsblattGelesen {
    enum TStatus { Erledigt, NichtLesbar, Fehlerhaft };
    TStatus Status = Erledigt;
    QString Fehler; // unless Erledigt: a sentence naming the file and what was wrong
    std::optional<TArbeitsblattDatei> Datei;
};

// Reads the worksheet file name and checks what it holds: a free number range that is no
// whole number, a length outside 0 to 8 cm, or a damaged row that the page would reach (laid
// out on blatt with the file's settings applied to bisher) make it Fehlerhaft; a file that
// cannot be read at all is NichtLesbar. Damage in rows the page does not reach is never read.
TArbeitsblattGelesen ArbeitsblattLesen(const QString& name, TBlatt& blatt,
                                       const TSeitenwahl& bisher);

// After opening datei onto seite: the notice that the file ended before a row the page shows
// (those rows have new problems), or an empty text.
QString EndeHinweis(const QString& name, const TArbeitsblattDatei& datei, const TSeite* seite);

// Why a worksheet of groesse bytes is not saved as name (it could not be opened again), or
// nothing.
std::optional<QString> ZuGross(const QString& name, std::size_t groesse);
