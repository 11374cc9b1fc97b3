// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schirmplatz.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Schirmplatz, InsFreieMovesAFrameIntoTheFreeArea) {
    const QRect frei(0, 30, 1000, 700); // a panel above
    const struct {
        const char* was;
        QRect rahmen;
        QPoint links_oben;
    } faelle[] = {
        {"inside stays", {100, 100, 300, 200}, {100, 100}},
        {"left of the screen", {-92, 100, 300, 200}, {0, 100}},
        {"under the panel", {100, 0, 300, 200}, {100, 30}},
        {"beyond the bottom right", {900, 600, 300, 200}, {700, 530}},
        {"larger: its top-left corner in view", {-50, -50, 1200, 900}, {0, 30}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const QRect r = InsFreie(f.rahmen, frei);
        EXPECT_EQ(r.topLeft(), f.links_oben);
        EXPECT_EQ(r.size(), f.rahmen.size());
    }
}

// A window larger than the screen shrinks into it as it is shown, down to its own minimum; a
// dialog opens over the middle of its owner.
TEST(Schirmplatz, WindowsShownFitTheirScreen) {
    TSchirmwache wache;
    qApp->installEventFilter(&wache);
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();

    QWidget gross;
    gross.resize(frei.width() + 500, frei.height() + 300);
    gross.move(-120, 40);
    gross.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gross));
    EXPECT_TRUE(frei.contains(gross.frameGeometry()));

    QDialog dialog(&gross);
    dialog.resize(frei.width() / 2, frei.height() * 2);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(frei.contains(dialog.frameGeometry()));
    EXPECT_NEAR(dialog.frameGeometry().center().x(), gross.frameGeometry().center().x(), 2);

    QWidget steif;
    steif.setMinimumSize(frei.width() + 100, 100);
    steif.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&steif));
    EXPECT_EQ(steif.width(), frei.width() + 100) << "never below its own minimum";
    qApp->removeEventFilter(&wache);
}

} // namespace
