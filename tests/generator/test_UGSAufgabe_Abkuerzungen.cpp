// SPDX-License-Identifier: GPL-3.0-or-later
// Problem sets made with the shortcuts for hopeless searches against the plain search.
#include "GeneratorTestHilfe.h"
#include "LangsameEinstellungen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <tuple>

namespace {

// Digits written as '#', each run of them as one '#' when the number's length may vary.
std::string OhneZiffern(const std::string& text, bool folgenZusammen = false) {
    std::string ergebnis;
    for (unsigned char c : text) {
        if (!std::isdigit(c))
            ergebnis += static_cast<char>(c);
        else if (!folgenZusammen || ergebnis.empty() || ergebnis.back() != '#')
            ergebnis += '#';
    }
    return ergebnis;
}

// Every blank may be the blank, so a set whose every draw fails holds three failed problems.
std::unique_ptr<TGSAufgabengenerator> Generator(const LangsameEinstellung& fall, bool abkuerzen,
                                                bool trivial) {
    auto g = std::make_unique<TGSAufgabengenerator>();
    fall.einstellen(*g);
    g->PlatzhalterPlusMinus = g->PlatzhalterMalGeteilt = true;
    g->PlatzhalterOp1 = g->PlatzhalterOp2 = g->PlatzhalterErg = true;
    g->Keine10HochN = trivial;
    g->Abkuerzungen = abkuerzen;
    g->ErzeugeAufgabenmenge();
    return g;
}

// The failed problems of a set whose every draw fails: 0 + 0 with an expected message, one per
// blank position.
void ErwarteNurFehlschlaege(const TGSAufgabengenerator& g, const LangsameEinstellung& fall) {
    std::set<TPlatzhalterPos> platzhalter;
    for (int i = 1; i <= g.Anzahl; ++i) {
        const TGSAufgabe& p = g.Aufgaben[i];
        EXPECT_EQ(p.Operand1, 0) << fall.name;
        EXPECT_EQ(p.Operand2, 0) << fall.name;
        EXPECT_EQ(p.Rechenart, TRechenart::Plus) << fall.name;
        EXPECT_NE(std::find(fall.meldungen.begin(), fall.meldungen.end(), OhneZiffern(p.Meldung)),
                  fall.meldungen.end())
            << fall.name << ": " << p.Meldung;
        platzhalter.insert(p.PlatzhalterPos);
    }
    EXPECT_EQ(g.Anzahl, 3) << fall.name;
    EXPECT_EQ(platzhalter,
              (std::set<TPlatzhalterPos>{TPlatzhalterPos::Operand1, TPlatzhalterPos::Operand2,
                                         TPlatzhalterPos::Ergebnis}))
        << fall.name;
}

class AbkuerzungenTest : public GeneratorTest {};

TEST_F(AbkuerzungenTest, HopelessSettingsGiveTheFailedProblemsOfThePlainSearch) {
    for (const auto& fall : ScheiterndeEinstellungen()) {
        // The plain search with trivial failures takes seconds; without them it shows the same
        // failed problems, and the shortcut must match it either way.
        ErwarteNurFehlschlaege(*Generator(fall, false, false), fall);
        ErwarteNurFehlschlaege(*Generator(fall, true, false), fall);
        ErwarteNurFehlschlaege(*Generator(fall, true, true), fall);
    }
}

// Settings that allow only a few problems: the shortcuts must not take them for hopeless. Each
// call succeeds often enough that 99 calls all but never fail, while a single one would.
TEST_F(AbkuerzungenTest, BarelyPossibleSettingsStillMakeTheirProblems) {
    using Paar = std::tuple<std::int32_t, TRechenart, std::int32_t>; // a, operator, b
    struct Fall {
        const char* name;
        std::function<void(TGSAufgabengenerator&)> einstellen;
        Paar beispiel; // one problem the set must hold
    } const faelle[] = {
        {"addition TO+O up to 12 without zero: only 11 + 1",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 12);
             g.NurKombination = true;
             g.Kombination[3][1] = true;
         },
         {11, TRechenart::Plus, 1}},
        {"subtraction TO-O up to 11 always crossing a ten",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 11);
             g.ZUModus = TUebergang::immer;
             g.NurKombination = true;
             g.Kombination[3][1] = true;
         },
         {11, TRechenart::Minus, 9}},
        {"addition always crossing a ten up to 13: only 2 + 9",
         [](TGSAufgabengenerator& g) { PlusImmerZehnerBis(g, 13); },
         {2, TRechenart::Plus, 9}},
        {"subtraction always crossing the hundred up to 101",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 101);
             g.HUModus = TUebergang::immer;
         },
         {101, TRechenart::Minus, 99}},
        {"place values: thousands plus ones up to 1000 with zero",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 1000);
             g.NullKommtVor = true;
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][4] = g.Stellenwert[1][2][4] = true;
             g.Stellenwert[2][1][1] = true;
         },
         {1000, TRechenart::Plus, 0}},
        {"place values: tens minus tens, difference at most 10, no zero",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 10);
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][2] = g.Stellenwert[1][2][2] = true;
             g.Stellenwert[2][1][2] = g.Stellenwert[2][2][2] = true;
         },
         {20, TRechenart::Minus, 10}},
        {"factor intervals: all but 46341 x 46341 fit",
         [](TGSAufgabengenerator& g) {
             g.MalKommtVor = true;
             g.MalArt = TMalArt::Intervalle;
             g.Faktor1Von = g.Faktor2Von = 46340;
             g.Faktor1Bis = g.Faktor2Bis = 46341;
         },
         {46341, TRechenart::Mal, 46340}},
        {"written division without remainder: quotient 9 only by divisors 10 and 11",
         [](TGSAufgabengenerator& g) {
             g.GeteiltKommtVor = true;
             g.GeteiltArt = TGeteiltArt::Schriftlich;
             g.MinErgebnisDivision = 9;
             SchriftlichEinstellen(g, 9, 2, 2, 0, 0);
             SchriftlichEinstellen(g, 13, 2, 2, 0, 0);
         },
         {99, TRechenart::Geteilt, 11}},
    };
    for (const auto& f : faelle) {
        auto g = std::make_unique<TGSAufgabengenerator>();
        f.einstellen(*g);
        g->ErzeugeAufgabenmenge();
        bool gefunden = false;
        for (int i = 1; i <= g->Anzahl; ++i) {
            const TGSAufgabe& p = g->Aufgaben[i];
            ErwarteGueltig(p);
            if (!p.Meldung.empty())
                break;
            gefunden = gefunden || Paar{p.Operand1, p.Rechenart, p.Operand2} == f.beispiel;
        }
        EXPECT_TRUE(gefunden) << f.name;
    }
}

