// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file for writing in a folder of many files (/tmp, Downloads): every save and every
// batch output first looks for temporary files a killed run left there.
#include "Dateizugriff.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_AusgabeOeffnen(benchmark::State& state) {
    char vorlage[] = "/tmp/bench_dateizugriffXXXXXX";
    const char* o = mkdtemp(vorlage);
    if (!o) {
        state.SkipWithError("no folder in /tmp");
        return;
    }
    const fs::path ordner = o;
    for (int k = 0; k < state.range(0); ++k)
        std::ofstream(ordner / ("Datei" + std::to_string(k) + ".pdf"));
    const std::string ziel = (ordner / "out.pdf").string();
    for (auto _ : state) {
        TAusgabe ausgabe(ziel); // discarded unfinished: the folder stays as it was
        if (!ausgabe.Oeffnen()) {
            state.SkipWithError("cannot open for writing");
            break;
        }
    }
    fs::remove_all(ordner);
}
BENCHMARK(BM_AusgabeOeffnen)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
