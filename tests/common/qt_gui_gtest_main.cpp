// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for programs that measure and draw text: they need a QGuiApplication, and run
// on the offscreen platform so that no display is required.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
