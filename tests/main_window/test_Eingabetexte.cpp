// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabetexte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct Lesefall {
    const char* text;
    std::optional<double> wert;
};

TEST(RandTextLesen, CleansAndConverts) {
    const Lesefall faelle[] = {
        {"1,5", 1.5},
        {"1.50cm", 1.5},
        {"-1", 1.0},
        {" 0,8 cm", 0.8},
        {"12", 12.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"+2", 2.0},
        {"", std::nullopt},
        {"cm", std::nullopt},
        {"1.2.3", std::nullopt},
        {".", std::nullopt},
        {"1,2.3", std::nullopt},
    };
    for (const Lesefall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(RandTextLesen(f.text), f.wert);
    }
}

TEST(RandTextLesen, EndlessDigitsAreTooLargeNotUnreadable) {
    const std::optional<double> w = RandTextLesen(std::string(400, '9'));
    ASSERT_TRUE(w);
    EXPECT_FALSE(RandWertGueltig(*w));
}

TEST(RandWertGueltig, AcceptsZeroToEightWithTolerance) {
    EXPECT_TRUE(RandWertGueltig(0.0));
    EXPECT_TRUE(RandWertGueltig(-0.001));
    EXPECT_TRUE(RandWertGueltig(8.001));
    EXPECT_FALSE(RandWertGueltig(-0.0011));
    EXPECT_FALSE(RandWertGueltig(8.0011));
    EXPECT_FALSE(RandWertGueltig(12.0));
    EXPECT_FALSE(RandWertGueltig(std::nan("")));
}

struct Anzeigefall {
    double wert;
    char trenner;
    const char* text;
};

TEST(RandTextAnzeigen, TwoSignificantDigitsTwoDecimals) {
    const Anzeigefall faelle[] = {
        {1.0, '.', "1.00cm"},    {0.8, '.', "0.80cm"},       {1.25, '.', "1.30cm"},
        {1.15, '.', "1.20cm"},   {0.0, '.', "0.00cm"},       {8.0, '.', "8.00cm"},
        {0.05, '.', "0.05cm"},   {0.055, '.', "0.06cm"},     {1.234, '.', "1.20cm"},
        {7.96, '.', "8.00cm"},   {0.1 + 0.2, '.', "0.30cm"}, {1.5, ',', "1,50cm"},
        {-1e-17, '.', "0.00cm"},
    };
    for (const Anzeigefall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(RandTextAnzeigen(f.wert, f.trenner), f.text);
    }
}

struct Zoomfall {
    const char* text;
    std::optional<int> prozent;
};

TEST(ZoomProzentLesen, OnlyElevenToNineHundredNinetyNine) {
    const Zoomfall faelle[] = {
        {"150", 150},
        {"150%", 150},
        {"1 5 0", 150},
        {"11", 11},
        {"999%", 999},
        {"10", std::nullopt},
        {"5%", std::nullopt},
        {"1000", std::nullopt},
        {"", std::nullopt},
        {"Ganze Seite", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Zoomfall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ZoomProzentLesen(f.text), f.prozent);
    }
}

} // namespace
