// What saving and opening a worksheet costs through the shown windows: collecting every
// control and the page into a record and writing it safely, and reading, applying and laying
// out a page of the most problems the default paper holds.
#include "Main.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"
#include "Zufall.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Fenster {
    std::unique_ptr<TZeichnen> z = std::make_unique<TZeichnen>();
    std::unique_ptr<TMainForm> f = std::make_unique<TMainForm>(z.get());

    Fenster() {
        ZufallFesterStartwert(1);
        f->WarnungZeigen = [](const QString&, const QString&) {};
        auto* u = new TFUeberschrift(z.get());
        u->setUeberschriftZeilen({"Arithmetic practice", "Name:"});
        z->FensterSetzen({f.get(), nullptr, u, nullptr, nullptr});
        z->FehlerZeigen = [](const QString&) {};
        z->show();
        QApplication::processEvents();
        // Small plus and minus problems: the most problems on a page.
        f->CBMalkommtvor->setChecked(false);
        f->CBPluskommtvor->setChecked(true);
        f->CBMinuskommtvor->setChecked(true);
    }
    ~Fenster() {
        f->HauptfensterSetzen(nullptr);
        z.reset();
        f.reset();
        ZufallFreigeben();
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
