// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratorTestHilfe.h"
#include "Testaufgabe.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <string>

namespace {

// --- tables ---

TEST_F(GeneratorTest, KindTableSortsNumbersByTheirNonZeroPlaces) {
    // The kind adds 1 for a non-zero ones place, 2 for the tens and 4 for the hundreds: 101 gives
    // 4 + 1 = 5, 990 gives 4 + 2 = 6. Two numbers fall outside this sum: 0 counts as kind 1 and
    // 1000 as kind 4.
    const std::pair<int, int> faelle[] = {{0, 1},   {9, 1},   {10, 2},  {11, 3},
                                          {100, 4}, {101, 5}, {110, 6}, {111, 7},
                                          {909, 5}, {990, 6}, {1000, 4}};
    for (auto [zahl, art] : faelle)
        EXPECT_EQ(g->ArtDerZahl[zahl], art) << zahl;
    // The largest number of each kind really is of that kind.
    for (int art = 1; art <= 7; ++art)
        EXPECT_EQ(g->ArtDerZahl[HoechsteZahlDerArt[art]], art);
}

TEST_F(GeneratorTest, WeightTableIsSymmetricWithItsFixedCorners) {
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; b <= 10; ++b)
            EXPECT_EQ(g->Schwierigkeit[a][b], g->Schwierigkeit[b][a]) << a << "," << b;
    EXPECT_EQ(g->Schwierigkeit[7][8], 10);
    EXPECT_EQ(g->Schwierigkeit[1][0], 3);
    for (int b = 0; b <= 10; ++b)
        EXPECT_EQ(g->Schwierigkeit[0][b], 3);
    // Starts at 1 because the cell [1][0] belongs to the zeros: it weighs 3, like the rest of row
    // 0, while the ones weigh 1.
    for (int b = 1; b <= 10; ++b)
        EXPECT_EQ(g->Schwierigkeit[1][b], 1);
    // 7 x 8 already has weight 10, so this search shows that no other cell weighs more. A tie
    // would still pass.
    int groesstes = 0;
    for (const auto& zeile : g->Schwierigkeit)
        groesstes = std::max(groesstes, *std::max_element(std::begin(zeile), std::end(zeile)));
    EXPECT_EQ(groesstes, 10);
}

// --- sameness, triviality, width ---

