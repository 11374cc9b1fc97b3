// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and drawing of a full A4 page: a click on the preview must renew it within a frame.
#include "USeite.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum Form { Waagrecht, SchriftlichMitKaestchen };

struct Aufbau {
    QBuffer puffer;
    QPdfWriter drucker{&puffer};
    TBlatt blatt;
    TGSAufgabengenerator generator;
    std::unique_ptr<TSeite> seite;

    explicit Aufbau(Form form) {
        drucker.setResolution(1200);
        drucker.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        blatt.DruckerSetzen(&drucker);
        seite = std::make_unique<TSeite>(generator, blatt);
        for (int k = 1; k <= TGSAufgabengenerator::MaxAufgaben; ++k) {
            TGSAufgabe& p = generator.Aufgaben[k];
            p = TGSAufgabe{};
            p.Operand1 = 100 + 7 * k;
            p.Operand2 = 10 + k % 90;
            const bool plus = k % 2 == 0;
            p.Rechenart = plus ? TRechenart::Plus : TRechenart::Minus;
            p.Ergebnis = plus ? p.Operand1 + p.Operand2 : p.Operand1 - p.Operand2;
            p.PlatzhalterPos = static_cast<TPlatzhalterPos>(1 + k % 3);
            p.Ziffernwahl = {0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0};
        }
        generator.Anzahl = TGSAufgabengenerator::MaxAufgaben;
        generator.Naechste = 1;
        seite->MitNummerierung = true;
        seite->MitLoesungsspalte = true;
        seite->MitTrennlinien = true;
        seite->Ueberschrift = QStringList{"Rechnen"};
        seite->Arbeitsanweisung = QStringList{"Rechne aus."};
        if (form == SchriftlichMitKaestchen) {
            seite->Schriftlich = true;
            seite->Rechenkaestchen = true;
            seite->Gespensteraufgaben = true;
        }
    }

    void Zeichnen(QImage& bild, double zoom) {
        blatt.Zoom = zoom;
        blatt.PapierMessen(bild.width(), bild.height());
        blatt.VersatzX = blatt.VersatzY = 0;
        QPainter maler(&bild);
        blatt.Vorbereiten(maler);
        seite->SeiteZeichnen();
        blatt.Abschliessen();
    }
};

// The preview's paint box: the whole paper at 100 %, a window's worth of it at 400 %.
QImage Bildfeld(double zoom) {
    return zoom > 1 ? QImage(1200, 900, QImage::Format_RGB32)
                    : QImage(800, 1130, QImage::Format_RGB32);
}

void BM_Anordnen(benchmark::State& state) {
    Aufbau a(static_cast<Form>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(a.seite->Anordnen(true));
    state.counters["Aufgaben"] = a.seite->Zeilenzahl * a.seite->Spaltenzahl;
}
BENCHMARK(BM_Anordnen)->Arg(Waagrecht)->Arg(SchriftlichMitKaestchen)->Unit(benchmark::kMicrosecond);

void BM_SeiteZeichnen(benchmark::State& state) {
    Aufbau a(static_cast<Form>(state.range(0)));
    a.seite->Anordnen(true);
    const double zoom = state.range(1) / 100.0;
    QImage bild = Bildfeld(zoom);
    for (auto _ : state)
        a.Zeichnen(bild, zoom);
}
BENCHMARK(BM_SeiteZeichnen)
    ->Args({Waagrecht, 100})
    ->Args({Waagrecht, 400})
    ->Args({SchriftlichMitKaestchen, 100})
    ->Args({SchriftlichMitKaestchen, 400})
    ->Unit(benchmark::kMicrosecond);

// What a click on a problem costs: a new layout and a full repaint at 100 %.
void BM_AnordnenUndZeichnen(benchmark::State& state) {
    Aufbau a(static_cast<Form>(state.range(0)));
    QImage bild = Bildfeld(1.0);
    for (auto _ : state) {
        a.seite->Anordnen(true);
        a.Zeichnen(bild, 1.0);
    }
}
BENCHMARK(BM_AnordnenUndZeichnen)
    ->Arg(Waagrecht)
    ->Arg(SchriftlichMitKaestchen)
    ->Unit(benchmark::kMicrosecond);

} // namespace
