#pragma once

#include "Arbeitsblattdatei.h"

#include <QString>

#include <cstdint>
#include <optional>

class TMainForm;

// The problem-type settings as a worksheet file stores them: every group filled in.
TAufgabenEinstellungen SaveSettings(const TMainForm& form);

// Why the settings of a worksheet cannot be applied, or nothing when they can: a free number
// range ("other:") whose text is not a whole number.
std::optional<QString> EinstellungenFehler(const TAufgabenEinstellungen& e);

// Shows the settings of a file of layout rank dateiversion over those in force: groups the
// rank lacks keep or reset their settings as the file format prescribes. The settings must
// have passed EinstellungenFehler.
void LoadSettings(TMainForm& form, const TAufgabenEinstellungen& e, std::int32_t dateiversion);
