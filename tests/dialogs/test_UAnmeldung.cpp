// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lesefolge.h"
#include "UAnmeldung.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The name is usually right: the password is where typing starts, and Tab goes as the
// dialog reads from there.
TEST(Anmeldung, StartsAtWhatIsMissingAndTabFollowsTheReadingOrder) {
    for (const char* benutzer : {"", "lehrerin"}) {
        SCOPED_TRACE(benutzer);
        TFAnmeldung dlg(QStringLiteral("drucker.schule.invalid"), QString::fromLatin1(benutzer));
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        EXPECT_EQ(dlg.focusWidget(), *benutzer ? dlg.EPasswort : dlg.EBenutzer);
        EXPECT_TRUE(lesefolge::FolgtDerLesefolge(&dlg));
    }
}

} // namespace