// The distinct problems of a set, failed ones by message pattern and blank.
using Schluessel = std::tuple<std::int32_t, std::int32_t, TRechenart, TPlatzhalterPos, std::string>;
std::set<Schluessel> Probleme(const TGSAufgabengenerator& g) {
    std::set<Schluessel> menge;
    for (int i = 1; i <= g.Anzahl; ++i) {
        const TGSAufgabe& p = g.Aufgaben[i];
        if (p.Meldung.empty())
            ErwarteGueltig(p);
        menge.emplace(p.Operand1, p.Operand2, p.Rechenart, p.PlatzhalterPos,
                      OhneZiffern(p.Meldung, true));
    }
    return menge;
}

// Averages over several sets: size, failed problems, additions, divisions with a remainder, and
// the mean first operand and result of the valid problems, which show a skewed choice among them
// (a sampler that leaves out the largest products lowers the mean result).
std::array<double, 6> Kennzahlen(const LangsameEinstellung& fall, bool abkuerzen, int saetze) {
    std::array<double, 6> summe{};
    for (int i = 0; i < saetze; ++i) {
        const auto g = Generator(fall, abkuerzen, false);
        summe[0] += g->Anzahl;
        double zahlen[2] = {};
        int gueltig = 0;
        for (int k = 1; k <= g->Anzahl; ++k) {
            const TGSAufgabe& p = g->Aufgaben[k];
            summe[1] += !p.Meldung.empty();
            summe[2] += p.Meldung.empty() && p.Rechenart == TRechenart::Plus;
            summe[3] += p.Rest != 0;
            if (p.Meldung.empty()) {
                zahlen[0] += std::abs(static_cast<double>(p.Operand1));
                zahlen[1] += std::abs(static_cast<double>(p.Ergebnis));
                ++gueltig;
            }
        }
        for (int z = 0; z < 2; ++z)
            summe[4 + z] += gueltig > 0 ? zahlen[z] / gueltig : 0;
    }
    for (double& x : summe)
        x /= saetze;
    return summe;
}

