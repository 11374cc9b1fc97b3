// SPDX-License-Identifier: GPL-3.0-or-later
// What one settings change costs in the window itself, before the generator's new problem set.
#include "Arbeitsblatt.h"
#include "Main.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace {

void BM_LogikCheck(benchmark::State& state) {
    TMainForm f;
    for (auto _ : state)
        f.LogikCheck();
}
BENCHMARK(BM_LogikCheck);

void BM_EinstellungenUebertragen(benchmark::State& state) {
    TMainForm f;
    for (int n = 1; n <= 20; ++n)
        f.CBMalReihe[n]->setChecked(true);
    f.CBMalUA->setChecked(true);
    f.CBMultkzmalgz->setChecked(true);
    for (auto _ : state) {
        f.EinstellungenUebertragen();
        benchmark::DoNotOptimize(f.Dokument().Generator.MalTabelle[20][20]);
    }
}
BENCHMARK(BM_EinstellungenUebertragen);

// The whole window with its run-time arrays, as built once at start.
void BM_FensterBauen(benchmark::State& state) {
    for (auto _ : state) {
        TMainForm f;
        benchmark::DoNotOptimize(f.CBMalReihe[20]);
    }
}
BENCHMARK(BM_FensterBauen)->Unit(benchmark::kMillisecond);

} // namespace
