// SPDX-License-Identifier: GPL-3.0-or-later
// What saving and opening a worksheet costs through the shown windows: collecting every
// control and the page into a record and writing it safely, and reading, applying and laying
// out a page of the most problems the default paper holds.
#include "Messfenster.h"

#include <QCheckBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Small plus and minus problems: the most problems on a page.
struct Fenster : TMessfenster {
    Fenster() {
        u->setUeberschriftZeilen({"Arithmetic practice", "Name:"});
        z->FehlerZeigen = [](const QString&) {};
        f->CBMalkommtvor->setChecked(false);
        f->CBPluskommtvor->setChecked(true);
        f->CBMinuskommtvor->setChecked(true);
    }
};

void BM_SaveFile(benchmark::State& state) {
    Fenster w;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("blatt.zkb");
    for (auto _ : state)
        benchmark::DoNotOptimize(w.z->SaveFile(datei));
    state.counters["problems"] = w.z->Seite->Zeilenzahl * w.z->Seite->Spaltenzahl;
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

void BM_OpenFile(benchmark::State& state) {
    Fenster w;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("blatt.zkb");
    w.z->SaveFile(datei);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.z->OpenFile(datei));
    state.counters["problems"] = w.z->Seite->Zeilenzahl * w.z->Seite->Spaltenzahl;
}
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);

} // namespace
