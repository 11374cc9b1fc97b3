// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aufgabenwahl.h"
#include "Generatoreinstellungen.h"

// Fills the generator's settings from every problem-type setting, turning the choices
// into the generator's codes and the times-table rows into its two cell tables. A carry choice
// counts only while its group is usable, and a combination box only while the carry choices
// allow its pair. A radio group without a chosen button counts as its last button.
void EinstellungenUebertragen(const TAufgabenwahl& wahl, TGeneratoreinstellungen& generator);
