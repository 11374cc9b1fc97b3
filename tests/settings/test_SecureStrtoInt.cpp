// SPDX-License-Identifier: GPL-3.0-or-later
#include "SecureStrtoInt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fall {
    std::string text;
    std::int32_t fallback;
    std::int32_t erwartet;
};

class SecureStrtoIntTest : public ::testing::TestWithParam<Fall> {};

TEST_P(SecureStrtoIntTest, KeepsOnlyDigits) {
    const Fall& f = GetParam();
    EXPECT_EQ(SecureStrtoInt(f.text, f.fallback), f.erwartet) << '"' << f.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texte, SecureStrtoIntTest,
    ::testing::Values(Fall{"a1b2", 7, 12}, Fall{"-50", 7, 50}, Fall{"1 000", 7, 1000},
                      Fall{"abc", 7, 7}, Fall{"", 1000, 1000}, Fall{"0", 7, 0}, Fall{"007", 1, 7},
                      Fall{"2147483647", 7, 2147483647}, Fall{"2147483648", 7, 7},
                      Fall{"99999999999999999999", 3, 3}, Fall{"\xe4\xf6 5", 1, 5}));

TEST(SecureStrtoIntMitVorzeichen, KeepsALeadingMinusSign) {
    const Fall faelle[] = {
        {"-3", 0, -3},         {"  -3", 0, -3},      {"x-3", 0, 3},
        {"3-", 0, 3},          {"--", 9, 9},         {"-2147483648", 0, -2147483647 - 1},
        {"-2147483649", 5, 5}, {"2147483648", 5, 5}, {"12", 0, 12},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SecureStrtoIntMitVorzeichen(f.text, f.fallback), f.erwartet)
            << '"' << f.text << '"';
}

} // namespace
