// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratorTestHilfe.h"

#include <map>
#include <string>

namespace {

using Paar = std::pair<std::int32_t, std::int32_t>;

class MalGeteiltTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        g->MalKommtVor = true;
    }

    std::map<Paar, int> Haeufigkeiten(void (TGSAufgabengenerator::*strategie)(TGSAufgabe&), int n) {
        std::map<Paar, int> anzahl;
        for (const auto& p : Ziehen(strategie, n)) {
            ErwarteGueltig(p);
            ++anzahl[{p.Operand1, p.Operand2}];
        }
        return anzahl;
    }

    void Schriftlich(int gruppe, std::int32_t d1, std::int32_t d2, std::int32_t z1,
                     std::int32_t z2) {
        g->Stellenintervall[gruppe] = d1;
        g->Stellenintervall[gruppe + 1] = d2;
        g->Stellenintervall[gruppe + 2] = z1;
        g->Stellenintervall[gruppe + 3] = z2;
    }
};

int Stellen(std::int64_t x) {
    return static_cast<int>(std::to_string(std::llabs(x)).size());
}

int Endnullen(std::int64_t x) {
    int n = 0;
    for (; x != 0 && x % 10 == 0; x /= 10)
        ++n;
    return n;
}

// --- multiplication ---

TEST_F(MalGeteiltTest, TimesTableRowGivesEachOfItsProblemsEquallyOften) {
    for (int m = 1; m <= 10; ++m)
        g->MalTabelle[5][m] = true;
    const auto anzahl = Haeufigkeiten(&TGSAufgabengenerator::MalAufgabe, 10000);
    ASSERT_EQ(anzahl.size(), 10u);
    for (const auto& [paar, n] : anzahl) {
        EXPECT_EQ(paar.second, 5); // the row is the second factor
        EXPECT_NEAR(n, 1000, 120) << paar.first;
    }
}

TEST_F(MalGeteiltTest, DifficultProductsWeighMore) {
    for (int r : {7, 8})
        for (int m = 1; m <= 10; ++m)
            g->MalTabelle[r][m] = true;
    g->MalSchwereHaeufiger = true;
    const auto anzahl = Haeufigkeiten(&TGSAufgabengenerator::MalAufgabe, 40000);
    const double leicht = anzahl.at({1, 7});
    EXPECT_NEAR(anzahl.at({7, 8}) / leicht, 10.0, 2.5);
    EXPECT_NEAR(anzahl.at({8, 7}) / leicht, 10.0, 2.5);
}

TEST_F(MalGeteiltTest, SquareProblemsComeUpToTheirBoundEvenOutsideTheRows) {
    for (int m = 1; m <= 10; ++m)
        g->MalTabelle[2][m] = true;
    g->Quadrataufgaben = true;
    g->QuadrataufgabenBis = 12;
    const auto anzahl = Haeufigkeiten(&TGSAufgabengenerator::MalAufgabe, 5000);
    EXPECT_EQ(anzahl.count({7, 7}), 1u);
    EXPECT_EQ(anzahl.count({12, 12}), 1u);
    EXPECT_EQ(anzahl.count({13, 13}), 0u);
    EXPECT_EQ(anzahl.count({7, 3}), 0u);
}

