// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arbeitsblattdatei.h"

#include <cstdint>

class TMainForm;

// The problem-type settings as a worksheet file stores them: every group filled in.
TAufgabenEinstellungen SaveSettings(const TMainForm& form);

// Shows the settings of a file of layout rank dateiversion over those in force: groups the
// rank lacks keep or reset their settings as the file format prescribes. The settings must
// not be refused (ZahlenraumUnlesbar).
void LoadSettings(TMainForm& form, const TAufgabenEinstellungen& e, std::int32_t dateiversion);
