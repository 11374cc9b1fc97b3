// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratorTestHilfe.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using Paar = std::pair<std::int32_t, std::int32_t>;

// Draws n problems through the full draw (so that the combination lists are built) and returns
// the valid ones.
std::vector<TGSAufgabe> Gueltige(TGSAufgabengenerator& g, int n) {
    std::vector<TGSAufgabe> liste;
    for (int i = 0; i < n; ++i) {
        TGSAufgabe p;
        g.ZieheAufgabe(p);
        if (p.Meldung.empty()) {
            ErwarteGueltig(p);
            liste.push_back(p);
        }
    }
    return liste;
}

// The place below the boundary decides. 7 + 4 = 11 passes the ten whatever else is set. 7 + 3 = 10
// merely reaches it, so erreichenZaehlt tips the case: when false, "ohne" admits the pair and
// "immer" rejects it; when true, it is the other way round. Subtraction mirrors this: 32 - 5
// passes 30, 35 - 5 reaches it, and 35 - 10 leaves the ones digit alone, so it stays allowed
// without crossing.
TEST_F(GeneratorTest, CrossingRulesDecideWhichPairsAppear) {
    struct Fall {
        bool minus, hunderter;
        TUebergang modus;
        bool erreichenZaehlt;
        Paar paar;
        bool erlaubt;
    } const faelle[] = {
        // addition, tens (all problems up to 20)
        {false, false, TUebergang::ohne, false, {7, 3}, true},
        {false, false, TUebergang::ohne, true, {7, 3}, false},
        {false, false, TUebergang::ohne, false, {7, 4}, false},
        {false, false, TUebergang::ohne, true, {7, 4}, false},
        {false, false, TUebergang::immer, false, {7, 4}, true},
        {false, false, TUebergang::immer, true, {7, 4}, true},
        {false, false, TUebergang::immer, false, {7, 3}, false},
        {false, false, TUebergang::immer, true, {7, 3}, true},
        // subtraction, tens (all problems up to 40)
        {true, false, TUebergang::ohne, false, {35, 5}, true},
        {true, false, TUebergang::ohne, true, {35, 5}, false},
        {true, false, TUebergang::ohne, true, {35, 10}, true},
        {true, false, TUebergang::ohne, false, {32, 5}, false},
        {true, false, TUebergang::immer, false, {32, 5}, true},
        {true, false, TUebergang::immer, false, {35, 5}, false},
        {true, false, TUebergang::immer, true, {35, 5}, true},
        // addition, hundreds (tens + tens)
        {false, true, TUebergang::ohne, false, {70, 30}, true},
        {false, true, TUebergang::ohne, true, {70, 30}, false},
        {false, true, TUebergang::ohne, false, {70, 40}, false},
        {false, true, TUebergang::immer, false, {70, 40}, true},
        {false, true, TUebergang::immer, false, {70, 30}, false},
        {false, true, TUebergang::immer, true, {70, 30}, true},
        // subtraction, hundreds (HT - T)
        {true, true, TUebergang::ohne, false, {140, 40}, true},
        {true, true, TUebergang::ohne, true, {140, 40}, false},
        {true, true, TUebergang::ohne, false, {130, 40}, false},
        {true, true, TUebergang::immer, false, {130, 40}, true},
        {true, true, TUebergang::immer, false, {140, 40}, false},
        {true, true, TUebergang::immer, true, {140, 40}, true},
    };
    for (const auto& f : faelle) {
        auto gen = std::make_unique<TGSAufgabengenerator>();
        gen->PlusKommtVor = !f.minus;
        gen->MinusKommtVor = f.minus;
        // Both modes start open and the branch below narrows the one under test, so the other mode
        // cannot be what keeps a pair away.
        gen->ZUModus = gen->HUModus = TUebergang::mit;
        if (f.hunderter) {
            gen->Zahlenraum = 1000;
            gen->HUModus = f.modus;
            gen->ErgHunderter = f.erreichenZaehlt;
            gen->NurKombination = true;
            // The first index is the kind of the first operand, the second that of the other:
            // [2][2] for 70 + 30, [6][2] for 140 - 40. Drawing from this one combination makes
            // each pair frequent enough within 1000.
            gen->Kombination[f.minus ? 6 : 2][2] = true;
        } else {
            gen->Zahlenraum = f.minus ? 40 : 20;
            gen->ZUModus = f.modus;
            gen->ErgZehner = f.erreichenZaehlt;
        }
        // A forbidden pair fails the test as soon as it is drawn, but an allowed one has to come
        // up by chance, so the number of draws must stay large against the number of possible
        // problems.
        const auto paare = Paare(Gueltige(*gen, 20000));
        EXPECT_EQ(paare.count(f.paar) == 1, f.erlaubt)
            << f.paar.first << (f.minus ? " - " : " + ") << f.paar.second << " mode "
            << int(f.modus) << (f.erreichenZaehlt ? " reaching counts" : "");
    }
}

