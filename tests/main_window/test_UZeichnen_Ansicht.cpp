// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeichnenfenster.h"

#include "Ansichtspruefung.h"

#include <QDir>
#include <QHoverEvent>
#include <QTabBar>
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

// A tab under the mouse stands out from the others; the chosen tab and the rest stay as
// they were.
TEST_F(Ansicht, TabsLightUpUnderTheMouse) {
    QTabBar* reiter = z->PCEigenschaften->tabBar();
    z->PCEigenschaften->setCurrentIndex(0);
    const auto ueber = [reiter](QPoint p) {
        QHoverEvent e(QEvent::HoverMove, p, reiter->mapToGlobal(p), QPoint(-1, -1));
        QCoreApplication::sendEvent(reiter, &e);
        return reiter->grab().toImage();
    };
    const QImage ruhig = ueber(QPoint(-1, -1));
    const QRect zweiter = reiter->tabRect(2);
    const QImage hell = ueber(zweiter.center());
    EXPECT_NE(hell.copy(zweiter), ruhig.copy(zweiter)) << "the tab under the mouse lights up";
    EXPECT_EQ(hell.copy(reiter->tabRect(4)), ruhig.copy(reiter->tabRect(4)));
    EXPECT_EQ(ueber(QPoint(-1, -1)), ruhig) << "and goes back when the mouse leaves";
    const QString ordner = qEnvironmentVariable("ZK_SCREENSHOT_DIR");
    if (!ordner.isEmpty())
        hell.save(QDir(ordner).filePath(QStringLiteral("reiter.png")));
}

} // namespace
