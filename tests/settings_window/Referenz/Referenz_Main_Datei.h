#pragma once

#include "Arbeitsblattdatei.h"

#include <QString>

#include <cstdint>
#include <optional>

// The settings window as it was before it became a view of a settings value: the reference
// the differential test compares the view with.
namespace referenz {

class TMainForm;

// The problem-type settings as a worksheet file stores them: every group filled in.
TAufgabenEinstellungen SaveSettings(const TMainForm& form);

// Why the settings of a worksheet cannot be applied, or nothing when they can: a free number
// range ("other:") whose text is not a whole number.
std::optional<QString> EinstellungenFehler(const TAufgabenEinstellungen& e);

// Sets every control from the settings of a file of layout rank dateiversion. Check boxes
// that change and radio buttons that become selected run their handlers, so mirrored boxes
// and the fields they feed stay in step; groups the rank lacks keep or reset their controls
// as the file format prescribes. The consistency check stays idle meanwhile and runs once at
// the end. The settings must have passed EinstellungenFehler.
void LoadSettings(TMainForm& form, const TAufgabenEinstellungen& e, std::int32_t dateiversion);

// The value of a whole decimal number as the free number range takes it: blanks before it and
// a sign allowed, nothing else; nothing when the text is not such a number or leaves 32 bits.
std::optional<std::int32_t> GanzeZahl(const QString& text);

} // namespace referenz