// The ones digits have to add up to more than 10. 1 + 9 only reaches 10, so 2 is the smallest
// first operand; from 10 upwards the smallest crossing sum is 12 + 9 = 21, outside the range, so 9
// is the largest.
TEST_F(GeneratorTest, AdditionAlwaysCrossingTenTakesFirstOperandsFromTwoToNine) {
    g->PlusKommtVor = true;
    g->Zahlenraum = 20;
    g->ZUModus = TUebergang::immer;
    g->HUModus = TUebergang::mit;
    const auto liste = Gueltige(*g, 3000);
    for (const auto& p : liste) {
        EXPECT_GE(p.Operand1, 2);
        EXPECT_LE(p.Operand1, 9);
        EXPECT_GT(p.Operand1 % 10 + p.Operand2 % 10, 10);
    }
    const auto paare = Paare(liste);
    EXPECT_EQ(paare.count({9, 2}), 1u);
    EXPECT_EQ(paare.count({8, 5}), 1u);
}

// No ones digit exceeds 9, so a minuend such as 39 cannot pass a ten through its ones. One ending
// in 0 already stands on a ten, and taking ones from it does not count as crossing here.
TEST_F(GeneratorTest, SubtractionAlwaysCrossingTenNeverTakesMinuendsEndingInZeroOrNine) {
    g->MinusKommtVor = true;
    g->Zahlenraum = 100;
    g->ZUModus = TUebergang::immer;
    g->HUModus = TUebergang::mit;
    for (const auto& p : Gueltige(*g, 3000)) {
        EXPECT_GE(p.Operand1 % 10, 1) << p.Operand1;
        EXPECT_LE(p.Operand1 % 10, 8) << p.Operand1;
        EXPECT_GE(p.Ergebnis, 0);
    }
}

TEST_F(GeneratorTest, CombinationOnlyAsChosenPutsSwappedTwinsAtTheEnd) {
    g->PlusKommtVor = true;
    g->NurKombination = true;
    g->Kombination[3][1] = true; // TO + O
    g->Zahlenraum = 30;          // few enough problems to leave room for the twins
    g->ZUModus = g->HUModus = TUebergang::mit;
    g->ErzeugeAufgabenmenge();
    const auto menge = Menge();
    // Each TO + O problem brings a twin with swapped operands, and as the two kinds differ, none
    // is its own twin. The loop below relies on the even size to find the middle.
    ASSERT_EQ(menge.size() % 2, 0u);
    const size_t haelfte = menge.size() / 2;
    for (size_t i = 0; i < menge.size(); ++i) {
        const auto& p = menge[i];
        ErwarteGueltig(p);
        // With 10 problems, indices 0 to 4 hold the chosen order such as 21 + 4, and 5 to 9 the
        // swapped one such as 4 + 21.
        const bool zwilling = i >= haelfte;
        EXPECT_EQ(g->ArtDerZahl[zwilling ? p.Operand2 : p.Operand1], 3) << i;
        EXPECT_EQ(g->ArtDerZahl[zwilling ? p.Operand1 : p.Operand2], 1) << i;
    }
}