TEST_F(AbkuerzungenTest, RarelySuccessfulSettingsMakeSetsLikeThePlainSearch) {
    auto faelle = SeltenGelingendeEinstellungen();
    faelle.push_back({"addition up to 20 beside products beyond 32 bits",
                      [](TGSAufgabengenerator& g) {
                          PlusMinusEinstellen(g, false, 20);
                          g.MalKommtVor = true;
                          g.MalArt = TMalArt::Intervalle;
                          g.Faktor1Von = g.Faktor1Bis = g.Faktor2Von = g.Faktor2Bis = 50000;
                      },
                      {}});
    // About four products in ten fit 32 bits, so the written multiplications are sampled; many
    // of those that fit lie near the edge.
    faelle.push_back({"written multiplication of five digits by five",
                      [](TGSAufgabengenerator& g) {
                          g.MalKommtVor = true;
                          g.MalArt = TMalArt::Schriftlich;
                          SchriftlichEinstellen(g, 1, 5, 5, 0, 0);
                          SchriftlichEinstellen(g, 5, 5, 5, 0, 0);
                      },
                      {}});
    for (const auto& fall : faelle) {
        // Small sets hold every possible problem and failure (each blank counted apart).
        const auto mit = Probleme(*Generator(fall, true, false));
        const auto ohne = Probleme(*Generator(fall, false, false));
        if (ohne.size() < 40) {
            EXPECT_EQ(mit, ohne) << fall.name;
        }
        const auto a = Kennzahlen(fall, true, 6), b = Kennzahlen(fall, false, 6);
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i], b[i], std::max(1.5, 0.15 * b[i])) << fall.name << ", figure " << i;
    }
}

