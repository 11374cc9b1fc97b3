// SPDX-License-Identifier: GPL-3.0-or-later
// The long run of random reachable settings: bench_reliability [--count=N] [--seed=S] plus the
// usual benchmark flags. Reports settings tried, pages made, problems checked and failures
// found, and prints the first failures.
#include "Einstellungslauf.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::int64_t anzahl = 10000;
std::uint64_t startwert = 1;
std::int64_t fehlerGesamt = 0;

void BM_ZufallsEinstellungen(benchmark::State& state) {
    for (auto _ : state) {
        const TLaufergebnis r = ZufallsEinstellungenPruefen(startwert, anzahl);
        state.counters["settings"] = static_cast<double>(r.Einstellungen);
        state.counters["pages"] = static_cast<double>(r.Seiten);
        state.counters["problems"] = static_cast<double>(r.Aufgaben);
        state.counters["failures"] = static_cast<double>(r.Fehler.size());
        state.counters["settings/s"] =
            benchmark::Counter(static_cast<double>(r.Einstellungen), benchmark::Counter::kIsRate);
        fehlerGesamt += static_cast<std::int64_t>(r.Fehler.size());
        for (std::size_t i = 0; i < r.Fehler.size() && i < 20; ++i)
            std::cerr << "failure: " << r.Fehler[i] << "\n";
    }
}
BENCHMARK(BM_ZufallsEinstellungen)->Iterations(1)->Unit(benchmark::kSecond);

// Takes --count and --seed out of the arguments, leaving the benchmark's own.
void EigeneArgumente(int& argc, char** argv) {
    int behalten = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.rfind("--count=", 0) == 0)
            anzahl = std::strtoll(argv[i] + 8, nullptr, 10);
        else if (a.rfind("--seed=", 0) == 0)
            startwert = std::strtoull(argv[i] + 7, nullptr, 10);
        else
            argv[behalten++] = argv[i];
    }
    argc = behalten;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    EigeneArgumente(argc, argv);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return fehlerGesamt == 0 ? 0 : 1;
}
