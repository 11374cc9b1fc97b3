// SPDX-License-Identifier: GPL-3.0-or-later
#include "USplash.h"
#include "Warten.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Calls the timer's slot by hand, so both steps are checked without waiting. At 1500 ms a tick,
// the real window closes about 3 seconds after its creation.
TEST(Splash, FirstTickOpensTheWorksheetAndTheSecondCloses) {
    TFSplash splash;
    QSignalSpy oeffnen(&splash, &TFSplash::OeffnenFaellig);
    QSignalSpy zu(&splash, &TFSplash::Geschlossen);
    EXPECT_TRUE(splash.Timer1->isActive()); // runs from creation
    EXPECT_EQ(splash.Timer1->interval(), 1500);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.Label10->text(), "Version 3.2 , 2018-04-11");

    QWidget haupt;
    haupt.setGeometry(100, 100, 800, 600);
    splash.ZeigenUeber(&haupt);
    EXPECT_TRUE(splash.isVisible());

    splash.Timer1Timer();
    EXPECT_EQ(oeffnen.count(), 1);
    // This flag separates the ticks: once it is cleared, the next tick closes the window instead
    // of asking for the worksheet again.
    EXPECT_FALSE(splash.OeffnenAusstehend);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.Timer1->isActive());

    splash.Timer1Timer();
    EXPECT_EQ(oeffnen.count(), 1);
    EXPECT_EQ(zu.count(), 1);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1->isActive());
}

TEST(Splash, TimerClosesItWithoutTheUser) {
    TFSplash splash;
    // Setting the interval of a running timer restarts it with the new value.
    splash.Timer1->setInterval(1); // the real interval, shortened for the test
    QSignalSpy zu(&splash, &TFSplash::Geschlossen);
    splash.show();
    // wait() runs the event loop, without which the timer could not fire.
    EXPECT_TRUE(zu.wait(Wartefrist));
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
