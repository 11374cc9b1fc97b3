// SPDX-License-Identifier: GPL-3.0-or-later
#include "seite_fixture.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// Sets the right margin so that the type area is breite wide.
void Satzbreite(TSeite& seite, const TBlatt& blatt, double breite) {
    seite.RandLinks = 0;
    seite.RandRechts = blatt.PapierBreite - breite;
}

TEST_F(SeiteTest, FixedCountsMeasureOneProblemMoreThanTheyShow) {
    Fest(3, 4);
    const auto menge = Verschiedene(20);
    Menge(menge);
    EXPECT_TRUE(seite->Anordnen(true).isEmpty());
    EXPECT_EQ(seite->Zeilenzahl, 3);
    EXPECT_EQ(seite->Spaltenzahl, 4);
    ASSERT_EQ(seite->Zeilen.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        const auto& liste = seite->Zeilen[r]->Aufgabenliste;
        ASSERT_EQ(liste.size(), 5u);
        EXPECT_EQ(seite->Zeilen[r]->AnzahlPassend, 4);
        // The fifth problem is handed back and opens the next row.
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(liste[j]->Daten.Operand1, menge[4 * r + j].Operand1);
    }
    EXPECT_DOUBLE_EQ(seite->Zeilenluecke, seite->Zeilenabstand);
    EXPECT_GE(seite->Spaltenmaxima.size(), 4u);
}

TEST_F(SeiteTest, FixedCountsRunPastTheMarginsUncut) {
    Fest(30, 20);
    Menge(Verschiedene(300));
    seite->Anordnen(true);
    EXPECT_EQ(seite->Zeilenzahl, 30);
    EXPECT_EQ(seite->Spaltenzahl, 20);
    EXPECT_GT(seite->TrennlinienEnde, blatt.PapierHoehe);
}

TEST_F(SeiteTest, MaximisedRowsFillTheHeightEvenly) {
    // Type area 25 cm high, rows 1 cm high with 0.5 cm minimum spacing.
    seite->RandOben = 0;
    seite->RandUnten = blatt.PapierHoehe - 25;
    seite->Kaestchenhoehe = 1.0;
    seite->Zeilenabstand = 0.5;
    Menge(Verschiedene(300));
    seite->Anordnen(true);
    ASSERT_DOUBLE_EQ(seite->Satzhoehe, 25);
    ASSERT_DOUBLE_EQ(seite->Zeilenhoehe, 1);
    EXPECT_EQ(seite->Zeilenzahl, 16);
    EXPECT_DOUBLE_EQ(seite->Zeilenluecke, 25.0 / 16 - 1);
    EXPECT_DOUBLE_EQ(seite->TrennlinienEnde, 25);
}

TEST_F(SeiteTest, HeadingTakesRoomFromTheRows) {
    Menge(Verschiedene(300));
    seite->Anordnen(true);
    const int ohne = seite->Zeilenzahl;
    EXPECT_EQ(seite->Kopfhoehe, 0);

    seite->Ueberschrift = QStringList{"Rechnen", "Blatt 1"};
    seite->Arbeitsanweisung = QStringList{"Rechne aus."};
    seite->Anordnen(false);
    EXPECT_GT(seite->Ueberschrifthoehe, 2 * 1.1 * 0.8); // two lines of 24 pt and a half line
    EXPECT_GT(seite->Anweisungshoehe, 1.1 * 0.4);
    EXPECT_DOUBLE_EQ(seite->Kopfhoehe, seite->Ueberschrifthoehe + seite->Anweisungshoehe);
    EXPECT_LT(seite->Zeilenzahl, ohne);
    // Rows an earlier layout made stay in the page.
    EXPECT_EQ(static_cast<int>(seite->Zeilen.size()), ohne);
}

TEST_F(SeiteTest, TheNarrowestRowDecidesTheColumnCount) {
    // Every problem 1 + 2 = 3 but one much wider in the second row.
    std::vector<TGSAufgabe> menge(40, Aufgabe(1, 2));
    Menge(menge);
    Fest(1, 1);
    seite->Anordnen(true);
    const double w = seite->Aufgabe(0, 0).Gesamtbreite;
    const double sa = seite->Spaltenabstand;

    seite->AnzahlFest = false;
    seite->RandOben = 0;
    seite->RandUnten = blatt.PapierHoehe - 3 * seite->Zeilenhoehe - 2.5 * seite->Zeilenabstand;
    Satzbreite(*seite, blatt, 6.5 * w - sa);
    menge[8] = Aufgabe(11111, 2); // the third problem of the second row
    Menge(menge);
    seite->Anordnen(true);
    ASSERT_EQ(seite->Zeilenzahl, 2);
    EXPECT_EQ(seite->Zeilen[0]->AnzahlPassend, 6);
    EXPECT_EQ(seite->Zeilen[1]->AnzahlPassend, 5);
    EXPECT_EQ(seite->Spaltenzahl, 5);
}

