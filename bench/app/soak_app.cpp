// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: opens, lays out, draws and saves one worksheet N times in one process (default 10000)
// and prints how much resident memory grew between round 100 and round N. Growth that keeps
// rising with N is a leak somewhere on the way a user's session repeats.
//   bench_app_soak [N]

#include "Main.h"
#include "Start.h"
#include "UZeichnen.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

// Resident memory in KiB.
long Resident() {
    long seiten = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> seiten >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

int main(int argc, char* argv[]) {
    const long runden = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    if (runden <= 100) {
        std::fprintf(stderr, "bench_app_soak: the number of rounds must exceed 100.\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("blatt.zkb"));

    TProgramm programm({}, TStartArt{false, false});
    TZeichnen& z = *programm.Zeichnen;
    // What the first showing does: a first page from the settings.
    z.BNeueAufgabeClick();
    if (!z.DateiSpeichern(datei).Ok())
        return 1;
    QImage bild(800, 1100, QImage::Format_RGB32);

    long bei100 = 0;
    for (long i = 1; i <= runden; ++i) {
        const TZeichnen::TDateiErgebnis gelesen = z.DateiOeffnen(datei);
        if (!gelesen.Ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(gelesen.Fehler));
            return 1;
        }
        {
            QPainter p(&bild);
            z.PaintBoxPaint(p);
        }
        if (!z.DateiSpeichern(datei).Ok())
            return 1;
        if (i == 100)
            bei100 = Resident();
    }
    const long amEnde = Resident();
    std::printf("rounds: %ld\nresident at round 100: %ld KiB\nresident at round %ld: %ld KiB\n"
                "growth: %ld KiB\n",
                runden, bei100, runden, amEnde, amEnde - bei100);
    return 0;
}
