// SPDX-License-Identifier: GPL-3.0-or-later
// The problem-type settings in and out of a worksheet file.

#include "Main_Datei.h"

#include "Aufgabenwahl.h"
#include "Main.h"

TAufgabenEinstellungen SaveSettings(const TMainForm& f) {
    return DateiAusAufgabenwahl(f.Wahl());
}

void LoadSettings(TMainForm& f, const TAufgabenEinstellungen& e, std::int32_t dateiversion) {
    f.WahlSetzen(AufgabenwahlAusDatei(e, dateiversion, f.Wahl()));
}
