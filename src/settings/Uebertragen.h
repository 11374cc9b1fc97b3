#pragma once

#include "Aufgabenwahl.h"
#include "UGSAufgabe.h"

// Copies every problem-type setting into the generator's settings fields, turning the choices
// into the generator's codes and the times-table rows into its two cell tables. A carry choice
// counts only while its group is usable, and a combination box only while the carry choices
// allow its pair. A radio group without a chosen button counts as its last button.
void EinstellungenUebertragen(const TAufgabenwahl& wahl, TGSAufgabengenerator& generator);
