// The problem-type settings in and out of a worksheet file.

#include "Main_Datei.h"

#include "Aufgabenwahl.h"
#include "Main.h"

#include <QCoreApplication>

std::optional<QString> EinstellungenFehler(const TAufgabenEinstellungen& e) {
    if (e.RBManuelleEingabe && !e.EZahlenraumbis.empty() && !GanzeZahl(e.EZahlenraumbis))
        return QCoreApplication::translate(
                   "TMainForm", "the number range \"%1\" for \"other:\" is not a whole number.")
            .arg(QString::fromStdString(e.EZahlenraumbis));
    return std::nullopt;
}

TAufgabenEinstellungen SaveSettings(const TMainForm& f) {
    return DateiAusAufgabenwahl(f.Wahl());
}

void LoadSettings(TMainForm& f, const TAufgabenEinstellungen& e, std::int32_t dateiversion) {
    f.WahlSetzen(AufgabenwahlAusDatei(e, dateiversion, f.Wahl()));
}
