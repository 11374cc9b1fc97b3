// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

class ZufallTest : public ::testing::Test {
protected:
    // The seed belongs to the shared source, not to the fixture, so it is released after each
    // test; a failed assertion does not skip this.
    void TearDown() override { ZufallFreigeben(); }

    // Each call moves the shared source on, so two calls in a row give neighbouring stretches of
    // one sequence.
    static std::vector<int> Folge(int n, int laenge) {
        std::vector<int> folge;
        for (int i = 0; i < laenge; ++i)
            folge.push_back(Zufall(n));
        return folge;
    }
};

TEST_F(ZufallTest, FixedSeedGivesTheSameNumbersOnEveryPlatform) {
    // Recorded once; a change here means saved seeds no longer reproduce their sheets.
    ZufallFesterStartwert(42);
    EXPECT_EQ(Folge(1000, 6), (std::vector<int>{83, 378, 680, 924, 991, 769}));
    EXPECT_EQ(ZufallGross(10000000000), 8934200754);
}

TEST_F(ZufallTest, ASequenceOfItsOwnDrawsAsTheSourceAndTakesNothingFromIt) {
    // The source gets seed 1 and the sequence 42, so numbers drawn from the source by mistake
    // would not match the recorded ones of seed 42.
    ZufallFesterStartwert(1);
    const auto vorher = ZufallVerbraucht();
    TZufallsfolge folge(42);
    std::vector<int> zahlen;
    for (int i = 0; i < 6; ++i)
        zahlen.push_back(folge.Zahl(1000));
    EXPECT_EQ(zahlen, (std::vector<int>{83, 378, 680, 924, 991, 769}));
    EXPECT_EQ(folge.Zahl(1), 0);
    EXPECT_EQ(ZufallVerbraucht(), vorher);
}

TEST_F(ZufallTest, ClockReseedIsIgnoredWhileSeedIsFixed) {
    ZufallFesterStartwert(7);
    const auto erste = Folge(1000, 5);
    const auto zweite = Folge(1000, 5);
    ZufallFesterStartwert(7);
    EXPECT_EQ(Folge(1000, 5), erste);
    // Had this call reseeded the source, zweite would not follow on from erste below.
    ZufallUhrzeitStart();
    EXPECT_EQ(Folge(1000, 5), zweite);
}

TEST_F(ZufallTest, ReleasedSourceIsReseededFromTheClock) {
    ZufallFesterStartwert(7);
    const auto fest = Folge(1000000, 4);
    ZufallFesterStartwert(7);
    ZufallFreigeben();
    EXPECT_NE(Folge(1000000, 4), fest);
}

// A bound of 1 or less leaves 0 as the sole result, so nothing needs drawing; 2 is the smallest
// bound that has to use up a number.
TEST_F(ZufallTest, BoundsOfZeroOrOneGiveZeroAndTakeNoNumber) {
    ZufallFesterStartwert(1);
    const auto vorher = ZufallVerbraucht();
    for (int n : {-5, 0, 1})
        EXPECT_EQ(Zufall(n), 0) << n;
    EXPECT_EQ(ZufallGross(-1), 0);
    EXPECT_EQ(ZufallVerbraucht(), vorher);
    Zufall(2);
    EXPECT_GT(ZufallVerbraucht(), vorher);
}

TEST_F(ZufallTest, ValuesAreUniformOverTheRange) {
    ZufallFesterStartwert(3);
    constexpr int n = 7, zuege = 70000;
    std::array<int, n> anzahl{};
    for (int i = 0; i < zuege; ++i) {
        const int z = Zufall(n);
        ASSERT_GE(z, 0);
        ASSERT_LT(z, n);
        ++anzahl[z];
    }
    // 70000 draws over 7 values give 10000 each; 9500 and 10500 are about five standard deviations
    // away, and the fixed seed makes the outcome repeatable.
    for (int c : anzahl) {
        EXPECT_GT(c, zuege / n * 95 / 100);
        EXPECT_LT(c, zuege / n * 105 / 100);
    }
}

TEST_F(ZufallTest, LargeBoundsReachBeyondTheIntRange) {
    ZufallFesterStartwert(5);
    constexpr std::int64_t n = 6000000000;
    bool ueberInt = false;
    for (int i = 0; i < 100; ++i) {
        const auto z = ZufallGross(n);
        ASSERT_GE(z, 0);
        ASSERT_LT(z, n);
        ueberInt = ueberInt || z > 2147483647;
    }
    EXPECT_TRUE(ueberInt);
}

TEST_F(ZufallTest, HitsComeWithTheirChance) {
    ZufallFesterStartwert(9);
    constexpr int zuege = 40000;
    // At 0.25, 10000 of 40000 hits are expected, give or take 400. Chances of 0 or less must not
    // hit at all, and just below 1 a single miss is tolerated.
    struct Fall {
        double p;
        int mindestens, hoechstens;
    } const faelle[] = {
        {0, 0, 0},
        {-1, 0, 0},
        {1e-300, 0, 0},
        {0.25, 9600, 10400},
        // Differs from 0.25 only far below the first 32 binary digits.
        {0.25 + 0x1p-50, 9600, 10400},
        {1 - 0x1p-53, zuege - 1, zuege},
        {1, zuege, zuege},
    };
    for (const auto& f : faelle) {
        int treffer = 0;
        for (int i = 0; i < zuege; ++i)
            treffer += ZufallTreffer(f.p);
        EXPECT_GE(treffer, f.mindestens) << f.p;
        EXPECT_LE(treffer, f.hoechstens) << f.p;
    }
}

TEST_F(ZufallTest, FractionsFillTheUnitInterval) {
    ZufallFesterStartwert(11);
    double kleinste = 1, groesste = 0, summe = 0;
    for (int i = 0; i < 10000; ++i) {
        const double x = ZufallAnteil();
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 1);
        kleinste = std::min(kleinste, x);
        groesste = std::max(groesste, x);
        summe += x;
    }
    // About 10 of the 10000 fractions should fall into each outer thousandth, so both ends have to
    // be touched, though 1 itself is excluded.
    EXPECT_LT(kleinste, 0.001);
    EXPECT_GT(groesste, 0.999);
    EXPECT_NEAR(summe / 10000, 0.5, 0.01);
}

} // namespace