TEST_F(SeiteTest, ResultsColumnMakesTheLastSpacingCount) {
    std::vector<TGSAufgabe> menge(60, Aufgabe(1, 2));
    Menge(menge);
    Fest(1, 1);
    seite->MitLoesungsspalte = true;
    seite->Anordnen(true);
    const double w = seite->Aufgabe(0, 0).Gesamtbreite;
    const double l = seite->Aufgabe(0, 0).Loesungsbreite;
    const double sa = seite->Spaltenabstand;
    ASSERT_GT(l, 0);

    const struct {
        bool loesungen;
        double breite;
        int passend;
    } faelle[] = {
        {false, 4 * w - sa + 0.001, 4}, // the fourth column needs no spacing behind it
        {false, 4 * w - sa - 0.001, 3},
        {true, 4 * (w + l) + 0.001, 4},
        {true, 4 * (w + l) - sa / 2, 3}, // with results the last spacing counts
    };
    seite->AnzahlFest = false;
    for (const auto& f : faelle) {
        seite->MitLoesungsspalte = f.loesungen;
        Satzbreite(*seite, blatt, f.breite);
        Menge(menge);
        seite->Anordnen(true);
        EXPECT_EQ(seite->Zeilen[0]->AnzahlPassend, f.passend) << f.loesungen << " " << f.breite;
    }
}

TEST_F(SeiteTest, WiderPaperKeepsTheProblemsAndAppendsNewOnes) {
    Satzbreite(*seite, blatt, 8);
    Menge(Verschiedene(300));
    seite->Anordnen(true);
    const int vorher = seite->Spaltenzahl;
    ASSERT_GE(vorher, 1);
    std::vector<std::vector<std::int32_t>> alt;
    for (const auto& zeile : seite->Zeilen) {
        alt.emplace_back();
        for (const auto& p : zeile->Aufgabenliste)
            alt.back().push_back(p->Daten.Operand1);
    }
    const std::int32_t naechste = generator.Naechste;

    Satzbreite(*seite, blatt, 19);
    EXPECT_TRUE(seite->Anordnen(false).isEmpty());
    EXPECT_GT(seite->Spaltenzahl, vorher);
    // Only the problem each row handed back to the next, now shown, gets a new one.
    ASSERT_EQ(static_cast<int>(alt.size()), seite->Zeilenzahl);
    for (std::size_t r = 0; r < alt.size(); ++r) {
        const auto& liste = seite->Zeilen[r]->Aufgabenliste;
        ASSERT_GT(liste.size(), alt[r].size());
        for (std::size_t j = 0; j < alt[r].size(); ++j) {
            const bool zurueckgegeben = j + 1 == alt[r].size() && r + 1 < alt.size();
            EXPECT_EQ(liste[j]->Daten.Operand1 == alt[r][j], !zurueckgegeben) << r << " " << j;
        }
    }
    EXPECT_GT(generator.Naechste, naechste);
}

TEST_F(SeiteTest, NewProblemsReplaceEveryHeldOne) {
    Fest(2, 2);
    Menge(Verschiedene(6));
    seite->Anordnen(true);
    Menge(Verschiedene(6, 100));
    seite->Anordnen(true);
    for (const auto& zeile : seite->Zeilen)
        for (const auto& p : zeile->Aufgabenliste)
            EXPECT_GE(p->Daten.Operand1, 100);
}

TEST_F(SeiteTest, AProblemDoesNotStandUnderItsTwin) {
    // The first row hands back 4 + 3, the twin of 3 + 4 above it; it is replaced once.
    Fest(2, 1);
    Menge({Aufgabe(3, 4), Aufgabe(4, 3), Aufgabe(5, 6), Aufgabe(7, 8)});
    seite->Anordnen(true);
    EXPECT_EQ(seite->Aufgabe(0, 0).Daten.Operand1, 3);
    EXPECT_EQ(seite->Aufgabe(1, 0).Daten.Operand1, 5);
    EXPECT_EQ(seite->Zeilen[1]->Aufgabenliste[1]->Daten.Operand1, 7);

    // A different blank makes a different problem.
    Menge({Aufgabe(3, 4), Aufgabe(4, 3, TRechenart::Plus, TPlatzhalterPos::Operand1), Aufgabe(5, 6),
           Aufgabe(7, 8)});
    seite->Anordnen(true);
    EXPECT_EQ(seite->Aufgabe(1, 0).Daten.Operand1, 4);
}

