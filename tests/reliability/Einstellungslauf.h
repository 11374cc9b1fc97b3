// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Invarianten.h"

#include <cstdint>
#include <set>
#include <string>

// What a run of random settings met.
struct TLaufergebnis {
    std::int64_t Einstellungen = 0; // settings states tried
    std::int64_t Seiten = 0;        // problem sets made and pages laid out
    std::int64_t Aufgaben = 0;      // problems checked
    std::vector<std::string> Fehler;
    // "field=value" for the generator settings that the states reached, so that a run can
    // show it visited the extremes.
    std::set<std::string> Erreicht;
};

// Drives a settings window through anzahl random states reachable by a user (starting from
// the defaults again every so often), makes a problem set and a page from each as the main
// window would, and checks every problem of both.
TLaufergebnis ZufallsEinstellungenPruefen(std::uint64_t startwert, std::int64_t anzahl);
