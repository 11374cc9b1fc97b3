// SPDX-License-Identifier: GPL-3.0-or-later
// Opens each worksheet in the windows, as a teacher's File > Open does, and saves it again:
//   fenster_speichern PAPER SEED IN.zkb OUT.zkb [SEED IN.zkb OUT.zkb ...]
// Each worksheet gets fresh windows over a fresh worksheet measured on PAPER with the margins
// a batch run lays out with, started from SEED as `--save OUT --seed SEED --paper PAPER IN`
// starts, so that what it saves can be compared with --save byte for byte.

#include "Arbeitsblatt.h"
#include "Main.h"
#include "Papier.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"
#include "Zufall.h"

#include <QApplication>
#include <QPdfWriter>

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: fenster_speichern PAPER SEED IN OUT [SEED IN OUT ...]\n");
        return 2;
    }
    const QPageSize papier = PapierNachName(QString::fromLocal8Bit(argv[1])).value_or(Ortspapier());
    QPdfWriter probe{QString()};
    probe.setPageSize(papier);
    const QPageLayout layout(papier, QPageLayout::Portrait,
                             probe.pageLayout().margins(QPageLayout::Point), QPageLayout::Point);
    int fehler = 0;
    for (int i = 2; i + 2 < argc; i += 3) {
        ZufallFesterStartwert(std::stoull(argv[i]));
        TArbeitsblatt dokument;
        TZeichnen z(&dokument);
        TMainForm f(&dokument);
        f.WarnungZeigen = [](const QString&, const QString&) {};
        auto* ueberschrift = new TFUeberschrift(&z);
        z.FensterSetzen({&f, nullptr, ueberschrift, nullptr, nullptr});
        z.FehlerZeigen = [&](const QString& text) {
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        };
        z.HinweisZeigen = [](const QString&, const QString&) {};
        // The start a batch run makes: the built-in settings checked, a first page.
        dokument.PapierSetzen(layout);
        dokument.Pruefen();
        dokument.NeueAufgaben();
        const TDateiErgebnis e = z.DateiOeffnen(QString::fromLocal8Bit(argv[i + 1]));
        if (!e.Ok() || !z.DateiSpeichern(QString::fromLocal8Bit(argv[i + 2])).Ok())
            ++fehler;
    }
    return fehler ? 1 : 0;
}
