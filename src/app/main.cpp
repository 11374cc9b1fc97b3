#include "Befehlszeile.h"
#include "Sprache.h"
#include "Stapel.h"
#include "Start.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[]) {
    // A write past the file-size limit (ulimit -f) fails with EFBIG and is said like a full
    // disk; by default the signal would end the program without a word and mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // Every printed page allocates and frees the same large buffers: keep the freed memory for
    // the next page rather than handing it back and faulting it in again. The peak is the same.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    if (IstStapelaufruf({argv + 1, argv + argc}))
        return StapelStarten(argc, argv);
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
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    return ProgrammAusfuehren(QApplication::arguments().mid(1));
}
