// SPDX-License-Identifier: GPL-3.0-or-later
// What one click in the settings window costs with the main window shown: the check, the
// transfer, a new problem set, the layout and the paint of the preview at 100 %.
#include "Messfenster.h"
#include "Vorschau.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using Einstellen = std::function<void(TMainForm&, TZeichnen&)>;

// Runs aktion on a shown main window whose settings einstellen has made.
void Messen(benchmark::State& state, const Einstellen& einstellen,
            const std::function<void(TMainForm&, TZeichnen&)>& aktion) {
    TMessfenster w;
    TMainForm* f = w.f.get();
    TZeichnen* z = w.z.get();
    einstellen(*f, *z);
    f->LogikCheck();
    for (auto _ : state) {
        aktion(*f, *z);
        benchmark::DoNotOptimize(z->Seite.get());
    }
    state.counters["problems"] = z->Seite->Zeilenzahl * z->Seite->Spaltenzahl;
}

void KlickMessen(benchmark::State& state, const Einstellen& einstellen) {
    // A click runs LogikCheck, which renews and repaints the page.
    Messen(state, einstellen, [](TMainForm& f, TZeichnen&) { f.CBNullKommtVor->toggle(); });
}

void NurAddition(TMainForm& f) {
    f.CBMalkommtvor->setChecked(false);
    f.CBPluskommtvor->setChecked(true);
}

// The settings window's built-in defaults.
void BM_KlickStandard(benchmark::State& state) {
    KlickMessen(state, [](TMainForm&, TZeichnen&) {});
}
BENCHMARK(BM_KlickStandard)->Unit(benchmark::kMillisecond);

// Written addition with boxes up to a million, always crossing a ten.
void BM_KlickSchriftlichMillion(benchmark::State& state) {
    KlickMessen(state, [](TMainForm& f, TZeichnen& z) {
        z.CBSchriftlich->setChecked(true);
        z.CBRechenkaestchen->setChecked(true);
        NurAddition(f);
        f.RBZRbis1000000->setChecked(true);
        f.RBImmerZU->setChecked(true);
    });
}
BENCHMARK(BM_KlickSchriftlichMillion)->Unit(benchmark::kMillisecond);

// The slowest generator settings the search found: place values of millions to ones minus the
// same places with differences up to 20, where most tries fail and many problems are trivial.
void BM_KlickLangsamsteEinstellung(benchmark::State& state) {
    KlickMessen(state, [](TMainForm& f, TZeichnen&) {
        f.CBMalkommtvor->setChecked(false);
        f.CBMinuskommtvor->setChecked(true);
        f.RBZRbis20->setChecked(true);
        f.CBErgZehner->setChecked(true);
        f.CBNurFolgendeOperanden->setChecked(true);
        for (int p : {1, 4, 5, 7}) {
            f.CBStellenwert[1][1][p]->setChecked(true);
            f.CBStellenwert[2][1][p]->setChecked(true);
        }
        f.CBStellenwert[1][2][4]->setChecked(true);
        f.CBStellenwert[1][2][7]->setChecked(true);
        f.CBKeine10HochN->setChecked(true);
    });
}
BENCHMARK(BM_KlickLangsamsteEinstellung)->Unit(benchmark::kMillisecond);

// The slowest settings the generator's search found later: the whole times table to 20 and a
// subtraction of place values that can never be met (differences up to 0 from operands that
// always differ in the ones), so most draws are trivial or failed and a round takes all 31.
void BM_KlickLangsamsteGefunden(benchmark::State& state) {
    KlickMessen(state, [](TMainForm& f, TZeichnen&) {
        f.CBMalkommtvor->setChecked(true);
        f.CBMinuskommtvor->setChecked(true);
        f.RBManuelleEingabe->setChecked(true);
        f.EZahlenraumbis->setText(QStringLiteral("0"));
        f.EZahlenraumbisExit();
        f.RBMitZU->setChecked(true);
        f.RBMitHU->setChecked(true);
        f.CBNullKommtVor->setChecked(true);
        f.CBNurFolgendeOperanden->setChecked(true);
        // Places 1..7 of the first operand -M-MMH-, of the second HM--MM- (M may, H has to).
        for (int p : {2, 4, 5, 6})
            f.CBStellenwert[1][1][p]->setChecked(true);
        f.CBStellenwert[1][2][6]->setChecked(true);
        for (int p : {1, 2, 5, 6})
            f.CBStellenwert[2][1][p]->setChecked(true);
        f.CBStellenwert[2][2][1]->setChecked(true);
        f.CBQuadrataufgaben->setChecked(true);
        f.CBKeine10HochN->setChecked(true);
        for (int r = 1; r <= 20; ++r)
            f.CBMalReihe[r]->setChecked(true);
        f.CBMultkzmalkz->setChecked(true);
        f.CBMultkzmalgz->setChecked(true);
        f.CBMalUA->setChecked(true);
    });
}
BENCHMARK(BM_KlickLangsamsteGefunden)->Unit(benchmark::kMillisecond);

// The window's share of a click: the layout of the same problems and the paint at 100 %.
void BM_SeitenmetrikStandard(benchmark::State& state) {
    Messen(
        state, [](TMainForm&, TZeichnen&) {}, [](TMainForm&, TZeichnen& z) { z.Seitenmetrik(); });
}
BENCHMARK(BM_SeitenmetrikStandard)->Unit(benchmark::kMillisecond);

void BM_MalenStandard(benchmark::State& state) {
    Messen(
        state, [](TMainForm&, TZeichnen&) {},
        [](TMainForm&, TZeichnen& z) { z.PaintBox->repaint(); });
}
BENCHMARK(BM_MalenStandard)->Unit(benchmark::kMillisecond);

} // namespace