// When every problem the settings allow is trivial, a turn keeps its first draw instead of drawing
// 31 times; where only some are trivial, it must still draw again.
TEST_F(AbkuerzungenTest, TrivialProblemsComeAsOftenAsInThePlainSearch) {
    // Settings taken with two smallest values: one where every problem is trivial, one where
    // some are not.
    auto minusNegativImmerZehner = [](std::int32_t minimal) {
        return [minimal](TGSAufgabengenerator& g) {
            PlusMinusEinstellen(g, true, 1000);
            g.ZUModus = TUebergang::immer;
            g.NegativPlusMinus = TDreiwahl::immer;
            MinimalwertEinstellen(g, minimal);
        };
    };
    auto minusBis100ImmerZehner = [](std::int32_t minimal) {
        return [minimal](TGSAufgabengenerator& g) {
            PlusMinusEinstellen(g, true, 100);
            g.ZUModus = TUebergang::immer;
            g.NegativPlusMinus = TDreiwahl::ja;
            MinimalwertEinstellen(g, minimal);
        };
    };
    auto faktoren46000bis47000 = [](std::int32_t minimal) {
        return [minimal](TGSAufgabengenerator& g) {
            g.MalKommtVor = true;
            g.MalArt = TMalArt::Intervalle;
            g.Faktor1Von = g.Faktor2Von = 46000;
            g.Faktor1Bis = g.Faktor2Bis = 47000;
            MinimalwertEinstellen(g, minimal);
        };
    };
    const LangsameEinstellung faelle[] = {
        {"addition HTO+O up to 112: only 111 + 1, trivial", PlusHTOundOBis112, {}},
        {"addition TO+TO up to 40: 11 + 19 = 30 trivial, 11 + 11 not",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 40);
             g.NurKombination = true;
             g.Kombination[3][3] = true;
         },
         {}},
        {"subtraction TO-O up to 30, negative numbers: every problem has a one-digit number",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 30);
             g.NegativPlusMinus = TDreiwahl::ja;
             g.NurKombination = true;
             g.Kombination[3][1] = true;
         },
         {}},
        {"addition always crossing a ten up to 13: only 2 + 9, trivial",
         [](TGSAufgabengenerator& g) { PlusImmerZehnerBis(g, 13); },
         {}},
        {"addition always crossing a ten up to a million: 12 + 19 is not trivial",
         [](TGSAufgabengenerator& g) { PlusImmerZehnerBis(g, 1000000); },
         {}},
        {"place values: tens and ones plus tens, every second operand a multiple of ten",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 1000);
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][1] = g.Stellenwert[1][1][2] = true;
             g.Stellenwert[2][1][2] = true;
         },
         {}},
        {"place values: tens and ones minus tens and ones up to 30, some trivial",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 30);
             g.NurStellenwerte = true;
             for (int o = 1; o <= 2; ++o)
                 g.Stellenwert[o][1][1] = g.Stellenwert[o][1][2] = true;
         },
         {}},
        {"times table rows 1 to 9 and 10 x 10: every problem has a one-digit number or 10",
         [](TGSAufgabengenerator& g) {
             g.MalKommtVor = true;
             for (int r = 1; r <= 9; ++r)
                 for (int m = 1; m <= 10; ++m)
                     g.MalTabelle[r][m] = true;
             g.Quadrataufgaben = true;
             g.QuadrataufgabenBis = 10;
         },
         {}},
        {"times table rows 11 to 20: 11 x 12 is not trivial",
         [](TGSAufgabengenerator& g) {
             g.MalKommtVor = true;
             for (int r = 11; r <= 20; ++r)
                 for (int m = 1; m <= 20; ++m)
                     g.MalTabelle[r][m] = true;
         },
         {}},
        {"written multiplication, six digits by millions: only the multiplier 0 fits",
         SchriftlichSechsMalMillionen,
         {}},
        {"written division by one digit, remainder yes",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::ja, 3, {1, 2, 0, 0}, {1, 1, 0, 0});
         },
         {}},
        {"written division without remainder, millions by millions: quotients up to 9",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::nein, 9, {7, 7, 3, 5}, {7, 7, 3, 3});
         },
         {}},
        {"written division without remainder, millions by hundred thousands: quotients up to 99",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::nein, 9, {7, 7, 3, 5}, {6, 6, 3, 3});
         },
         {}},
        {"addition and subtraction with combinations, every second operand below the smallest "
         "value",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 100000);
             g.MinusKommtVor = true;
             g.NegativPlusMinus = TDreiwahl::immer;
             g.NurKombination = true;
             g.Kombination[7][7] = g.Kombination[7][3] = true;
             MinimalwertEinstellen(g, 999999);
         },
         {}},
        {"subtraction up to 20 crossing no ten, smallest value 63: every minuend below it",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 20);
             g.ZUModus = TUebergang::ohne;
             g.NegativPlusMinus = TDreiwahl::immer;
             MinimalwertEinstellen(g, 63);
         },
         {}},
        {"place values: three digits minus three digits, smallest value 300: some trivial",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 1000);
             g.NurStellenwerte = true;
             for (int o = 1; o <= 2; ++o)
                 for (int p = 1; p <= 3; ++p)
                     g.Stellenwert[o][1][p] = true;
             MinimalwertEinstellen(g, 300);
         },
         {}},
        {"subtraction up to 1000, smallest value 626: subtrahend or difference below it",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 1000);
             g.NullKommtVor = true;
             g.HUModus = TUebergang::ohne;
             MinimalwertEinstellen(g, 626);
         },
         {}},
        {"addition up to 1000, smallest value 400: 450 + 450 is not trivial",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 1000);
             MinimalwertEinstellen(g, 400);
         },
         {}},
        {"place values: thousands minus hundreds, differences up to 100 are round",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, true, 100);
             g.NurStellenwerte = true;
             g.Stellenwert[1][1][4] = g.Stellenwert[1][2][4] = g.Stellenwert[1][1][5] = true;
             g.Stellenwert[2][1][3] = g.Stellenwert[2][2][3] = true;
             g.Stellenwert[2][1][4] = g.Stellenwert[2][1][5] = true;
         },
         {}},
        {"addition TO+HTO in both orders, smallest value 100: every TO below it",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 100000);
             g.NegativPlusMinus = TDreiwahl::ja;
             g.NurKombination = true;
             g.Kombination[7][3] = true;
             g.Reihenfolge = TReihenfolge::beide;
             MinimalwertEinstellen(g, 100);
         },
         {}},
        {"subtraction with negative numbers crossing a ten, smallest value 1000",
         minusNegativImmerZehner(1000),
         {}},
        {"subtraction with negative numbers crossing a ten, smallest value 900: 950 - -960",
         minusNegativImmerZehner(900),
         {}},
        {"subtraction up to 100 always crossing a ten, smallest value 100: minuends up to 98",
         minusBis100ImmerZehner(100),
         {}},
        {"subtraction up to 100 always crossing a ten, smallest value 98: 98 - 500 is not trivial",
         minusBis100ImmerZehner(98),
         {}},
        {"written division with remainders always, millions with six zeros by one digit",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::immer, 2, {7, 7, 6, 6}, {1, 1, 0, 0});
         },
         {}},
        {"written division of four digits by two, smallest value 50: 5000 : 60 is not trivial",
         [](TGSAufgabengenerator& g) {
             SchriftlichTeilen(g, TDreiwahl::immer, 2, {4, 4, 0, 0}, {2, 2, 0, 0});
             MinimalwertEinstellen(g, 50);
         },
         {}},
        {"factors from 46000 to 47000, smallest value 46342: no product that fits reaches it",
         faktoren46000bis47000(46342),
         {}},
        {"factors from 46000 to 47000, smallest value 46200: 46250 x 46300 fits",
         faktoren46000bis47000(46200),
         {}},
        {"place values: five places plus two, up to 100000: 12345 + 11 is not trivial",
         [](TGSAufgabengenerator& g) {
             PlusMinusEinstellen(g, false, 100000);
             g.NurStellenwerte = true;
             for (int p = 1; p <= 5; ++p)
                 g.Stellenwert[1][1][p] = g.Stellenwert[1][2][p] = true;
             g.Stellenwert[2][1][1] = g.Stellenwert[2][1][2] = true;
         },
         {}},
        {"division by rows 2 to 5",
         [](TGSAufgabengenerator& g) {
             g.GeteiltKommtVor = true;
             for (int d = 2; d <= 5; ++d)
                 for (int q = 1; q <= 10; ++q)
                     g.GeteiltTabelle[d][q] = true;
         },
         {}},
    };
    for (const auto& fall : faelle) {
        const auto mit = Probleme(*Generator(fall, true, true));
        const auto ohne = Probleme(*Generator(fall, false, true));
        if (ohne.size() < 40) {
            EXPECT_EQ(mit, ohne) << fall.name;
            continue;
        }
        auto trivialAnteil = [&](bool abkuerzen) {
            double anteil = 0;
            for (int i = 0; i < 3; ++i) {
                const auto g = Generator(fall, abkuerzen, true);
                int trivial = 0;
                for (int k = 1; k <= g->Anzahl; ++k)
                    trivial += g->IstTrivial(g->Aufgaben[k]);
                anteil += double(trivial) / g->Anzahl / 3;
            }
            return anteil;
        };
        EXPECT_NEAR(trivialAnteil(true), trivialAnteil(false), 0.05) << fall.name;
    }
}