TEST_F(GeneratorTest, CombinationOrderDecidesWhichKindComesFirst) {
    struct Fall {
        TReihenfolge reihenfolge;
        bool toZuerst, oZuerst;
    } const faelle[] = {{TReihenfolge::gewaehlt, true, false},
                        {TReihenfolge::vertauscht, false, true},
                        {TReihenfolge::beide, true, true}};
    for (const auto& f : faelle) {
        auto gen = std::make_unique<TGSAufgabengenerator>();
        gen->PlusKommtVor = gen->NurKombination = true;
        gen->Kombination[3][1] = true;
        gen->Reihenfolge = f.reihenfolge;
        gen->Zahlenraum = 1000;
        gen->ZUModus = gen->HUModus = TUebergang::mit;
        // The flags gather over all draws of a row: for a single order the other flag has to stay
        // false throughout, while beide needs each order at least once.
        bool toZuerst = false, oZuerst = false;
        for (const auto& p : Gueltige(*gen, 500)) {
            toZuerst = toZuerst || gen->ArtDerZahl[p.Operand1] == 3;
            oZuerst = oZuerst || gen->ArtDerZahl[p.Operand1] == 1;
        }
        EXPECT_EQ(toZuerst, f.toZuerst) << int(f.reihenfolge);
        EXPECT_EQ(oZuerst, f.oZuerst) << int(f.reihenfolge);
    }
}

// With both orders, [3][1] enters the list as TO + O and as O + TO, and [1][1] is entered twice as
// well, giving four entries. Two of them are O + O, hence the expected share of one half; entered
// once, it would be one third.
TEST_F(GeneratorTest, EqualKindsCountTwiceWithBothOrders) {
    g->PlusKommtVor = g->NurKombination = true;
    g->Kombination[1][1] = g->Kombination[3][1] = true;
    g->Reihenfolge = TReihenfolge::beide;
    g->Zahlenraum = 1000;
    g->ZUModus = g->HUModus = TUebergang::mit;
    TGSAufgabe p;
    // This draw has to come before the counts are read, since the lists are built during a draw.
    g->ZieheAufgabe(p);
    ASSERT_EQ(g->PlusKombinationenAnzahl, 4);
    EXPECT_EQ(g->MinusKombinationenAnzahl, 3);
    int oo = 0;
    const auto liste = Gueltige(*g, 4000);
    for (const auto& q : liste)
        oo += q.Operand1 < 10 && q.Operand2 < 10;
    // With about 4000 draws the share scatters by roughly 0.008, so 0.04 leaves five standard
    // deviations and still tells 0.5 from 0.33.
    EXPECT_NEAR(oo / double(liste.size()), 0.5, 0.04);
}

// With negative results allowed, "ohne" and "immer" let a subtrahend go beyond the range of 20, up
// to 999, while "mit" keeps it within 20.
TEST_F(GeneratorTest, SubtrahendRangeWithNegativeNumbersDependsOnTheCrossingRules) {
    struct Fall {
        TUebergang zuModus;
        bool ueberRaum;
    } const faelle[] = {
        {TUebergang::ohne, true}, {TUebergang::immer, true}, {TUebergang::mit, false}};
    for (const auto& f : faelle) {
        auto gen = std::make_unique<TGSAufgabengenerator>();
        gen->MinusKommtVor = true;
        gen->Zahlenraum = 20;
        gen->ZUModus = f.zuModus;
        gen->HUModus = TUebergang::mit;
        gen->NegativPlusMinus = TDreiwahl::ja;
        std::int32_t groesster = 0;
        for (const auto& p : Gueltige(*gen, 2000))
            groesster = std::max(groesster, std::abs(p.Operand2));
        EXPECT_EQ(groesster > 20, f.ueberRaum) << int(f.zuModus);
        EXPECT_LE(groesster, f.zuModus == TUebergang::mit ? 20 : 999);
    }
}

TEST_F(GeneratorTest, PlaceValueOperandsUseOnlyTheChosenPlaces) {
    g->PlusKommtVor = true;
    g->NurStellenwerte = true;
    g->Zahlenraum = 1000;
    // The indices are the operand, then 1 for "may" or 2 for "has to", then the place counted from
    // the ones: 1 ones, 2 tens, 3 hundreds.
    g->Stellenwert[1][1][1] = g->Stellenwert[1][1][2] = true; // may O and T
    g->Stellenwert[1][2][2] = true;                           // has to include T
    g->Stellenwert[1][2][3] = true;                           // no effect without "may"
    g->Stellenwert[2][1][1] = true;
    bool einerNull = false;
    for (const auto& p : Gueltige(*g, 2000)) {
        // The compulsory tens digit is 1 to 9 and the ones digit 0 to 9, so the first operand runs
        // from 10 to 99; a hundreds digit would break the upper bound.
        EXPECT_GE(p.Operand1, 10);
        EXPECT_LE(p.Operand1, 99);
        EXPECT_LE(p.Operand2, 9);
        einerNull = einerNull || p.Operand1 % 10 == 0;
    }
    EXPECT_TRUE(einerNull);
}

