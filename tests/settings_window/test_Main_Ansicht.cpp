// SPDX-License-Identifier: GPL-3.0-or-later
#include "Main.h"

#include "Ansichtspruefung.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using ansicht::Pruefen;

// Shows the window and selects each tab in turn, letting Qt process pending events before Pruefen
// gathers its complaints. EXPECT lets the loop go on, so one run reports every faulty tab.
// Screenshots are written only when ZK_SCREENSHOT_DIR is set. The window may not end below 802 x
// 553.
TEST(Ansicht, EveryTabFitsTheWindowWithoutOverlaps) {
    TMainForm f;
    f.show();
    QApplication::processEvents();
    const QString ordner = qEnvironmentVariable("ZK_SCREENSHOT_DIR");
    for (int i = 0; i < f.PageControl1->count(); ++i) {
        f.PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
        QStringList fehler;
        Pruefen(&f, fehler);
        EXPECT_TRUE(fehler.isEmpty()) << "tab " << i << ":\n"
                                      << fehler.join(QLatin1Char('\n')).toStdString();
        if (!ordner.isEmpty())
            f.grab().save(QDir(ordner).filePath(QStringLiteral("einstellungen_%1.png").arg(i)));
    }
    EXPECT_GE(f.width(), 802);
    EXPECT_GE(f.height(), 553);
}

} // namespace