// With remainders wanted, a divisor 1 is chosen again up to 50 times; the shortcut decides at once
// whether all 50 choices fall on row 1. Row 1 holds 20 cells against one of row 11, so all 50
// fall there in about 9 of 100 draws, and the first problem of a set is 122 : 11 otherwise.
TEST_F(AbkuerzungenTest, DivisorOneStandsAsOftenAsInThePlainSearch) {
    auto ersterMitElf = [](bool abkuerzen) {
        int anzahl = 0;
        for (int i = 0; i < 200; ++i) {
            auto g = std::make_unique<TGSAufgabengenerator>();
            g->GeteiltKommtVor = true;
            g->RestModus = TDreiwahl::immer;
            for (int q = 1; q <= 20; ++q)
                g->GeteiltTabelle[1][q] = true;
            g->GeteiltTabelle[11][12] = true;
            g->Abkuerzungen = abkuerzen;
            g->ErzeugeAufgabenmenge();
            anzahl += g->Aufgaben[1].Operand2 == 11;
        }
        return anzahl / 200.0;
    };
    const double mit = ersterMitElf(true), ohne = ersterMitElf(false);
    EXPECT_NEAR(mit, 0.91, 0.06);
    EXPECT_NEAR(ohne, 0.91, 0.06);
}

} // namespace
