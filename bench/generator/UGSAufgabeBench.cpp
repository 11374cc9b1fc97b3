// SPDX-License-Identifier: GPL-3.0-or-later
// Time to make one problem set (ErzeugeAufgabenmenge) for typical and for the slowest settings.
#include "LangsameEinstellungen.h"
#include "UGSAufgabe.h"
#include "Zufall.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace {

void MengeMessen(benchmark::State& state, const std::function<void(TGSAufgabengenerator&)>& setze) {
    ZufallFesterStartwert(1);
    auto g = std::make_unique<TGSAufgabengenerator>();
    setze(*g);
    for (auto _ : state) {
        g->ErzeugeAufgabenmenge();
        benchmark::DoNotOptimize(g->Anzahl);
    }
    state.counters["problems"] = g->Anzahl;
    ZufallFreigeben();
}

// The settings window's built-in defaults: times table rows 1 to 10, both factors up to 10.
void Standard(TGSAufgabengenerator& g) {
    g.MalKommtVor = true;
    for (int r = 1; r <= 10; ++r)
        for (int m = 1; m <= 10; ++m)
            g.MalTabelle[r][m] = true;
    g.Zahlenraum = 1000;
    g.ZUModus = g.HUModus = TUebergang::mit;
    g.PlatzhalterOp1 = g.PlatzhalterOp2 = g.PlatzhalterErg = true;
}

void BM_Standardeinstellungen(benchmark::State& state) {
    MengeMessen(state, Standard);
}
BENCHMARK(BM_Standardeinstellungen)->Unit(benchmark::kMillisecond);

// Addition and subtraction up to 1000, always crossing a ten, combinations HTO+TO and TO+O.
void BM_PlusMinusKombinationen(benchmark::State& state) {
    MengeMessen(state, [](TGSAufgabengenerator& g) {
        g.PlusKommtVor = g.MinusKommtVor = true;
        g.Zahlenraum = 1000;
        g.ZUModus = TUebergang::immer;
        g.HUModus = TUebergang::mit;
        g.NurKombination = true;
        g.Kombination[7][3] = g.Kombination[3][1] = true;
        g.Reihenfolge = TReihenfolge::beide;
    });
}
BENCHMARK(BM_PlusMinusKombinationen)->Unit(benchmark::kMillisecond);

// Every draw fails, and the failed problem 0 + 0 is trivial: at most 1000 turns x 31 draws.
void BM_EinmaleinsOhneReiheTrivial(benchmark::State& state) {
    MengeMessen(state, [](TGSAufgabengenerator& g) {
        Standard(g);
        for (auto& zeile : g.MalTabelle)
            for (bool& zelle : zeile)
                zelle = false;
        g.Keine10HochN = true;
    });
}
BENCHMARK(BM_EinmaleinsOhneReiheTrivial)->Unit(benchmark::kMillisecond);

// The same with division, where a remainder "yes" takes a random number on every call.
void BM_GeteiltOhneReiheTrivial(benchmark::State& state) {
    MengeMessen(state, [](TGSAufgabengenerator& g) {
        g.GeteiltKommtVor = true;
        g.RestModus = TDreiwahl::ja;
        g.Keine10HochN = true;
    });
}
BENCHMARK(BM_GeteiltOhneReiheTrivial)->Unit(benchmark::kMillisecond);

// Four operators, one of them failing: most draws succeed, the set fills to 300.
void BM_AlleRechenarten(benchmark::State& state) {
    MengeMessen(state, [](TGSAufgabengenerator& g) {
        Standard(g);
        g.PlusKommtVor = g.MinusKommtVor = g.GeteiltKommtVor = true;
        g.GeteiltArt = TGeteiltArt::Schriftlich;
        for (int t : {9, 13})
            g.Stellenintervall[t] = g.Stellenintervall[t + 1] = 3;
        g.MinimalwertAktiv = true;
        g.Minimalwert = 5;
    });
}
BENCHMARK(BM_AlleRechenarten)->Unit(benchmark::kMillisecond);

// Registers the sets of a table of settings; trivial makes the failed problem 0 + 0 trivial, so
// that a failing turn draws up to 31 times.
bool Anmelden(const char* gruppe, const std::vector<LangsameEinstellung>& liste, bool trivial) {
    for (const auto& fall : liste) {
        const std::string name = std::string(gruppe) + fall.name;
        benchmark::RegisterBenchmark(name.c_str(), [setze = fall.einstellen,
                                                    trivial](benchmark::State& s) {
            MengeMessen(s, [&](TGSAufgabengenerator& g) {
                setze(g);
                g.Keine10HochN = g.Keine10HochN || trivial;
            });
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}

// Settings under which every call fails only after random numbers, or rarely succeeds.
const bool langsameAngemeldet = Anmelden("BM_Langsam/", ScheiterndeEinstellungen(), true) &&
                                Anmelden("BM_Langsam/", SeltenGelingendeEinstellungen(), true);
// The slowest settings the search found, each with its own trivial rules.
const bool gefundeneAngemeldet = Anmelden("BM_Gefunden/", GefundeneEinstellungen(), false);

} // namespace
