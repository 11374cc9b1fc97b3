// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's entry, in a module of its own that the program loads only when it shows
// a window: a batch run then does not load QtWidgets, QtSvg, QtPrintSupport and libcups with
// all they bring, nor resolve their symbols at start.
#include "Fenster.h"

#include "Eingabesitz.h"
#include "Sprache.h"
#include "Start.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int ZiffernkorbFensterStarten(int argc, char* argv[]) {
    // Without a display Qt aborts while it starts; one sentence says what to do instead of
    // Qt's lines and the abort. The handler stands only while the application starts.
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString&) {
        if (art != QtFatalMsg)
            return;
        const QString satz = VorabUebersetzt(
            "Start", QT_TRANSLATE_NOOP("Start", "The window cannot be shown: there is no display "
                                                "to show it on. Start it on a desktop, or use a "
                                                "mode without a window, such as --pdf OUT.pdf "
                                                "(see ziffernkorb --help)."));
        std::fprintf(stderr, "ziffernkorb: %s\n", satz.toLocal8Bit().constData());
        std::_Exit(1);
    });
    EingabemethodeWaehlen();
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    return ProgrammAusfuehren(QApplication::arguments().mid(1));
}