// With tens alone the nonzero operands are 10 to 90, so about one pair in nine would be equal;
// 2000 draws would bring that to light.
TEST_F(GeneratorTest, PlaceValueSubtractionWithoutZeroNeverTakesEqualOperands) {
    g->MinusKommtVor = true;
    g->NurStellenwerte = true;
    g->Zahlenraum = 100;
    g->Stellenwert[1][1][2] = g->Stellenwert[2][1][2] = true; // tens only: 40 - 40 is likely
    for (const auto& p : Gueltige(*g, 2000)) {
        EXPECT_NE(p.Operand1, p.Operand2);
        EXPECT_GE(p.Ergebnis, 0);
    }
}

// Every value of operand o that a try can give: the chosen places' digits (an operand of 0 comes
// only after 101 drawings of 0, so without zero it is left out).
std::vector<std::int32_t> StellenwertWerte(const TGSAufgabengenerator& g, int o) {
    // The list begins with 0 and each chosen place multiplies it by its digits. Ones that may and
    // tens that have to be included give 10 and then 10 * 9 = 90 values, 10 to 99.
    std::vector<std::int32_t> werte{0};
    for (int p = 1, stelle = 1; p <= 7; ++p, stelle *= 10) {
        // stelle still grows for a place that is left out, so hundreds keep the weight 100 when
        // tens are not chosen.
        if (!g.Stellenwert[o][1][p])
            continue;
        std::vector<std::int32_t> neu;
        for (std::int32_t v : werte)
            for (int d = g.Stellenwert[o][2][p] ? 1 : 0; d <= 9; ++d)
                neu.push_back(v + d * stelle);
        werte = std::move(neu);
    }
    if (!g.NullKommtVor)
        std::erase(werte, 0);
    return werte;
}

// Whether every try is accepted: the sum, or the difference of the larger minus the smaller,
// lies in the range, and without zero no two operands are equal.
bool AlleVersucheAnnehmbar(const TGSAufgabengenerator& g, bool minus) {
    for (std::int32_t a : StellenwertWerte(g, 1))
        for (std::int32_t b : StellenwertWerte(g, 2)) {
            const std::int64_t wert = minus ? std::abs(std::int64_t{a} - b) : std::int64_t{a} + b;
            if (wert > g.Zahlenraum || (minus && !g.NullKommtVor && a == b))
                return false;
        }
    return true;
}

// Each place of an operand none, "may include" or "has to include" (which implies may).
void StellenEinstellen(TGSAufgabengenerator& g, int o, int stellen, int code) {
    for (int p = 1; p <= 7; ++p)
        g.Stellenwert[o][1][p] = g.Stellenwert[o][2][p] = false;
    // code is read in base 3, ones first. 5 is 2 + 1 * 3, so the ones get digit 2 (both flags) and
    // the tens digit 1 ("may" alone).
    for (int p = 1; p <= stellen; ++p, code /= 3) {
        g.Stellenwert[o][1][p] = code % 3 >= 1;
        g.Stellenwert[o][2][p] = code % 3 == 2;
    }
}

