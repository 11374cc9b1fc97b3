// SPDX-License-Identifier: GPL-3.0-or-later
// The problem listing (--problems) of a page of error cells: 1-pt fonts and no lengths, so the
// page takes as many problems as it may, and settings whose every draw fails with a message
// that carries a number ("Couldn't find addend for 14."). Each line's message is translated, in
// English and in German: what a run spends beyond laying the page out.

#include "Arbeitsblatt.h"
#include "Sprache.h"
#include "Stapel.h"
#include "USeite.h"

#include <QLocale>
#include <QPageSize>

#include <benchmark/benchmark.h>

namespace {

// Addition up to 20 of two-digit operands only: no second operand ever fits.
void Fehlerblatt(TArbeitsblatt& w) {
    TArbeitsblattDatei d = w.Datei();
    TAufgabenEinstellungen& e = d.Einstellungen;
    e.CBMinuskommtvor = e.CBMalkommtvor = e.CBGeteiltkommtvor = false;
    e.CBMinuskv = e.CBMalkv = e.CBGeteiltkv = false;
    e.CBPluskommtvor = e.CBPluskv = true;
    e.RBZRbis10 = e.RBZRbis100 = e.RBZRbis1000 = e.RBZRbis10000 = e.RBZRbis100000 =
        e.RBZRbis1000000 = e.RBManuelleEingabe = false;
    e.RBZRbis20 = true;
    e.RBAlleRechenarten = false;
    e.RBNichtAlle = true;
    for (auto& zeile : e.CBOperandenkombination)
        zeile.fill(false);
    e.CBOperandenkombination[3][3] = true;
    for (TSchrift& s : d.Hauptfenster.Schriften)
        s.Groesse = 1;
    for (int i = 1; i <= 9; ++i)
        d.Hauptfenster.RandWerte[i] = 0;
    d.Seite.Zeilen.clear();
    w.Anwenden(d);
}

void BM_Fehlerzellen(benchmark::State& state) {
    const bool deutsch = state.range(0) == 1;
    SpracheEinrichten(deutsch ? QLocale(QLocale::German) : QLocale(QLocale::English));
    TArbeitsblatt w;
    StapelblattEinrichten(w, QPageSize(QPageSize::A4));
    Fehlerblatt(w);
    qsizetype zeilen = 0;
    for (auto _ : state) {
        const QString liste = AufgabenListe(w.Seite.get());
        zeilen = liste.count(QLatin1Char('\n'));
        benchmark::DoNotOptimize(liste.constData());
    }
    if (zeilen < 10000)
        state.SkipWithError("the page holds fewer error cells than it should");
    state.counters["lines"] = static_cast<double>(zeilen);
    state.counters["lines_per_s"] = benchmark::Counter(
        static_cast<double>(zeilen), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Fehlerzellen)->ArgName("german")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
