// SPDX-License-Identifier: GPL-3.0-or-later
// What a large print run costs: different sheets with solution sheets into a PDF file, each
// sheet a new problem set laid out and drawn twice, with the main window shown.
#include "Messfenster.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void Drucken(benchmark::State& state, bool sichtbar) {
    const int blaetter = static_cast<int>(state.range(0));
    TMessfenster w(sichtbar);
    if (!sichtbar) {
        w.f->LogikCheck();
        w.f->EinstellungenUebertragen();
        w.z->BNeueAufgabeClick();
    }
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("blaetter.pdf"));
    for (auto _ : state) {
        if (!w.z->PdfDrucken(pdf, blaetter, 1, true, true))
            state.SkipWithError("the run was not printed");
    }
    state.counters["pages"] = 2.0 * blaetter;
    state.counters["pages_per_s"] =
        benchmark::Counter(2.0 * blaetter, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_kB"] = QFileInfo(pdf).size() / 1024.0;
}

// 100 different sheets, each with its solution sheet: 200 pages, the window shown.
void BM_DruckenSichtbar(benchmark::State& state) {
    Drucken(state, true);
}
BENCHMARK(BM_DruckenSichtbar)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same without a window, as the command line prints.
void BM_DruckenOhneFenster(benchmark::State& state) {
    Drucken(state, false);
}
BENCHMARK(BM_DruckenOhneFenster)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

// Copy to clipboard of a full page: the SVG and the 300-dpi image, as the menu's Copy makes
// them; what the image keeps on the clipboard.
void BM_Kopieren(benchmark::State& state) {
    TMessfenster w;
    w.z->KopierHinweisGezeigt = true; // the About box would wait for a click
    for (auto _ : state)
        w.z->Kopieren1Click();
    const QImage bild =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    state.counters["image_px"] = double(bild.width()) * bild.height();
    state.counters["image_MB"] = bild.sizeInBytes() / 1e6;
}
BENCHMARK(BM_Kopieren)->Unit(benchmark::kMillisecond)->Iterations(10);

// What a paste of the image costs the program: the PNG the clipboard writes when another
// program asks for it.
void BM_KopieAlsPng(benchmark::State& state) {
    TMessfenster w;
    w.z->KopierHinweisGezeigt = true;
    w.z->Kopieren1Click();
    const QImage bild =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    QByteArray png;
    for (auto _ : state) {
        png.clear();
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
    }
    state.counters["png_kB"] = png.size() / 1024.0;
}
BENCHMARK(BM_KopieAlsPng)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