// A place-value setting whose every try is acceptable never fails, with or without zero, for
// every set of ones, tens and hundreds of both operands (and thousands against ones); the chance
// of an accepted try, summed over the digit pairs, must not come out above 1.
TEST_F(GeneratorTest, PlaceValueSettingsWhoseTriesAreAllAcceptableNeverFail) {
    // Up to 2000 all sums fit, the largest being 999 + 999 = 1998, so addition is never filtered
    // out there; up to 100 many settings with hundreds are. In the last row 9999 + 9 = 10008 just
    // misses the range.
    struct Bereich {
        int stellen1, stellen2; // places of each operand that vary, from the ones up
        std::int32_t raum;
    } const bereiche[] = {{3, 3, 100}, {3, 3, 2000}, {4, 1, 10000}};
    int gepruefte = 0;
    for (const Bereich& bereich : bereiche) {
        // Three states per place give 27 codes for three places and 81 for four. The loops start
        // at 1 because code 0 would leave an operand without any place.
        const int codes1 = static_cast<int>(std::pow(3, bereich.stellen1));
        const int codes2 = static_cast<int>(std::pow(3, bereich.stellen2));
        for (bool minus : {false, true})
            for (bool null : {false, true})
                for (int c1 = 1; c1 < codes1; ++c1)
                    for (int c2 = 1; c2 < codes2; ++c2) {
                        auto gen = std::make_unique<TGSAufgabengenerator>();
                        gen->PlusKommtVor = !minus;
                        gen->MinusKommtVor = minus;
                        gen->Zahlenraum = bereich.raum;
                        gen->ZUModus = gen->HUModus = TUebergang::mit;
                        gen->NullKommtVor = null;
                        gen->NurStellenwerte = true;
                        StellenEinstellen(*gen, 1, bereich.stellen1, c1);
                        StellenEinstellen(*gen, 2, bereich.stellen2, c2);
                        if (!AlleVersucheAnnehmbar(*gen, minus))
                            continue;
                        ++gepruefte;
                        gen->ErzeugeAufgabenmenge();
                        // Aufgaben is counted from 1 up to and including Anzahl. The first message
                        // ends the test and prints both codes, from which the setting can be
                        // rebuilt.
                        for (int i = 1; i <= gen->Anzahl; ++i)
                            ASSERT_TRUE(gen->Aufgaben[i].Meldung.empty())
                                << (minus ? "minus" : "plus") << (null ? " with" : " without")
                                << " zero, places " << c1 << " and " << c2 << ", range "
                                << bereich.raum << ": " << gen->Aufgaben[i].Meldung;
                    }
    }
    // Guards against a filter that skips nearly everything: addition up to 2000 alone contributes
    // 26 * 26 * 2 = 1352 settings.
    EXPECT_GT(gepruefte, 1000);
}

TEST_F(GeneratorTest, PlaceValueAdditionBeyondTheRangeFails) {
    g->PlusKommtVor = true;
    g->NurStellenwerte = true;
    g->Zahlenraum = 50;
    g->Stellenwert[1][1][3] = g->Stellenwert[1][2][3] = true; // hundreds
    g->Stellenwert[2][1][1] = true;
    TGSAufgabe p;
    g->ZieheAufgabe(p);
    EXPECT_EQ(p.Meldung, "Couldn't find addition problem in chosen operand interval.");
}

TEST_F(GeneratorTest, ZeroNeverAppearsWhenItIsNotAllowed) {
    struct Fall {
        bool minus;
        TUebergang zu;
        bool kombination;
        bool nullMoeglich; // crossing a ten always rules zero out anyway
    } const faelle[] = {
        {false, TUebergang::ohne, false, true},   {false, TUebergang::mit, false, true},
        {false, TUebergang::immer, false, false}, {true, TUebergang::ohne, false, true},
        {true, TUebergang::mit, false, true},     {true, TUebergang::immer, false, false},
        {false, TUebergang::mit, true, true},     {true, TUebergang::mit, true, true}};
    for (const auto& f : faelle) {
        // The run with zero allowed gives the other one its meaning: unless crossing excludes it,
        // zero then has to appear among the 2000 draws.
        for (bool null : {false, true}) {
            auto gen = std::make_unique<TGSAufgabengenerator>();
            gen->PlusKommtVor = !f.minus;
            gen->MinusKommtVor = f.minus;
            gen->Zahlenraum = 20;
            gen->ZUModus = f.zu;
            gen->HUModus = TUebergang::mit;
            gen->NullKommtVor = null;
            gen->NurKombination = f.kombination;
            gen->Kombination[1][1] = gen->Kombination[3][1] = true;
            bool nullGesehen = false;
            for (const auto& p : Gueltige(*gen, 2000)) {
                nullGesehen = nullGesehen || p.Operand1 == 0 || p.Operand2 == 0;
                // Only combinations may subtract a number from itself (9 - 9).
                if (!null && f.minus && !f.kombination) {
                    EXPECT_NE(p.Ergebnis, 0);
                }
            }
            EXPECT_EQ(nullGesehen, null && f.nullMoeglich)
                << (f.minus ? "minus" : "plus") << " mode " << int(f.zu)
                << (f.kombination ? " combination" : "");
        }
    }
}

