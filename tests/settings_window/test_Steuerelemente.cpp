// SPDX-License-Identifier: GPL-3.0-or-later
#include "Steuerelemente.h"
#include "Warten.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Held down, an arrow repeats; when a box that came up meanwhile takes the release, the
// repeating ends at the next tick instead of running on.
TEST(Pfeilpaar, RepeatsWhileHeldAndStopsWhenABoxTookTheRelease) {
    QWidget fenster;
    auto* pfeile = new TPfeilpaar(0, 100, 50, &fenster);
    fenster.show();
    QWidget kasten;
    kasten.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kasten));
    int klicks = 0;
    QObject::connect(pfeile, &TPfeilpaar::Click, pfeile, [&](bool) {
        if (++klicks == 2)
            QTest::mouseClick(kasten.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    });
    QToolButton* hoch = pfeile->findChildren<QToolButton*>()[0];

    QTest::mousePress(fenster.windowHandle(), Qt::LeftButton, {},
                      hoch->mapTo(&fenster, hoch->rect().center()));
    EXPECT_TRUE(hoch->isDown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return klicks >= 2; }, Wartefrist)) << "held, it repeats";
    // The next tick lets the arrow go; one that clicks again instead shows the fault at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hoch->isDown() || klicks > 2; }, Wartefrist));
    EXPECT_EQ(klicks, 2);
    EXPECT_FALSE(hoch->isDown());
    EXPECT_EQ(pfeile->Position(), 52);
}

} // namespace
