// SPDX-License-Identifier: GPL-3.0-or-later
// Random settings a user can reach must give problem sets and pages that keep every invariant.
#include "Einstellungslauf.h"
#include "Invarianten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

using R = TRechenart;

TGSAufgabe Gueltig(std::int32_t a, TRechenart art, std::int32_t b, std::int32_t erg,
                   std::int32_t rest = 0) {
    TGSAufgabe p;
    p.Operand1 = a;
    p.Rechenart = art;
    p.Operand2 = b;
    p.Ergebnis = erg;
    p.Rest = rest;
    // Hide the digits of the result where it is widest, else of the widest operand.
    const std::size_t l1 = std::to_string(a).size(), l2 = std::to_string(b).size(),
                      l3 = std::to_string(erg).size();
    const std::uint8_t code = l3 >= std::max(l1, l2) ? 2 : l1 >= l2 ? 0 : 1;
    for (std::size_t j = 1; j <= std::min<std::size_t>(std::max({l1, l2, l3}), 10); ++j)
        p.Ziffernwahl[j] = code;
    return p;
}

TEST(Invarianten, KnowsEveryGeneratorMessageAndNothingElse) {
    for (const char* m : {"Choose problem type!", " Choose problem type for minus!",
                          "Couldn't find addend for -17.", "Couldn't find minuend.",
                          "Couldn't find division with remainder >= 10.",
                          "Numbers too large: 9999999 x -9999999 = -99999980000001 is beyond "
                          "2147483647; choose fewer digits or a smaller range."})
        EXPECT_TRUE(BekannteMeldung(m)) << m;
    for (const char* m : {"", "Choose problem type for minus!", "Couldn't find minuend",
                          "Couldn't find addend for x.", "Error!"})
        EXPECT_FALSE(BekannteMeldung(m)) << m;
}

