// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lesefolge.h"
#include "UVorlagen.h"

#include <QPageSize>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Vorlagendialog, TabFollowsTheReadingOrder) {
    TFVorlagen dlg(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_TRUE(dlg.Waehlen("class2-times-2-5-10")); // OK is offered once one is chosen
    EXPECT_TRUE(lesefolge::FolgtDerLesefolge(&dlg));
}

} // namespace