// Without zero, a range of 1 still gives 1 + 1 and 2 - 1, whose sum or minuend lies above the
// range. With a range of 0 just 0 is left: 0 + 0 is a problem, while subtraction reports a missing
// minuend.
TEST_F(GeneratorTest, NumberRangesBelowTwoGiveTheirFixedProblems) {
    struct Fall {
        std::int32_t raum;
        bool null, minus;
        std::int32_t a, b;
        std::string meldung;
    } const faelle[] = {
        {1, false, false, 1, 1, ""},
        {1, false, true, 2, 1, ""},
        {0, true, false, 0, 0, ""},
        {0, true, true, 0, 0, "Couldn't find minuend."},
    };
    for (const auto& f : faelle) {
        g->PlusKommtVor = !f.minus;
        g->MinusKommtVor = f.minus;
        g->Zahlenraum = f.raum;
        g->NullKommtVor = f.null;
        g->ZUModus = g->HUModus = TUebergang::mit;
        TGSAufgabe p;
        g->ZieheAufgabe(p);
        EXPECT_EQ(p.Meldung, f.meldung);
        EXPECT_EQ(p.Operand1, f.a);
        EXPECT_EQ(p.Operand2, f.b);
        if (f.meldung.empty())
            ErwarteGueltig(p);
    }
}

TEST_F(GeneratorTest, MissingAddendNamesTheAugend) {
    g->PlusKommtVor = g->NurKombination = true;
    g->Kombination[3][3] = true; // TO + TO up to 30: 25 + 11 is too large
    g->Zahlenraum = 30;
    g->ZUModus = g->HUModus = TUebergang::mit;
    TGSAufgabe p;
    // Builds the combination lists, which the direct calls of PlusAufgabe below then use.
    g->ZieheAufgabe(p);
    const std::string vorne = "Couldn't find addend for ";
    int fehlgeschlagen = 0;
    for (int i = 0; i < 300; ++i) {
        g->PlusAufgabe(p);
        if (p.Meldung.empty()) {
            ErwarteGueltig(p);
            EXPECT_LE(p.Ergebnis, 30);
            continue;
        }
        ++fehlgeschlagen;
        // rfind with position 0 matches at the very start or not at all. A mismatch has to stop
        // the test, because substr and stoi below depend on the prefix.
        ASSERT_EQ(p.Meldung.rfind(vorne, 0), 0u) << p.Meldung;
        const int augend = std::stoi(p.Meldung.substr(vorne.size()));
        // stoi stops at the full stop, so "25." gives 25; building the message again from that
        // number shows that nothing else follows it.
        EXPECT_EQ(p.Meldung, vorne + std::to_string(augend) + ".");
        // The smallest TO partner is 11, and 19 + 11 = 30 still fits, so an augend that finds no
        // addend is 20 or more.
        EXPECT_GE(augend, 20);
    }
    // Without a single failure in 300 draws the message checks above would have tested nothing.
    EXPECT_GT(fehlgeschlagen, 0);
}

TEST_F(GeneratorTest, HugeNumberRangesNeverOverflow) {
    for (bool minus : {false, true}) {
        for (TDreiwahl negativ : {TDreiwahl::nein, TDreiwahl::ja, TDreiwahl::immer}) {
            auto gen = std::make_unique<TGSAufgabengenerator>();
            gen->PlusKommtVor = !minus;
            gen->MinusKommtVor = minus;
            gen->Zahlenraum = 2147483647;
            gen->ZUModus = gen->HUModus = TUebergang::mit;
            gen->NegativPlusMinus = negativ;
            for (int i = 0; i < 500; ++i) {
                TGSAufgabe p;
                gen->ZieheAufgabe(p);
                // A draw beyond 32 bits fails and is drawn again; a valid one is right.
                if (p.Meldung.empty())
                    ErwarteGueltig(p);
                else
                    EXPECT_NE(p.Meldung.find("too large"), std::string::npos) << p.Meldung;
            }
        }
    }
}

} // namespace
