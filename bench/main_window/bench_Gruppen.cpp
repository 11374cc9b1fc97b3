// SPDX-License-Identifier: GPL-3.0-or-later
// What one click in the settings window costs on a sheet of three groups with the main window
// shown: the check, the transfer, a new problem set of every group, the layout of the groups
// and the paint of the preview at 100 %.
#include "Messfenster.h"

#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace {

void BM_KlickDreiGruppen(benchmark::State& state) {
    TMessfenster w;
    TMainForm* f = w.f.get();
    TArbeitsblatt& d = w.z->Dokument();
    d.GruppenzeilenSetzen(0, 3);
    d.GruppeBeschriften(0, QStringLiteral("1. Rechne im Kopf."));
    const auto dazu = [&](bool plus, std::int32_t zeilen, const QString& beschriftung) {
        TAufgabenwahl a;
        a.CBMalkommtvor = false;
        (plus ? a.CBPluskommtvor : a.CBGeteiltkommtvor) = true;
        if (plus)
            ZahlenraumGewaehlt(a, TZahlenraumwahl::bis1000000);
        d.GruppeHinzufuegen(a, beschriftung, zeilen);
    };
    dazu(true, 4, QStringLiteral("2. Addiere."));
    dazu(false, 0, QStringLiteral("3. Teile."));
    d.GruppeWaehlen(0);
    f->LogikCheck();
    for (auto _ : state) {
        f->CBNullKommtVor->toggle();
        benchmark::DoNotOptimize(d.Seite.get());
    }
    int aufgaben = 0;
    for (const TSeite::TGezeigteZeile& z : d.Seite->GezeigteZeilen())
        aufgaben += z.Spalten;
    state.counters["problems"] = aufgaben;
}
BENCHMARK(BM_KlickDreiGruppen)->Unit(benchmark::kMillisecond);

} // namespace
