// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QPainter;
class TBlatt;
class TDruckziel;
class TSeite;

// What one print run prints.
struct TDruckumfang {
    int VerschiedeneBlaetter = 1; // different sheets, each with a new problem set after it
    int Exemplare = 1;            // copies of each sheet
    bool Blattnummern = false;
    bool Loesungsblaetter = false; // a solution sheet before the last copy of each sheet
};

// How the run reaches the page and its owner.
struct TDrucklaufAufrufe {
    // The current page; null when there is none.
    std::function<TSeite*()> Seite;
    // Replaces the page by a new one with a new problem set.
    std::function<void()> NeueAufgaben;
    // Lays the current page out again with its settings as they stand, keeping its problems.
    std::function<void()> Neuanordnen;
    // The one paint routine: the sheet's frame around the page drawing.
    std::function<void(QPainter&)> Zeichnen;
    // Asked between pages with the number printed so far; false cancels the run. May be unset.
    std::function<bool(int gedruckt)> Weiter;
};

// The one paint routine of every surface (preview, printer, PDF, clipboard, image): the
// sheet's frame around the page's drawing; the bare paper without a page.
void SeiteMalen(TBlatt& blatt, TSeite* seite, QPainter& flaeche);

// The number of pages a run prints.
int Druckseiten(const TDruckumfang& umfang);

// Draws every sheet, copy and solution sheet in order on ziel's device, with the sheet
// numbers where asked, and completes ziel (a file is written; a printer's pages are ready to
// send). The solution sheet is the page with its answers written in (a page setting, laid
// out for the sheet and reset after it). Between different sheets a new problem set is drawn,
// up to a limit of tries until it fills the first sheet's rows and columns. The sheet measures
// on its own device again afterwards. Returns false when the run was cancelled (nothing is
// completed); throws std::runtime_error with a sentence naming ziel and the reason when it
// failed.
bool Drucklauf(TBlatt& blatt, TDruckziel& ziel, const TDruckumfang& umfang,
               const TDrucklaufAufrufe& aufrufe);