TEST_F(SeiteTest, MoreColumnsDoNotShowTheHandedBackProblemTwice) {
    // After 2 x 2 with new problems row 0 holds 1, 2 and the handed-back 3, which opens row 1.
    const struct {
        const char* name;
        int spalten;
        bool abwaerts;
        bool fehler; // the handed-back problem is an error problem
        bool ersetzt;
    } faelle[] = {
        {"same columns", 2, false, false, false},    {"one more column", 3, false, false, true},
        {"two more columns", 4, false, false, true}, {"numbered downwards", 3, true, false, true},
        {"an error stays", 3, false, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto menge = Verschiedene(40);
        if (f.fehler)
            menge[2] = Fehler("Choose problem type!");
        Menge(menge);
        Fest(2, 2);
        seite->VertikalNummerieren = f.abwaerts;
        seite->Anordnen(true);
        ASSERT_TRUE(TGSAufgabengenerator::GleicheAufgabe(seite->Zeilen[0]->Aufgabenliste[2]->Daten,
                                                         seite->Aufgabe(1, 0).Daten));

        seite->SpaltenWunsch = f.spalten;
        seite->Anordnen(false);
        EXPECT_EQ(seite->Aufgabe(0, 0).Daten.Operand1, 1);
        EXPECT_EQ(seite->Aufgabe(0, 1).Daten.Operand1, 2);
        EXPECT_EQ(seite->Aufgabe(1, 0).Daten.Operand1, menge[2].Operand1);
        EXPECT_EQ(seite->Zeilen[0]->Aufgabenliste[2]->Daten.Operand1 != menge[2].Operand1,
                  f.ersetzt);
        if (f.fehler)
            continue;
        // Nor does the problem the last row handed back show in a row that grew.
        std::set<std::int32_t> gezeigt;
        for (int i = 0; i < seite->Zeilenzahl; ++i)
            for (int j = 0; j < seite->Spaltenzahl; ++j)
                EXPECT_TRUE(gezeigt.insert(seite->Aufgabe(i, j).Daten.Operand1).second)
                    << seite->Aufgabe(i, j).Daten.Operand1 << " shown twice";
    }
}

TEST_F(SeiteTest, ALayoutKeepsAShownTwinOfTheNextRowsFirst) {
    // Row 0 shows 1 + 1000 and 1000 + 2 and hides the handed-back 2 + 1000, which opens row 1:
    // the shown 1000 + 2 is its twin. Laid out again, the places shown before keep their
    // problems (the teacher saw them, and where a set is nearly all twins a new problem would
    // be a twin again, drawn anew at every layout); a place that comes into view does not
    // show the twin.
    Fest(2, 2);
    auto menge = Verschiedene(40, 3);
    menge.insert(menge.begin(), {Aufgabe(1, 1000), Aufgabe(1000, 2), Aufgabe(2, 1000)});
    Menge(menge);
    seite->Anordnen(true);
    ASSERT_EQ(seite->Aufgabe(1, 0).Daten.Operand1, 2);
    auto zeile0 = [&] {
        std::vector<std::int32_t> v;
        for (const auto& p : seite->Zeilen[0]->Aufgabenliste)
            v.push_back(p->Daten.Operand1);
        return v;
    };

    seite->Anordnen(false);
    EXPECT_EQ(zeile0(), (std::vector<std::int32_t>{1, 1000, 2})) << "the same layout again";

    seite->SpaltenWunsch = 3;
    seite->Anordnen(false);
    const auto breiter = zeile0();
    EXPECT_EQ(breiter[0], 1);
    EXPECT_EQ(breiter[1], 1000);
    EXPECT_NE(breiter[2], 2) << "the handed-back problem comes into view";
}

TEST_F(SeiteTest, FirstProblemWiderThanThePaperShowsNoColumns) {
    Satzbreite(*seite, blatt, 0.5);
    Menge(Verschiedene(300));
    seite->Anordnen(true);
    EXPECT_EQ(seite->Spaltenzahl, 0);
    EXPECT_GE(seite->Zeilenzahl, 1);
    EXPECT_EQ(seite->Mischung.size(), 1u);
}

TEST_F(SeiteTest, APageHoldsABoundedNumberOfRowsAndColumns) {
    // Fonts whose lines have no height (the metrics of a huge size overflow) or that are tiny,
    // with boxes and spacings of 0: rows would take no height and problems almost no width.
    const struct {
        const char* fall;
        int groesse;
        bool fest;
        int zeilen, spalten; // preferred counts when fest
        int erwarteteZeilen, erwarteteSpalten;
    } faelle[] = {
        {"lines without height", 2147, false, 1, 1, TSeite::HoechsteZeilen, 0},
        {"1-pt fonts", 1, false, 1, 1, TSeite::HoechsteZeilen, TSeite::HoechsteSpalten},
        {"preferred counts beyond the bound", 16, true, 1000, 500, TSeite::HoechsteZeilen,
         TSeite::HoechsteSpalten},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        seite = std::make_unique<TSeite>(generator, blatt);
        seite->GroesseAufgaben = seite->GroesseLoesungen = seite->GroesseNummerierung = f.groesse;
        seite->Kaestchenbreite = seite->Kaestchenhoehe = 0;
        seite->Zeilenabstand = seite->Spaltenabstand = 0;
        Satzbreite(*seite, blatt, 42); // A3 across
        seite->AnzahlFest = f.fest;
        seite->ZeilenWunsch = f.zeilen;
        seite->SpaltenWunsch = f.spalten;
        Menge(Verschiedene(300, 1, 1));
        seite->Anordnen(true);
        EXPECT_GE(seite->Zeilenhoehe, TSeite::Mindestzeilenhoehe);
        EXPECT_EQ(seite->Zeilenzahl, f.erwarteteZeilen);
        EXPECT_EQ(seite->Spaltenzahl, f.erwarteteSpalten);
        ASSERT_EQ(static_cast<int>(seite->Zeilen.size()), f.erwarteteZeilen);
        for (const auto& zeile : seite->Zeilen)
            EXPECT_LE(static_cast<int>(zeile->Aufgabenliste.size()), TSeite::HoechsteSpalten + 1);
    }
}

TEST_F(SeiteTest, ShuffleIsAPermutationOfTheShownProblems) {
    const struct {
        int zeilen, spalten;
    } faelle[] = {{2, 3}, {100, 20}}; // the second shows 2000 problems
    for (const auto& f : faelle) {
        Fest(f.zeilen, f.spalten);
        Menge(Verschiedene(300));
        seite->Anordnen(true);
        const int n = f.zeilen * f.spalten;
        ASSERT_EQ(static_cast<int>(seite->Mischung.size()), n + 1);
        std::vector<std::int32_t> sortiert(seite->Mischung.begin() + 1, seite->Mischung.end());
        std::sort(sortiert.begin(), sortiert.end());
        std::vector<std::int32_t> erwartet(n);
        std::iota(erwartet.begin(), erwartet.end(), 1);
        EXPECT_EQ(sortiert, erwartet);
    }
}

TEST_F(SeiteTest, LayoutReportsTheFirstGeneratorMessage) {
    Fest(1, 3);
    Menge({Aufgabe(1, 2), Fehler("Choose times table entries!"), Aufgabe(2, 3),
           Fehler("Choose problem type!")});
    EXPECT_EQ(seite->Anordnen(true), "Choose times table entries!");
    EXPECT_TRUE(seite->Aufgabe(0, 1).IstFehler());
    // Keeping the problems asks the generator for nothing, so there is nothing to report.
    EXPECT_TRUE(seite->Anordnen(false).isEmpty());
}

TEST_F(SeiteTest, LoadedRowsAreLaidOutAsRead) {
    Fest(3, 2);
    Menge(Verschiedene(20, 500));
    TGSAufgabe gelesen = Aufgabe(12, 5);
    gelesen.Quersumme = 99; // kept as read
    const std::vector<std::vector<TGSAufgabe>> zeilen = {
        {gelesen, Aufgabe(7, 3, TRechenart::Minus), Aufgabe(8, 1)},
        {Aufgabe(9, 9)}, // shorter than the layout: the rest comes new
    };
    EXPECT_TRUE(seite->AnordnenGeladen(zeilen).isEmpty());
    EXPECT_EQ(seite->Zeilenzahl, 3);
    EXPECT_EQ(seite->Aufgabe(0, 0).Daten.Quersumme, 99);
    EXPECT_EQ(seite->Aufgabe(0, 1).Daten.Operand1, 7);
    EXPECT_EQ(seite->Aufgabe(1, 0).Daten.Operand1, 9);
    EXPECT_GE(seite->Aufgabe(1, 1).Daten.Operand1, 500);
    EXPECT_GE(seite->Aufgabe(2, 0).Daten.Operand1, 500);
    EXPECT_EQ(seite->Zeilen[0]->Aufgabenliste.size(), 3u);
}

} // namespace
