#include "Zeichnenfenster.h"

#include "Ansichtspruefung.h"

#include <QDir>
#include <QTabWidget>

namespace {

using Ansicht = Zeichnenfenster;

// At its usual size and at the smallest size it allows, every tab of the main window and the
// command row show their controls whole: nothing cut, nothing overlapping.
TEST_F(Ansicht, EveryTabAndTheCommandRowFitAtTheSmallestSize) {
    const QString ordner = qEnvironmentVariable("ZK_SCREENSHOT_DIR");
    for (const bool kleinste : {false, true}) {
        if (kleinste)
            z->resize(z->minimumSize());
        for (int i = 0; i < z->PCEigenschaften->count(); ++i) {
            SCOPED_TRACE(i);
            z->PCEigenschaften->setCurrentIndex(i);
            QApplication::processEvents();
            QStringList fehler;
            ansicht::Pruefen(z.get(), fehler);
            EXPECT_TRUE(fehler.isEmpty()) << (kleinste ? "smallest size, " : "usual size, ")
                                          << z->width() << " x " << z->height() << ":\n"
                                          << fehler.join(QLatin1Char('\n')).toStdString();
            if (!ordner.isEmpty())
                z->grab().save(QDir(ordner).filePath(
                    QStringLiteral("hauptfenster_%1_%2.png").arg(kleinste).arg(i)));
        }
    }
}

} // namespace