TEST(GleicheAufgabe, OnlySwappedAdditionsWithTheSameBlankCountAsEqual) {
    // Swapping is forgiven for plus alone. 3 x 4 and 4 x 3 stay two problems although their
    // results agree, and 3 + 4 with the blank at the result differs from 3 + 4 with the blank at
    // the first operand.
    struct Fall {
        TGSAufgabe a, b;
        bool gleich;
    } const faelle[] = {
        {Aufgabe(3, 4, TRechenart::Plus), Aufgabe(3, 4, TRechenart::Plus), true},
        {Aufgabe(3, 4, TRechenart::Plus), Aufgabe(4, 3, TRechenart::Plus), true},
        {Aufgabe(7, 3, TRechenart::Minus), Aufgabe(3, 7, TRechenart::Minus), false},
        {Aufgabe(3, 4, TRechenart::Mal), Aufgabe(4, 3, TRechenart::Mal), false},
        {Aufgabe(3, 4, TRechenart::Plus, TPlatzhalterPos::Ergebnis),
         Aufgabe(3, 4, TRechenart::Plus, TPlatzhalterPos::Operand1), false},
        {Aufgabe(3, 4, TRechenart::Plus), Aufgabe(3, 4, TRechenart::Mal), false},
        {Aufgabe(12, 4, TRechenart::Geteilt), Aufgabe(12, 4, TRechenart::Geteilt), true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TGSAufgabengenerator::GleicheAufgabe(f.a, f.b), f.gleich)
            << f.a.Operand1 << Rechenzeichen(f.a.Rechenart) << f.a.Operand2 << " vs "
            << f.b.Operand1 << Rechenzeichen(f.b.Rechenart) << f.b.Operand2;
}

TEST(GleicheAufgabe, IgnoresResultRemainderMessageAndHiddenDigits) {
    // b starts as a full copy, so the four fields changed below are the only differences the
    // comparison could notice.
    TGSAufgabe a = Aufgabe(17, 5, TRechenart::Geteilt), b = a;
    b.Rest = 0;
    b.Ergebnis = 99;
    b.Meldung = "x";
    b.Ziffernwahl[1] = 2;
    EXPECT_TRUE(TGSAufgabengenerator::GleicheAufgabe(a, b));
}

TEST_F(GeneratorTest, TrivialProblemsFollowTheMinimumAndRoundNumberRules) {
    // Either rule alone makes a problem trivial, and both look at the operands and the result by
    // absolute value. With the minimum at 5, 16 - 9 = 7 passes because 16, 9 and 7 all reach it,
    // while -3 + 12 fails through its 3. The round number rule catches one digit followed by
    // zeros, so 30 and 4000 count and 110 does not.
    struct Fall {
        TGSAufgabe p;
        bool minimal;
        std::int32_t minimalwert;
        bool rund;
        bool trivial;
    } const faelle[] = {
        {Aufgabe(7, 3, TRechenart::Plus), false, 0, true, true},      // result 10
        {Aufgabe(12, 30, TRechenart::Plus), false, 0, true, true},    // operand 30
        {Aufgabe(12, 13, TRechenart::Plus), false, 0, true, false},   //
        {Aufgabe(0, 0, TRechenart::Plus), false, 0, true, true},      // every number 0
        {Aufgabe(25, 4000, TRechenart::Plus), false, 0, true, true},  // 4000 = 4 * 10^3
        {Aufgabe(15, 1985, TRechenart::Plus), false, 0, true, true},  // result 2000
        {Aufgabe(15, 1986, TRechenart::Plus), false, 0, true, false}, //
        {Aufgabe(-12, -30, TRechenart::Plus), false, 0, true, true},  // absolute values count
        {Aufgabe(6, 2, TRechenart::Minus), true, 5, false, true},     // result 4
        {Aufgabe(16, 9, TRechenart::Minus), true, 5, false, false},   //
        {Aufgabe(-3, 12, TRechenart::Plus), true, 5, false, true},    // |-3| < 5
        {Aufgabe(12, 13, TRechenart::Plus), false, 5, false, false},  // rule switched off
        {Aufgabe(7, 3, TRechenart::Plus), false, 0, false, false},    // rule switched off
        {Aufgabe(110, 13, TRechenart::Plus), false, 0, true, false},  // 110 is not k * 10^n
    };
    for (const auto& f : faelle) {
        // All three settings are written for each row because the rows share one generator; a rule
        // left on would spill into the next row.
        g->MinimalwertAktiv = f.minimal;
        g->Minimalwert = f.minimalwert;
        g->Keine10HochN = f.rund;
        EXPECT_EQ(g->IstTrivial(f.p), f.trivial)
            << f.p.Operand1 << Rechenzeichen(f.p.Rechenart) << f.p.Operand2;
    }
}

TEST(Stellenbreite, CountsTheWidestNumberWithItsMinusSignButNotTheRemainder) {
    // The width is the longest text among the two operands and the result, with a minus sign
    // counting as one character. -5 + 23 = 18 stays at 2 because "-5" is no longer than "23",
    // while 5 + -23 = -18 needs 3. -46341 x 46340 = -2147441940 has ten digits and the sign, hence
    // 11.
    struct Fall {
        TGSAufgabe p;
        std::int32_t breite;
    } const faelle[] = {
        {Aufgabe(5, 23, TRechenart::Plus), 2},
        {Aufgabe(-5, 23, TRechenart::Plus), 2},
        {Aufgabe(5, -23, TRechenart::Plus), 3},
        {Aufgabe(0, 0, TRechenart::Plus), 1},
        {Aufgabe(999, 1, TRechenart::Plus), 4},
        {Aufgabe(17, 5, TRechenart::Geteilt), 2},
        {Aufgabe(-46341, 46340, TRechenart::Mal), 11},
        {Aufgabe(2147483647, 1, TRechenart::Mal), 10},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TGSAufgabengenerator::Stellenbreite(f.p), f.breite)
            << f.p.Operand1 << Rechenzeichen(f.p.Rechenart) << f.p.Operand2;
    TGSAufgabe rest = Aufgabe(17, 5, TRechenart::Geteilt);
    // Written out, this remainder takes eight characters, yet the width stays at the 2 of "17".
    rest.Rest = -1234567;
    EXPECT_EQ(TGSAufgabengenerator::Stellenbreite(rest), 2);
}

// --- hidden digits ---

// Every hidden digit belongs to a number that has a character in that column.
void ErwarteZiffernwahlPasst(const TGSAufgabe& p) {
    // The order matches the codes in Ziffernwahl: 0 is the first operand, 1 the second, 2 the
    // result. The texts keep their minus sign, so the sign fills a column of its own.
    const std::string texte[3] = {std::to_string(p.Operand1), std::to_string(p.Operand2),
                                  std::to_string(p.Ergebnis)};
    const int w = std::min(TGSAufgabengenerator::Stellenbreite(p), 10);
    // Columns count from the right, beginning with the ones at 1, so a number reaches column j
    // when its text has at least j characters. In 5 + 23 = 28 column 2 may hold code 1 or 2, but
    // not 0.
    for (int j = 1; j <= w; ++j) {
        const int c = p.Ziffernwahl[j];
        // This has to stop the helper rather than just report, because c is the index into the
        // three texts on the next line.
        ASSERT_LE(c, 2);
        EXPECT_GE(static_cast<int>(texte[c].size()), j)
            << texte[0] << " " << texte[1] << " " << texte[2] << " column " << j;
    }
}

TEST_F(GeneratorTest, HiddenDigitsFallOnlyOnNumbersWideEnough) {
    // One-digit first operand, two-digit second: 5 + 23 = 28 and the like, also negative.
    g->PlusKommtVor = true;
    g->NurStellenwerte = true;
    g->Zahlenraum = 1000;
    g->Stellenwert[1][1][1] = g->Stellenwert[1][2][1] = true;
    g->Stellenwert[2][1][1] = g->Stellenwert[2][1][2] = true;
    g->Stellenwert[2][2][2] = true;
    g->NegativPlusMinus = TDreiwahl::ja;
    std::map<int, std::set<int>> gesehen; // column -> codes, for 1-digit + 2-digit sums
    std::set<int> zehnerBeiMinus;
    for (int i = 0; i < 3000; ++i) {
        TGSAufgabe p;
        g->ZieheAufgabe(p);
        ErwarteGueltig(p);
        ErwarteZiffernwahlPasst(p);
        // Without signs and with a result below 100, the first operand ends at column 1, while the
        // second operand and the result reach column 2.
        if (p.Operand1 > 0 && p.Operand2 > 0 && p.Ergebnis < 100)
            for (int j = 1; j <= 2; ++j)
                gesehen[j].insert(p.Ziffernwahl[j]);
        // The result must have two digits here. In a case such as -5 + 12 = 7 it would not reach
        // column 2, and code 2 could not turn up there.
        if (p.Operand1 < 0 && p.Operand2 > 0 && p.Ergebnis >= 10)
            zehnerBeiMinus.insert(p.Ziffernwahl[2]);
    }
    EXPECT_EQ(gesehen[1], (std::set<int>{0, 1, 2}));
    // Code 0 must be absent as well as 1 and 2 present: a one-digit first operand has nothing to
    // hide in the tens.
    EXPECT_EQ(gesehen[2], (std::set<int>{1, 2}));
    // -5 + 23 = 18: the minus sign makes the first operand two characters wide.
    EXPECT_EQ(zehnerBeiMinus, (std::set<int>{0, 1, 2}));
}

TEST_F(GeneratorTest, ProblemsWiderThanTenColumnsHideDigitsOnlyInTheFirstTen) {
    // 46340 x 46341 has ten digits; negative it is eleven characters wide.
    g->MalKommtVor = true;
    g->MalArt = TMalArt::Intervalle;
    // Intervals of a single value pin both factors, so the draws differ only in signs, blank and
    // hidden digits.
    g->Faktor1Von = g->Faktor1Bis = 46340;
    g->Faktor2Von = g->Faktor2Bis = 46341;
    g->NegativMalGeteilt = TDreiwahl::immer;
    bool elf = false;
    for (int i = 0; i < 50; ++i) {
        TGSAufgabe p;
        g->ZieheAufgabe(p);
        ErwarteGueltig(p);
        ErwarteZiffernwahlPasst(p);
        // Two negative factors give a positive product that is only ten wide. Eleven needs exactly
        // one minus sign, so it is enough that some draw gets there.
        elf = elf || TGSAufgabengenerator::Stellenbreite(p) == 11;
    }
    EXPECT_TRUE(elf);
}

// --- signs and blanks ---

TEST_F(GeneratorTest, SignsFollowTheNegativeNumberMode) {
    struct Fall {
        TDreiwahl modus;
        double aNegativ; // share of draws with a negative first operand
        bool immerNegativ;
    } const faelle[] = {
        {TDreiwahl::nein, 0.0, false}, {TDreiwahl::ja, 0.4, false}, {TDreiwahl::immer, 0.4, true}};
    for (const auto& f : faelle) {
        int aNeg = 0, bNeg = 0;
        constexpr int n = 10000;
        for (int i = 0; i < n; ++i) {
            // Set afresh in each round because the call changes the signs in place; otherwise one
            // draw would start from the signs of the one before.
            std::int32_t a = 6, b = 7;
            g->VorzeichenVerteilen(a, b, f.modus, a + b);
            aNeg += a < 0;
            bNeg += b < 0;
            if (f.immerNegativ) {
                ASSERT_TRUE(a < 0 || b < 0);
            }
            ASSERT_EQ(std::abs(a), 6);
            ASSERT_EQ(std::abs(b), 7);
        }
        // With 10000 draws the share scatters by about 0.005 around 0.4, so a tolerance of 0.03 is
        // some six standard deviations and chance failures are very rare.
        EXPECT_NEAR(aNeg / double(n), f.aNegativ, 0.03) << int(f.modus);
        if (f.modus == TDreiwahl::ja) {
            EXPECT_NEAR(bNeg / double(n), 0.4, 0.03);
        }
        if (f.modus ==
            TDreiwahl::immer) { // b turns negative whenever a stayed positive, else 4 in 10
            // The sum is 0.76: b is forced negative in the 60 percent of draws where a stayed
            // positive, and turns negative in 40 percent of the rest.
            EXPECT_NEAR(bNeg / double(n), 0.6 + 0.4 * 0.4, 0.03);
        }
    }
}

TEST_F(GeneratorTest, NegativeValueLetsTheSecondSignStayRandomInModeAlways) {
    int bNeg = 0;
    for (int i = 0; i < 10000; ++i) {
        std::int32_t a = 6, b = 7;
        // Same operands and mode as in the test above, but the value passed is -1 instead of 13.
        // That alone lifts the compulsion on b, whose share falls from 0.76 to 0.4.
        g->VorzeichenVerteilen(a, b, TDreiwahl::immer, -1);
        bNeg += b < 0;
    }
    EXPECT_NEAR(bNeg / 10000.0, 0.4, 0.03);
}

TEST_F(GeneratorTest, BlankIsChosenAmongTheAllowedPositions) {
    using P = TPlatzhalterPos;
    // The result is the fallback in two cases: when blanks are switched off, whatever the three
    // positions say, and when they are switched on with no position allowed.
    struct Fall {
        bool enabled, op1, op2, erg;
        std::set<TPlatzhalterPos> erwartet;
    } const faelle[] = {
        {false, true, true, true, {P::Ergebnis}},
        {true, false, false, false, {P::Ergebnis}},
        {true, true, true, false, {P::Operand1, P::Operand2}},
        {true, false, true, false, {P::Operand2}},
        {true, true, true, true, {P::Operand1, P::Operand2, P::Ergebnis}},
    };
    for (const auto& f : faelle) {
        g->PlatzhalterOp1 = f.op1;
        g->PlatzhalterOp2 = f.op2;
        g->PlatzhalterErg = f.erg;
        std::set<TPlatzhalterPos> gesehen;
        // The sets are compared exactly, so there must be enough draws for each allowed position
        // to turn up; a forbidden one fails the test on its first appearance.
        for (int i = 0; i < 200; ++i)
            gesehen.insert(g->PlatzhalterWaehlen(f.enabled));
        EXPECT_EQ(gesehen, f.erwartet);
    }
}

// --- the problem set ---

TEST_F(GeneratorTest, FreshGeneratorMakesTheSingleProblemChooseProblemType) {
    // No operation is chosen, so the draws fail. The set is still not empty: it holds one 0 + 0
    // that carries the message, in slot 1, because the slots in use count from 1.
    g->ErzeugeAufgabenmenge();
    ASSERT_EQ(g->Anzahl, 1);
    EXPECT_EQ(g->Aufgaben[1].Meldung, "Choose problem type!");
    EXPECT_EQ(g->Aufgaben[1].Operand1, 0);
    EXPECT_EQ(g->Aufgaben[1].Operand2, 0);
    EXPECT_EQ(g->Aufgaben[1].Rechenart, TRechenart::Plus);
    EXPECT_EQ(g->Naechste, 1);
    EXPECT_FALSE(g->LetzteNochmal);
}

TEST_F(GeneratorTest, AdditionUpToTenGivesEveryPairThenTheSwappedTwins) {
    g->PlusKommtVor = true;
    g->Zahlenraum = 10;
    g->ZUModus = g->HUModus = TUebergang::mit;
    g->ErzeugeAufgabenmenge();
    // Sums from 2 to 10 with both operands at least 1 allow 1+1+2+2+3+3+4+4+5 = 25 pairs
    // regardless of order. Five of them are doubles such as 3 + 3 and have no twin; the other 20
    // come again swapped, which makes 45.
    ASSERT_EQ(g->Anzahl, 45);
    std::set<std::pair<int, int>> paare;
    std::vector<const TGSAufgabe*> ungleich;
    for (int i = 1; i <= 25; ++i) {
        const auto& p = g->Aufgaben[i];
        ErwarteGueltig(p);
        EXPECT_GE(std::min(p.Operand1, p.Operand2), 1);
        EXPECT_LE(p.Ergebnis, 10);
        // Stored with the smaller operand first, so a swapped repeat among the first 25 would
        // collapse into one entry and the size below would fall short of 25.
        paare.emplace(std::min(p.Operand1, p.Operand2), std::max(p.Operand1, p.Operand2));
        if (p.Operand1 != p.Operand2)
            ungleich.push_back(&p);
    }
    EXPECT_EQ(paare.size(), 25u);
    ASSERT_EQ(ungleich.size(), 20u);
    for (int k = 0; k < 20; ++k) {
        // The twins begin right after the 25 pairs and keep the order of their originals, with the
        // doubles left out, so twin k belongs to the k-th unequal pair.
        const auto& zwilling = g->Aufgaben[26 + k];
        EXPECT_EQ(zwilling.Operand1, ungleich[k]->Operand2);
        EXPECT_EQ(zwilling.Operand2, ungleich[k]->Operand1);
        EXPECT_EQ(zwilling.Ergebnis, ungleich[k]->Ergebnis);
        EXPECT_EQ(zwilling.PlatzhalterPos, ungleich[k]->PlatzhalterPos);
        // The same digits stay hidden: codes 0 and 1 change places with the operands.
        for (int j = 1; j <= 2; ++j) {
            const int c = ungleich[k]->Ziffernwahl[j];
            // 1 - c turns 0 into 1 and 1 into 0. Code 2 stays because the result is the same
            // number in both problems.
            EXPECT_EQ(zwilling.Ziffernwahl[j], c == 2 ? 2 : 1 - c);
        }
    }
}

TEST_F(GeneratorTest, SetWithManyPossibleProblemsStopsAtThreeHundred) {
    g->PlusKommtVor = true;
    g->Zahlenraum = 1000;
    g->ZUModus = g->HUModus = TUebergang::mit;
    g->ErzeugeAufgabenmenge();
    EXPECT_EQ(g->Anzahl, TGSAufgabengenerator::MaxAufgaben);
    const auto menge = Menge();
    // Compares each pair once. Swapped additions with the same blank count as equal here, so a
    // full set may not contain the twins that the small set above ends with.
    for (size_t i = 0; i < menge.size(); ++i) {
        ErwarteGueltig(menge[i]);
        for (size_t k = 0; k < i; ++k)
            ASSERT_FALSE(TGSAufgabengenerator::GleicheAufgabe(menge[i], menge[k])) << i << k;
    }
}

TEST_F(GeneratorTest, SettingsChecksFailEveryDrawWithTheirMessage) {
    struct Fall {
        const char* name;
        std::function<void(TGSAufgabengenerator&)> einstellen;
        std::string meldung;
    } const faelle[] = {
        {"plus and minus, only O+O, always cot",
         [](TGSAufgabengenerator& g) {
             // Plus is wanted as well, yet each problem in the set must carry the message about
             // minus: one operation that cannot be served fails the whole draw. The leading space
             // belongs to the expected text.
             g.PlusKommtVor = g.MinusKommtVor = g.NurKombination = true;
             g.Kombination[1][1] = true;
             g.ZUModus = TUebergang::immer;
         },
         " Choose problem type for minus!"},
        {"plus without any combination",
         [](TGSAufgabengenerator& g) { g.PlusKommtVor = g.NurKombination = true; },
         "Choose problem type for plus!"},
        {"place values for the first operand only",
         [](TGSAufgabengenerator& g) {
             g.PlusKommtVor = g.NurStellenwerte = g.NurKombination = true;
             g.Stellenwert[1][1][1] = true;
         },
         "In +/- (on bottom) there is at least one operand without chosen digits."},
        {"times table without rows", [](TGSAufgabengenerator& g) { g.MalKommtVor = true; },
         "Choose times table entries!"},
        {"special products without kinds",
         [](TGSAufgabengenerator& g) {
             // The row before leaves MalArt at its default and is told to choose table entries.
             // The same setting with Besondere has to reach a different check.
             g.MalKommtVor = true;
             g.MalArt = TMalArt::Besondere;
         },
         "Choose multiplication problem type."},
        {"division table without rows",
         [](TGSAufgabengenerator& g) {
             g.GeteiltKommtVor = true;
             g.RestModus = TDreiwahl::ja;
         },
         "Choose times table entries for division!"},
    };
    for (const auto& f : faelle) {
        // A new generator for each row, since the settings only ever switch things on and would
        // otherwise pile up from row to row.
        auto gen = std::make_unique<TGSAufgabengenerator>();
        f.einstellen(*gen);
        // The failed problems are all 0 + 0, so only the blank can tell them apart. Three allowed
        // positions therefore leave between one and three problems, depending on which positions
        // are drawn.
        gen->PlatzhalterPlusMinus = gen->PlatzhalterMalGeteilt = true;
        gen->PlatzhalterOp1 = gen->PlatzhalterOp2 = gen->PlatzhalterErg = true;
        gen->ErzeugeAufgabenmenge();
        // One failed problem per blank position drawn.
        EXPECT_GE(gen->Anzahl, 1) << f.name;
        EXPECT_LE(gen->Anzahl, 3) << f.name;
        for (int i = 1; i <= gen->Anzahl; ++i) {
            const auto& p = gen->Aufgaben[i];
            EXPECT_EQ(p.Meldung, f.meldung) << f.name;
            EXPECT_EQ(p.Operand1, 0);
            EXPECT_EQ(p.Operand2, 0);
            EXPECT_EQ(p.Rechenart, TRechenart::Plus);
        }
    }
}

TEST_F(GeneratorTest, TrivialDrawsAreRedrawnAndStandOnlyWhenNothingElseComes) {
    g->PlusKommtVor = true;
    g->Zahlenraum = 100;
    g->ZUModus = g->HUModus = TUebergang::mit;
    g->Keine10HochN = true;
    g->ErzeugeAufgabenmenge();
    int trivial = 0;
    for (const auto& p : Menge())
        trivial += g->IstTrivial(p);
    // 31 draws per turn make a trivial problem rare, though not impossible.
    EXPECT_LE(trivial, 3);

    // Failing draws are trivial and cannot be mended by drawing again.
    auto gen = std::make_unique<TGSAufgabengenerator>();
    // Without table rows a draw can only fail, and the resulting 0 + 0 is trivial under the round
    // number rule. Redrawing has to give up at some point, or this call would not return.
    gen->MalKommtVor = true;
    gen->Keine10HochN = true;
    gen->ErzeugeAufgabenmenge();
    ASSERT_EQ(gen->Anzahl, 1);
    EXPECT_EQ(gen->Aufgaben[1].Meldung, "Choose times table entries!");
}

TEST_F(GeneratorTest, OperatorsAreChosenWithEqualChance) {
    g->PlusKommtVor = g->MinusKommtVor = g->MalKommtVor = g->GeteiltKommtVor = true;
    g->Zahlenraum = 100;
    g->ZUModus = g->HUModus = TUebergang::mit;
    // Multiplication fails often (a single cell), yet keeps its share.
    g->MalTabelle[3][4] = true;
    for (int q = 1; q <= 10; ++q)
        g->GeteiltTabelle[5][q] = true;
    std::array<int, 4> anzahl{};
    constexpr int n = 8000;
    // Draws singly instead of building a set: a set drops repeats, and the one multiplication cell
    // would then lose nearly all of its share.
    for (int i = 0; i < n; ++i) {
        TGSAufgabe p;
        g->ZieheAufgabe(p);
        ErwarteGueltig(p);
        // Relies on the four operations having the values 0 to 3, as they index the array
        // directly.
        ++anzahl[static_cast<std::size_t>(p.Rechenart)];
    }
    for (int c : anzahl)
        EXPECT_NEAR(c / double(n), 0.25, 0.02);
}

// --- handing out ---

class AusgabeTest : public GeneratorTest {
protected:
    // A set of n problems told apart by their first operand.
    void MengeMit(int n) {
        for (int i = 1; i <= n; ++i)
            g->Aufgaben[i] = Aufgabe(i, 0, TRechenart::Plus);
        // Puts the generator in the state a newly made set has: slots filled from 1, the first
        // problem next and no repeat pending.
        g->Anzahl = n;
        g->Naechste = 1;
        g->LetzteNochmal = false;
    }
    // Takes exactly as many problems as the set holds. Called at the start of a pass it returns
    // that whole pass, and the next call begins the following one, which is where a reshuffle
    // shows.
    std::vector<int> Durchgang() {
        std::vector<int> folge;
        for (int i = 0; i < g->Anzahl; ++i) {
            TGSAufgabe p;
            g->NaechsteAufgabe(p);
            folge.push_back(p.Operand1);
        }
        return folge;
    }
};

TEST_F(AusgabeTest, SmallSetsRepeatInTheSameOrder) {
    // Sets of up to five problems are not shuffled, so six passes in a row must look alike. The
    // next test starts at six, where mixing sets in.
    for (int n : {1, 2, 5}) {
        MengeMit(n);
        const auto erster = Durchgang();
        std::vector<int> erwartet(n);
        std::iota(erwartet.begin(), erwartet.end(), 1);
        EXPECT_EQ(erster, erwartet);
        for (int runde = 0; runde < 5; ++runde)
            EXPECT_EQ(Durchgang(), erwartet) << n;
    }
}

TEST_F(AusgabeTest, ReshuffleMixesEachHalfOnlyWithinItself) {
    for (int n : {6, 7, 8}) {
        MengeMit(n);
        // The first pass comes in set order and is thrown away; mixing can be seen only from the
        // second one on.
        Durchgang();
        bool gemischt = false;
        for (int runde = 0; runde < 20; ++runde) {
            const auto folge = Durchgang();
            for (int i = 0; i < n; ++i) {
                // A shuffle may happen to leave the order as it was, so one moved problem in the
                // 20 rounds is enough.
                gemischt = gemischt || folge[i] != i + 1;
                // The half is rounded down: with n = 7 places 0 to 2 hold problems 1 to 3 and
                // places 3 to 6 hold 4 to 7. A problem from the end of one pass thus cannot open
                // the next.
                EXPECT_EQ(folge[i] <= n / 2, i < n / 2) << "n " << n << " place " << i;
            }
        }
        EXPECT_TRUE(gemischt) << n;
    }
}

TEST_F(AusgabeTest, ReshuffleOfALargeSetKeepsEveryProblem) {
    MengeMit(300);
    EXPECT_EQ(Durchgang()[0], 1); // the first pass keeps the order of the set
    for (int runde = 0; runde < 3; ++runde) {
        auto folge = Durchgang();
        EXPECT_NE(folge[0], 0);
        // Sorting removes the order and leaves the stock. A pass has exactly 300 places, so a
        // problem handed out twice would push another one out and show up here.
        std::sort(folge.begin(), folge.end());
        std::vector<int> alle(300);
        std::iota(alle.begin(), alle.end(), 1);
        EXPECT_EQ(folge, alle);
    }
}

TEST_F(AusgabeTest, RepeatingTheLastProblemHandsItOutOnceMore) {
    MengeMit(10);
    TGSAufgabe p;
    g->NaechsteAufgabe(p);
    g->NaechsteAufgabe(p);
    EXPECT_EQ(p.Operand1, 2);
    // Only marks the repeat; the problem itself comes with the next request.
    g->LetzteWiederholen();
    g->NaechsteAufgabe(p);
    EXPECT_EQ(p.Operand1, 2);
    g->NaechsteAufgabe(p);
    EXPECT_EQ(p.Operand1, 3);
    // Four requests used up only three problems: the repeat did not move the position forward.
    EXPECT_EQ(g->Naechste, 4);
}

TEST_F(AusgabeTest, NewSetStartsFromItsFirstProblem) {
    g->PlusKommtVor = true;
    g->Zahlenraum = 20;
    g->ZUModus = g->HUModus = TUebergang::mit;
    g->ErzeugeAufgabenmenge();
    TGSAufgabe p;
    g->NaechsteAufgabe(p);
    // Leaves a repeat pending on purpose. Making a new set has to drop it and go back to the
    // front, or the next request would not give the new first problem.
    g->LetzteWiederholen();
    g->ErzeugeAufgabenmenge();
    g->NaechsteAufgabe(p);
    EXPECT_EQ(p, g->Aufgaben[1]);
}

} // namespace