TEST_F(MalGeteiltTest, IntervalFactorsMayBeGivenInEitherOrder) {
    g->MalArt = TMalArt::Intervalle;
    g->Faktor1Von = 12;
    g->Faktor1Bis = 5;
    g->Faktor2Von = 3;
    g->Faktor2Bis = 3;
    std::set<std::int32_t> erste;
    for (const auto& [paar, n] : Haeufigkeiten(&TGSAufgabengenerator::MalAufgabe, 2000)) {
        erste.insert(paar.first);
        EXPECT_EQ(paar.second, 3);
    }
    EXPECT_EQ(erste, (std::set<std::int32_t>{5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(MalGeteiltTest, SpecialProductsTakeTheChosenKinds) {
    g->MalArt = TMalArt::Besondere;
    g->BesondereProdukteAnzahl = 2;
    g->BesondereProdukte[1][0] = 1; // O x T
    g->BesondereProdukte[1][1] = 2;
    g->BesondereProdukte[2][0] = 2; // T x O
    g->BesondereProdukte[2][1] = 1;
    bool eT = false, tE = false;
    for (const auto& [paar, n] : Haeufigkeiten(&TGSAufgabengenerator::MalAufgabe, 2000)) {
        const auto [a, b] = paar;
        const bool einerMalZehner = a >= 1 && a <= 9 && b % 10 == 0 && b >= 10 && b <= 90;
        const bool zehnerMalEiner = b >= 1 && b <= 9 && a % 10 == 0 && a >= 10 && a <= 90;
        EXPECT_TRUE(einerMalZehner || zehnerMalEiner) << a << " x " << b;
        eT = eT || einerMalZehner;
        tE = tE || zehnerMalEiner;
    }
    EXPECT_TRUE(eT);
    EXPECT_TRUE(tE);
}

TEST_F(MalGeteiltTest, WrittenNumbersKeepTheirDigitAndZeroCounts) {
    struct Fall {
        std::int32_t d1, d2, z1, z2;
        bool null;
    } const faelle[] = {
        {3, 3, 1, 1, false}, {1, 1, 0, 0, true},  {2, 5, 0, 2, false},
        {7, 7, 6, 6, false}, {4, 2, 0, 0, false}, // "up to" below "from" keeps "from"
        {1, 3, 5, 6, false},                      // more zeros than digits allow
    };
    for (const auto& f : faelle) {
        Schriftlich(1, f.d1, f.d2, f.z1, f.z2);
        g->KleinsterOperand = f.null ? 0 : 1;
        std::set<int> stellenGesehen;
        bool nullGesehen = false;
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t x = g->SchriftlichZahl(1);
            if (x == 0) {
                nullGesehen = true;
                continue;
            }
            const int d = Stellen(x);
            stellenGesehen.insert(d);
            EXPECT_GE(d, f.d1);
            EXPECT_LE(d, std::max(f.d1, f.d2));
            EXPECT_GE(Endnullen(x), std::min(f.z1, d - 1)) << x;
        }
        EXPECT_EQ(nullGesehen, f.null) << f.d1 << ".." << f.d2;
        EXPECT_EQ(*stellenGesehen.rbegin(), std::max(f.d1, f.d2));
    }
    Schriftlich(1, 3, 3, 1, 1);
    g->KleinsterOperand = 1;
    std::set<std::int32_t> werte;
    for (int i = 0; i < 3000; ++i)
        werte.insert(g->SchriftlichZahl(1));
    EXPECT_EQ(*werte.begin(), 100);
    EXPECT_EQ(*werte.rbegin(), 990);
    EXPECT_EQ(werte.size(), 90u); // 10..99 times 10
}

TEST_F(MalGeteiltTest, WrittenProductsBeyondThirtyTwoBitsAreRefused) {
    g->MalArt = TMalArt::Schriftlich;
    Schriftlich(1, 5, 7, 0, 0);
    Schriftlich(5, 4, 7, 0, 0);
    g->NegativMalGeteilt = TDreiwahl::ja;
    int gueltig = 0, zuGross = 0;
    for (const auto& p : Ziehen(&TGSAufgabengenerator::MalAufgabe, 3000)) {
        if (p.Meldung.empty()) {
            ErwarteGueltig(p);
            ++gueltig;
        } else {
            EXPECT_EQ(p.Meldung.rfind("Numbers too large: ", 0), 0u) << p.Meldung;
            ++zuGross;
        }
    }
    EXPECT_GT(gueltig, 0);
    EXPECT_GT(zuGross, 0);

    // Where no product fits, the draw fails after its tries with that message.
    Schriftlich(1, 7, 7, 0, 0);
    Schriftlich(5, 7, 7, 0, 0);
    TGSAufgabe p;
    g->ZieheAufgabe(p);
    EXPECT_EQ(p.Meldung.rfind("Numbers too large: ", 0), 0u) << p.Meldung;
    EXPECT_EQ(p.Operand1, 0);
}

// --- division ---

class GeteiltTest : public MalGeteiltTest {
protected:
    void SetUp() override {
        MalGeteiltTest::SetUp();
        g->MalKommtVor = false;
        g->GeteiltKommtVor = true;
    }
    void Reihe(int d) {
        for (int q = 0; q <= 10; ++q)
            g->GeteiltTabelle[d][q] = true;
    }
};

TEST_F(GeteiltTest, TimesTableDivisionsFollowRowLowestResultAndRemainderMode) {
    struct Fall {
        TDreiwahl rest;
        std::int32_t minErgebnis;
        std::int32_t kleinsterDividend, groessterDividend;
        bool mitRest;
    } const faelle[] = {{TDreiwahl::nein, 0, 3, 30, false},
                        {TDreiwahl::nein, 4, 12, 30, false},
                        {TDreiwahl::immer, 0, 1, 32, true}};
    for (const auto& f : faelle) {
        auto gen = std::make_unique<TGSAufgabengenerator>();
        gen->GeteiltKommtVor = true;
        for (int q = 0; q <= 10; ++q)
            gen->GeteiltTabelle[3][q] = q >= 1; // zero not allowed
        gen->RestModus = f.rest;
        gen->MinErgebnisDivision = f.minErgebnis;
        std::set<std::int32_t> dividenden;
        for (int i = 0; i < 3000; ++i) {
            TGSAufgabe p;
            gen->GeteiltAufgabe(p);
            ErwarteGueltig(p);
            EXPECT_EQ(p.Operand2, 3);
            EXPECT_EQ(p.Rest != 0, f.mitRest) << p.Operand1;
            dividenden.insert(p.Operand1);
        }
        EXPECT_EQ(*dividenden.begin(), f.kleinsterDividend);
        EXPECT_EQ(*dividenden.rbegin(), f.groessterDividend);
        EXPECT_EQ(dividenden.size(), f.mitRest ? 22u : size_t(10 - std::max(f.minErgebnis, 1) + 1));
    }
}

TEST_F(GeteiltTest, DivisorOneCannotLeaveARemainder) {
    Reihe(1);
    g->RestModus = TDreiwahl::immer;
    for (const auto& p : Ziehen(&TGSAufgabengenerator::GeteiltAufgabe, 200)) {
        ErwarteGueltig(p);
        EXPECT_EQ(p.Operand2, 1);
        EXPECT_EQ(p.Rest, 0);
    }
    // With other rows as well, a divisor of 1 is chosen again.
    Reihe(4);
    int eins = 0;
    for (const auto& p : Ziehen(&TGSAufgabengenerator::GeteiltAufgabe, 2000)) {
        ErwarteGueltig(p);
        eins += p.Operand2 == 1;
    }
    EXPECT_EQ(eins, 0);
}

TEST_F(GeteiltTest, RemainderYesGivesRemaindersAboutHalfTheTime) {
    Reihe(7);
    g->RestModus = TDreiwahl::ja;
    int mitRest = 0;
    const auto liste = Ziehen(&TGSAufgabengenerator::GeteiltAufgabe, 6000);
    for (const auto& p : liste) {
        ErwarteGueltig(p);
        mitRest += p.Rest != 0;
    }
    EXPECT_NEAR(mitRest / double(liste.size()), 0.5, 0.03);
}

TEST_F(GeteiltTest, DivisorZeroIsNeverDrawnAndItsCellsStayCleared) {
    g->NullMalGeteilt = true;
    Reihe(5);
    for (int q = 0; q <= 10; ++q)
        g->GeteiltTabelle[0][q] = true;
    g->MinErgebnisDivision = 2;
    for (const auto& p : Ziehen(&TGSAufgabengenerator::GeteiltAufgabe, 500)) {
        ErwarteGueltig(p);
        EXPECT_EQ(p.Operand2, 5);
        EXPECT_GE(p.Ergebnis, 2);
    }
    EXPECT_FALSE(g->GeteiltTabelle[0][5]);
    EXPECT_FALSE(g->GeteiltTabelle[5][1]);
    EXPECT_TRUE(g->GeteiltTabelle[5][2]);
}

TEST_F(GeteiltTest, WrittenDivisionWithoutRemainderIsExact) {
    g->GeteiltArt = TGeteiltArt::Schriftlich;
    g->RestModus = TDreiwahl::nein;
    Schriftlich(9, 4, 4, 0, 0);
    Schriftlich(13, 1, 1, 0, 0);
    bool dreiGesehen = false;
    for (const auto& p : Ziehen(&TGSAufgabengenerator::GeteiltAufgabe, 3000)) {
        ErwarteGueltig(p);
        EXPECT_EQ(p.Rest, 0);
        EXPECT_GE(p.Operand2, 1);
        // The smallest multiple of the divisor from 1000 down, e.g. 994 = 7 x 142.
        EXPECT_LE(p.Operand1, 9999);
        EXPECT_GT(p.Operand1, 1000 - p.Operand2) << p.Operand1 << " : " << p.Operand2;
        if (p.Operand2 == 3) {
            dreiGesehen = true;
            EXPECT_GE(p.Ergebnis, 333);
        }
    }
    EXPECT_TRUE(dreiGesehen);
}

TEST_F(GeteiltTest, WrittenDivisionZerosLandInTheDividend) {
    g->GeteiltArt = TGeteiltArt::Schriftlich;
    g->RestModus = TDreiwahl::nein;
    Schriftlich(9, 7, 7, 2, 2);
    Schriftlich(13, 1, 1, 0, 0);
    for (const auto& p : Ziehen(&TGSAufgabengenerator::GeteiltAufgabe, 2000)) {
        ErwarteGueltig(p);
        EXPECT_EQ(p.Rest, 0);
        EXPECT_GE(Endnullen(p.Operand1), 2) << p.Operand1 << " : " << p.Operand2;
    }
}

TEST_F(GeteiltTest, WrittenDivisionWithRemainderMeetsTheLowestResult) {
    g->GeteiltArt = TGeteiltArt::Schriftlich;
    g->RestModus = TDreiwahl::immer;
    g->MinErgebnisDivision = 5;
    Schriftlich(9, 3, 4, 0, 0);
    Schriftlich(13, 1, 2, 0, 0);
    for (const auto& p : Ziehen(&TGSAufgabengenerator::GeteiltAufgabe, 2000)) {
        ErwarteGueltig(p);
        EXPECT_NE(p.Rest, 0);
        EXPECT_GE(p.Ergebnis, 5);
    }
}

TEST_F(GeteiltTest, WrittenDivisionThatCannotReachTheLowestResultFails) {
    struct Fall {
        TDreiwahl rest;
        bool null;
        std::string meldung;
    } const faelle[] = {
        {TDreiwahl::nein, false, "Couldn't find division with remainder >= 10."},
        // The remainder search keeps its last pair; a zero divisor would have no quotient.
        {TDreiwahl::immer, true, "Couldn't find division with a divisor other than 0."},
    };
    for (const auto& f : faelle) {
        g->GeteiltArt = TGeteiltArt::Schriftlich;
        g->RestModus = f.rest;
        g->NullMalGeteilt = f.null;
        g->MinErgebnisDivision = 10;
        Schriftlich(9, 1, 1, 0, 0);
        Schriftlich(13, 1, 1, 0, 0);
        int fehler = 0;
        for (const auto& p : Ziehen(&TGSAufgabengenerator::GeteiltAufgabe, 300)) {
            if (p.Meldung.empty()) {
                ErwarteGueltig(p);
                continue;
            }
            EXPECT_EQ(p.Meldung, f.meldung);
            ++fehler;
        }
        EXPECT_GT(fehler, 0) << int(f.rest);
        if (f.rest == TDreiwahl::nein) {
            EXPECT_EQ(fehler, 300);
        }
    }
}

TEST_F(GeteiltTest, NegativeDivisionsTruncateTowardZero) {
    Reihe(5);
    g->RestModus = TDreiwahl::immer;
    g->NegativMalGeteilt = TDreiwahl::immer;
    bool negativerRest = false;
    for (const auto& p : Ziehen(&TGSAufgabengenerator::GeteiltAufgabe, 2000)) {
        ErwarteGueltig(p);
        EXPECT_TRUE(p.Operand1 < 0 || p.Operand2 < 0);
        if (p.Rest != 0) { // the remainder takes the dividend's sign
            EXPECT_EQ(p.Rest < 0, p.Operand1 < 0);
        }
        negativerRest = negativerRest || p.Rest < 0;
    }
    EXPECT_TRUE(negativerRest);
}

} // namespace
