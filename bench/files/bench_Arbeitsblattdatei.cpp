// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a worksheet file of a full page, as opening and saving do.
#include "Arbeitsblattdatei.h"

#include <benchmark/benchmark.h>

namespace {

TArbeitsblattDatei VolleSeite(int zeilen, int spalten) {
    TArbeitsblattDatei d;
    d.Texte.MUeberschrift = {"Übungsblatt: Rechnen bis 1000", "Name: ________"};
    d.Texte.MArbeitsanweisung = {"Rechne schriftlich."};
    for (int k = 1; k <= 5; ++k)
        d.Hauptfenster.Schriften[k] = {"Arial", 12, 0, 0, 1};
    for (int k = 1; k <= 9; ++k)
        d.Hauptfenster.RandWerte[k] = 0.1 * k + 0.5;
    for (int z = 0; z < zeilen; ++z) {
        auto& zeile = d.Seite.Zeilen.emplace_back();
        for (int s = 0; s < spalten; ++s) {
            TGSAufgabe a;
            a.Operand1 = 100 * z + 7 * s + 123;
            a.Operand2 = 11 * s + z + 45;
            a.Ergebnis = a.Operand1 + a.Operand2;
            a.Quersumme = a.Ergebnis % 27;
            for (int k = 1; k <= 3; ++k)
                a.Ziffernwahl[k] = static_cast<std::uint8_t>((z + s + k) % 3);
            zeile.push_back(a);
        }
    }
    return d;
}

void BM_serialize(benchmark::State& state) {
    const TArbeitsblattDatei d = VolleSeite(static_cast<int>(state.range(0)), 6);
    for (auto _ : state)
        benchmark::DoNotOptimize(serialize(d));
}
BENCHMARK(BM_serialize)->Arg(10)->Arg(100);

void BM_parse(benchmark::State& state) {
    const std::string bytes = serialize(VolleSeite(static_cast<int>(state.range(0)), 6));
    for (auto _ : state)
        benchmark::DoNotOptimize(parse(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_parse)->Arg(10)->Arg(100);

} // namespace