// The checker itself must notice each kind of broken problem, or the run below proves nothing.
TEST(Invarianten, ReportsEveryKindOfBrokenProblem) {
    TGSAufgabe breit = Gueltig(-5, R::Plus, 23, 18);
    breit.Ziffernwahl[2] = 0; // "-5" has its minus sign in the tens column: allowed
    TGSAufgabe zuKurz = Gueltig(5, R::Plus, 23, 28);
    zuKurz.Ziffernwahl[2] = 0; // "5" has no tens digit
    TGSAufgabe code3 = Gueltig(5, R::Plus, 3, 8);
    code3.Ziffernwahl[1] = 3;
    TGSAufgabe blank0 = Gueltig(5, R::Plus, 3, 8);
    blank0.PlatzhalterPos = TPlatzhalterPos::Keiner;
    TGSAufgabe fremd;
    fremd.Meldung = "Something went wrong.";
    TGSAufgabe fehlerMitZahlen = Gueltig(4, R::Minus, 2, 2);
    fehlerMitZahlen.Meldung = "Couldn't find minuend.";

    const struct {
        TGSAufgabe a;
        const char* fehler; // part of the report, or nullptr when the problem is sound
    } faelle[] = {
        {Gueltig(12, R::Plus, 5, 17), nullptr},
        {Gueltig(7, R::Minus, 9, -2), nullptr},
        {Gueltig(-7, R::Geteilt, 2, -3, -1), nullptr},
        {Gueltig(46340, R::Mal, 46341, 2147441940), nullptr},
        {breit, nullptr},
        {Gueltig(12, R::Plus, 5, 18), "wrong result"},
        {Gueltig(65536, R::Mal, 65536, 0), "result beyond 32 bits"},
        {Gueltig(-7, R::Geteilt, 2, -3, 1), "wrong remainder"},
        {Gueltig(7, R::Mal, 2, 14, 1), "wrong remainder"},
        {Gueltig(7, R::Geteilt, 0, 0), "division by zero"},
        {Gueltig(7, static_cast<R>(4), 2, 0), "unknown operator"},
        {blank0, "blank position"},
        {zuKurz, "of a shorter number"},
        {code3, "code above 2"},
        {fremd, "unknown message"},
        {fehlerMitZahlen, "not 0 + 0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(AufgabeText(f.a));
        TInvariantenPruefer p;
        p.Aufgabe(f.a, "case");
        if (!f.fehler) {
            EXPECT_TRUE(p.Fehler.empty()) << p.Fehler.front();
            continue;
        }
        ASSERT_EQ(p.Fehler.size(), 1u);
        EXPECT_NE(p.Fehler[0].find(f.fehler), std::string::npos) << p.Fehler[0];
    }
}

TEST(Invarianten, SetMustBeDistinctProblemsFollowedByTheirSwappedAdditions) {
    TGSAufgabengenerator g;
    const TGSAufgabe a = Gueltig(3, R::Plus, 4, 7), b = Gueltig(9, R::Minus, 2, 7),
                     c = Gueltig(5, R::Plus, 5, 10);
    const TGSAufgabe zwilling = Gueltig(4, R::Plus, 3, 7);
    auto menge = [&g](std::initializer_list<TGSAufgabe> aufgaben) {
        g.Anzahl = 0;
        for (const TGSAufgabe& p : aufgaben)
            g.Aufgaben[++g.Anzahl] = p;
        g.Naechste = 1;
        TInvariantenPruefer p;
        p.Menge(g);
        return p.Fehler;
    };
    EXPECT_TRUE(menge({a, b, c, zwilling}).empty());
    EXPECT_TRUE(menge({b}).empty());
    EXPECT_FALSE(menge({a, b, c}).empty());                        // the twin is missing
    EXPECT_FALSE(menge({a, b, c, zwilling, b}).empty());           // something follows the twins
    EXPECT_FALSE(menge({a, b, b}).empty());                        // a repeat in the distinct part
    EXPECT_FALSE(menge({a, zwilling, b, c, zwilling, a}).empty()); // a and its twin both drawn
    g.Anzahl = 0;
    TInvariantenPruefer leer;
    leer.Menge(g);
    EXPECT_FALSE(leer.Fehler.empty());
}

// A fixed seed keeps the run reproducible; the longer run is the program bench_reliability.
TEST(ZufallsEinstellungen, EverySetAndPageKeepsTheInvariants) {
    const TLaufergebnis r = ZufallsEinstellungenPruefen(20240611, 1200);
    std::cout << "settings tried: " << r.Einstellungen << ", pages: " << r.Seiten
              << ", problems checked: " << r.Aufgaben << ", failures: " << r.Fehler.size() << "\n";
    for (std::size_t i = 0; i < r.Fehler.size() && i < 20; ++i)
        ADD_FAILURE() << r.Fehler[i];
    EXPECT_TRUE(r.Fehler.empty());
    EXPECT_GE(r.Seiten, r.Einstellungen);

    // The walk reached the extremes that the window allows, so they were checked too.
    for (const char* ziel : {"Zahlenraum=0",
                             "Zahlenraum=1",
                             "Zahlenraum=2000000000",
                             "ZUModus=0",
                             "ZUModus=2",
                             "HUModus=0",
                             "HUModus=2",
                             "NurKombination=1",
                             "Reihenfolge=0",
                             "Reihenfolge=1",
                             "Reihenfolge=2",
                             "NurStellenwerte=1",
                             "NegativPlusMinus=2",
                             "MalArt=0",
                             "MalArt=1",
                             "MalArt=2",
                             "MalArt=3",
                             "Multiplikandenstellen=7",
                             "GeteiltArt=1",
                             "RestModus=2",
                             "Dividendenstellen=7",
                             "NegativMalGeteilt=2",
                             "Platzhalter=1",
                             "MinimalwertAktiv=1",
                             "Keine10HochN=1"})
        EXPECT_TRUE(r.Erreicht.count(ziel)) << ziel;
}

} // namespace
