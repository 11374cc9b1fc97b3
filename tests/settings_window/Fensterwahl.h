#pragma once

#include "Aufgabenwahl.h"
#include "LogikCheck.h"

namespace referenz {
class TMainForm;
}

// The settings a window shows, read from its controls and fields.
TAufgabenwahl WahlAusFenster(const referenz::TMainForm& f);

// Which controls of the window are usable, read from the controls.
TAktivierung AktivierungAusFenster(const referenz::TMainForm& f);

// The names of the generator settings in which a and b differ, joined by blanks.
std::string GeneratorUnterschiede(const TGSAufgabengenerator& a, const TGSAufgabengenerator& b);

// The names of the settings in which a and b differ, joined by blanks.
std::string WahlUnterschiede(const TAufgabenwahl& a, const TAufgabenwahl& b);
