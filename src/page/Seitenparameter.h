// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Seitenwahl.h"

#include <QColor>
#include <QFont>

#include <cstdint>

class TSeite;

// The font a page font stands for: the dialog's exact choice where there is one, else its
// name and style (and its nominal size, where it has one).
QFont SeitenQFont(const TSeitenschrift& s);
// The size the page lays a font out with: its nominal size, or the face's default size when
// it has none.
std::int32_t Nenngroesse(const TSeitenschrift& s);
// A font of the window as a page font of nominal size groesse; its exact description is kept
// only where name and style alone would not give it back.
TSeitenschrift AlsSeitenschrift(const QFont& f, std::int32_t groesse, std::int32_t farbe,
                                std::int32_t zeichensatz);

// The colour a font's colour value (red in the lowest byte, then green, then blue) stands for;
// system colours (negative values) are drawn black, as window text is.
QColor Schriftfarbe(std::int32_t wert);
// The colour value of farbe.
std::int32_t Farbwert(const QColor& farbe);

// Copies every page setting into the page (fonts, lengths, switches, heading texts); call
// Anordnen afterwards. Switches are copied whether their controls are enabled or not.
void ParameterUebergeben(const TSeitenwahl& w, TSeite& seite);
