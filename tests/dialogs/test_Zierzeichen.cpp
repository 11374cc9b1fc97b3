// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zierzeichen.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

TEST(Lesbarkeit, ContrastAndReadableColours) {
    EXPECT_NEAR(Kontrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast(Qt::white, Qt::white), 1.0, 1e-9);
    const struct {
        QColor wunsch, grund;
        bool bleibt;
    } faelle[] = {
        {Qt::black, QColor(239, 239, 239), true},
        {QColor(176, 0, 0), Qt::white, true},
        {Qt::blue, QColor(53, 53, 53), false},           // blue link on a dark window
        {QColor(40, 40, 40), QColor(53, 53, 53), false}, // dark text on a dark button
        {Qt::yellow, Qt::white, false},
        {QColor(119, 119, 119), QColor(119, 119, 119), false}, // the hardest grey
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wunsch.name().toStdString() + " on " + f.grund.name().toStdString());
        const QColor l = Lesbar(f.wunsch, f.grund);
        EXPECT_GE(Kontrast(l, f.grund), 4.5);
        EXPECT_EQ(l == f.wunsch, f.bleibt);
    }
    // A lightened blue stays blue.
    const QColor hell = Lesbar(Qt::blue, QColor(53, 53, 53));
    EXPECT_GT(hell.blue(), hell.red());
}

} // namespace
