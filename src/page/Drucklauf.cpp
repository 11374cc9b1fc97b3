// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drucklauf.h"

#include "Dateimeldungen.h"
#include "Druckziel.h"
#include "UBlatt.h"
#include "USeite.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QScopeGuard>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

// How many tries a new problem set gets to come out in the first sheet's rows and columns.
constexpr int FormVersuche = 50;

// Thrown between two pages when the run was cancelled.
struct Abgebrochen {};

} // namespace

void SeiteMalen(TBlatt& blatt, TSeite* seite, QPainter& flaeche) {
    blatt.Vorbereiten(flaeche);
    if (seite)
        seite->SeiteZeichnen();
    blatt.Abschliessen();
}

int Druckseiten(const TDruckumfang& umfang) {
    return std::max(1, umfang.VerschiedeneBlaetter) *
           (std::max(1, umfang.Exemplare) + (umfang.Loesungsblaetter ? 1 : 0));
}

bool Drucklauf(TBlatt& blatt, TDruckziel& ziel, const TDruckumfang& umfang,
               const TDrucklaufAufrufe& aufrufe) {
    TSeite* erste = aufrufe.Seite();
    if (!erste)
        return false;
    const int verschiedeneBlaetter = std::max(1, umfang.VerschiedeneBlaetter);
    const int exemplare = std::max(1, umfang.Exemplare);
    const std::int32_t z0 = erste->Zeilenzahl;
    const std::int32_t s0 = erste->Spaltenzahl;

    // The run draws on the target's writer, which has the paper and resolution of the one
    // the page is measured on, so the layout stays the same.
    QPagedPaintDevice* messgeraet = blatt.Drucker();
    blatt.DruckerSetzen(&ziel.Geraet());
    const auto messen = qScopeGuard([&] {
        blatt.DruckBeenden();
        blatt.DruckerSetzen(messgeraet);
    });
    if (!blatt.DruckBeginnen())
        throw std::runtime_error(
            QCoreApplication::translate("Drucklauf", "Printing on %1 could not begin.")
                .arg(ziel.Bezeichnung())
                .toStdString());

    const auto weiter = [&](int gedruckt) { return !aufrufe.Weiter || aufrufe.Weiter(gedruckt); };
    int gedruckt = 0;
    const auto seiteDrucken = [&] {
        if (gedruckt > 0 && !weiter(gedruckt))
            throw Abgebrochen{};
        blatt.SeiteDrucken(aufrufe.Zeichnen);
        ++gedruckt;
    };
    const auto nummer = [&](std::int32_t n) {
        if (TSeite* s = aufrufe.Seite())
            s->Blattnummer = n;
    };

    try {
        for (int i = 1; i <= verschiedeneBlaetter; ++i) {
            for (int k = 1; k <= exemplare; ++k) {
                const auto ohneNummer = qScopeGuard([&] { nummer(-1); });
                if (umfang.Loesungsblaetter && k == exemplare) {
                    // The solution sheet: the answers written in, then the page as it was.
                    TSeite& seite = *aufrufe.Seite();
                    const bool vorher = seite.LoesungAufPlatzhalter;
                    const auto zurueck = qScopeGuard([&] {
                        if (!vorher && aufrufe.Seite()) {
                            aufrufe.Seite()->LoesungAufPlatzhalter = false;
                            aufrufe.Neuanordnen();
                        }
                    });
                    if (!vorher) {
                        seite.LoesungAufPlatzhalter = true;
                        aufrufe.Neuanordnen();
                    }
                    if (umfang.Blattnummern)
                        nummer(i);
                    seiteDrucken();
                }
                if (umfang.Blattnummern && !umfang.Loesungsblaetter)
                    nummer(i);
                seiteDrucken();
            }
            if (verschiedeneBlaetter >= 2) {
                for (int versuch = 0; versuch < FormVersuche; ++versuch) {
                    aufrufe.NeueAufgaben();
                    const TSeite* s = aufrufe.Seite();
                    if (s && s->Zeilenzahl == z0 && s->Spaltenzahl == s0)
                        break;
                }
            }
        }
        if (!weiter(gedruckt))
            throw Abgebrochen{};
        blatt.DruckBeenden(); // where the PDF writer writes the document, and may run out of memory
    } catch (const Abgebrochen&) {
        return false;
    } catch (const std::exception& e) {
        // Out of memory the document cannot be ended either (the guard above would try), and
        // std::bad_alloc has no words for the user.
        const bool speicher = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
        if (speicher)
            blatt.DruckAufgeben();
        QString grund = speicher
                            ? QCoreApplication::translate("Datei", Dateimeldungen::ZuWenigSpeicher)
                            : QString::fromUtf8(e.what());
        if (!grund.endsWith(QLatin1Char('.')))
            grund += QLatin1Char('.');
        throw std::runtime_error(QCoreApplication::translate(
                                     "Drucklauf", "Printing on %1 stopped: %2 Nothing was printed.")
                                     .arg(ziel.Bezeichnung(), grund)
                                     .toStdString());
    }
    ziel.Abschliessen();
    return true;
}
