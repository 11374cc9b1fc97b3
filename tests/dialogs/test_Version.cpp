// SPDX-License-Identifier: GPL-3.0-or-later
#include "Version.h"

#include <gtest/gtest.h>

namespace {

// Both texts are written out in full, so a new version number or date must be entered here too.
TEST(Version, TextsOfTheWindows) {
    EXPECT_EQ(Version::Versionszeile(), "Version 3.2 , 2018-04-11");
    EXPECT_EQ(Version::Hauptfenstertitel(),
              "Ziffernkorb 3.2 - prints pages full of highly configurable math problems");
}

} // namespace
