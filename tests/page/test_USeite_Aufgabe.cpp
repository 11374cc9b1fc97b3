// SPDX-License-Identifier: GPL-3.0-or-later
#include "seite_fixture.h"

#include <algorithm>

namespace {

// Checks the texts and widths a single problem is made of: grouped numbers, labels, cross sums,
// and the room a problem and its column take. The Zahlformat tests call their functions without a
// page. The others mostly set the counts with Fest, queue problems with Menge and call
// Anordnen(true), then read the shown problems and the column records in Spaltenmaxima.
// Anordnen(false) lays the same problems out again, so the effect of a switch can be measured
// against the widths from before. A row also takes one problem beyond its last column, so Menge
// gets more problems than are shown.
TEST(Zahlformat, ZahlTextGroupsDigitsInThrees) {
    // 1005 shows that a group keeps its leading zeros. The last value is the smallest 32-bit
    // number, whose magnitude no longer fits into 32 signed bits.
    const struct {
        std::int64_t n;
        const char* text;
    } faelle[] = {{0, "0"},
                  {7, "7"},
                  {999, "999"},
                  {1000, "1 000"},
                  {1005, "1 005"},
                  {1000000, "1 000 000"},
                  {-2500, "-2 500"},
                  {-1000000, "-1 000 000"},
                  {-2147483648LL, "-2 147 483 648"}};
    for (const auto& f : faelle)
        EXPECT_EQ(ZahlText(f.n), f.text) << f.n;
}

TEST(Zahlformat, NummerTextWithDigitsAndLetters) {
    // Letters run in rounds of 26, and from the second round on the round number follows the
    // letter. For 53, 52 / 26 is 2 with remainder 0: the letter a in round 3, so "a3)".
    const struct {
        bool ziffern;
        const char* zeichen;
        std::int32_t n;
        const char* text;
    } faelle[] = {{false, ")", 1, "a)"},   {false, ")", 26, "z)"},  {false, ")", 27, "a2)"},
                  {false, ")", 52, "z2)"}, {false, ")", 53, "a3)"}, {true, "", 10, "10"},
                  {true, ".", 7, "7."}};
    for (const auto& f : faelle)
        EXPECT_EQ(NummerText(f.ziffern, f.zeichen, f.n), f.text) << f.n;
}

TEST(Zahlformat, ALabelShowsTheTextAfterTheNumberUpToTheLimit) {
    const qsizetype h = HoechsteZeichenNachNummer;
    // One UTF-16 unit short of the limit, so exactly one more fits. The emoji needs two and is
    // left out whole, which makes that result one unit shorter than the limit allows.
    const QString x = QString(h - 1, u'x');
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const struct {
        const char* fall;
        QString zeichen;
        QString gezeigt;
    } faelle[] = {
        {"empty", "", ""},
        {"at the limit", x + "y", x + "y"},
        {"beyond it", x + "yz" + QString(1 << 20, u'z'), x + "y"},
        {"never half a character", x + emoji, x},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(GezeigteZeichenNachNummer(f.zeichen), f.gezeigt) << f.fall;
}

TEST(Zahlformat, DigitCountsAndSums) {
    // Zero counts as one digit, although its digit sum is 0. A minus sign is neither counted nor
    // summed.
    EXPECT_EQ(Stellenzahl(0), 1);
    EXPECT_EQ(Stellenzahl(-45), 2);
    EXPECT_EQ(Stellenzahl(1234), 4);
    EXPECT_EQ(TAufgabe::Ziffernsumme(-45), 9);
    EXPECT_EQ(TAufgabe::Ziffernsumme(0), 0);
    EXPECT_EQ(ZeichenText(TRechenart::Mal), "x");
    // A worksheet written by hand may hold a code no operator has.
    EXPECT_EQ(ZeichenText(static_cast<TRechenart>(9)), "?");
}

TEST_F(SeiteTest, OperandTextParenthesesAndPlusSigns) {
    // Negative numbers stand in parentheses whatever the setting is. PlusKlammern adds them to the
    // rest, and zero then gets parentheses but no plus sign.
    const struct {
        bool klammern;
        std::int32_t n;
        const char* text;
    } faelle[] = {{false, 5, "5"},     {false, -5, "( -5 )"}, {false, 1234, "1 234"},
                  {true, 5, "( +5 )"}, {true, 0, "( 0 )"},    {true, -5, "( -5 )"}};
    for (const auto& f : faelle) {
        seite->PlusKlammern = f.klammern;
        EXPECT_EQ(OperandText(*seite, f.n), f.text) << f.n;
    }
}

TEST_F(SeiteTest, CrossSumOfTheBlankOrOfTheHiddenDigits) {
    TAufgabe p(seite.get());
    EXPECT_EQ(p.Daten.PlatzhalterPos, TPlatzhalterPos::Keiner);
    p.Daten = Aufgabe(87, 5, TRechenart::Geteilt, TPlatzhalterPos::Ergebnis); // 87 : 5 = 17 R 2
    p.QuersummeBerechnen();
    // A blank result counts quotient and remainder together: 1 + 7 + 2.
    EXPECT_EQ(p.Daten.Quersumme, 10);
    p.Daten = Aufgabe(-45, 50, TRechenart::Plus, TPlatzhalterPos::Operand1);
    p.QuersummeBerechnen();
    EXPECT_EQ(p.Daten.Quersumme, 9);
    p.Daten = Aufgabe(3, 4, TRechenart::Plus, TPlatzhalterPos::Operand2);
    p.QuersummeBerechnen();
    EXPECT_EQ(p.Daten.Quersumme, 4);
    p.Daten.PlatzhalterPos = TPlatzhalterPos::Keiner; // no blank: the old value stays
    p.QuersummeBerechnen();
    EXPECT_EQ(p.Daten.Quersumme, 4);

    // 345 + 67 = 412 hiding units of 345, tens of 412, hundreds of 67 (none): 5 + 1 + 0.
    seite->Gespensteraufgaben = true;
    p.Daten = Aufgabe(345, 67);
    // Entry 1 stands for the units, 2 for the tens, 3 for the hundreds. Code 0 hides the digit in
    // the first operand, 1 in the second and 2 in the result; a place the number does not have
    // adds nothing.
    p.Daten.Ziffernwahl = {0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    p.Daten.Ziffernwahl[4] = 7; // codes other than 0..2 hide nothing
    p.QuersummeBerechnen();
    EXPECT_EQ(p.Daten.Quersumme, 5 + 1 + 0 + 0);
}

TEST_F(SeiteTest, NewProblemPassesTheFirstMessageToThePage) {
    Menge({Aufgabe(1, 2), Fehler("Choose problem type!"), Fehler("other")});
    TAufgabe p(seite.get());
    p.NeueAufgabe(generator);
    EXPECT_TRUE(seite->ErsteMeldung.isEmpty());
    // NeueAufgabe works out the cross sum along with fetching the problem; nothing else here calls
    // QuersummeBerechnen.
    EXPECT_EQ(p.Daten.Quersumme, 3);
    p.NeueAufgabe(generator);
    // The second error brings "other", but the page must keep the message it got first.
    p.NeueAufgabe(generator);
    EXPECT_TRUE(p.IstFehler());
    EXPECT_EQ(seite->ErsteMeldung, "Choose problem type!");
}

TEST_F(SeiteTest, PlaceholderSlotsAreOneBoxPerCharacter) {
    // First row: a result blank on 3 R 2 and a first-operand blank on 1 234.
    Fest(1, 2);
    Menge({Aufgabe(17, 5, TRechenart::Geteilt, TPlatzhalterPos::Ergebnis),
           Aufgabe(1234, 1, TRechenart::Plus, TPlatzhalterPos::Operand1), Aufgabe(1, 1)});
    seite->Anordnen(true);
    const TAufgabe& rest = seite->Aufgabe(0, 0);
    EXPECT_EQ(rest.Ergebnistext, "3 R 2");
    // 17 : 5 is 3 with remainder 2, and "3 R 2" has five characters, spaces included, so it takes
    // five boxes. The operand beside it is no blank and takes just the width of its text.
    EXPECT_DOUBLE_EQ(rest.PlatzErgebnis, 5 * seite->Kaestchenbreite);
    EXPECT_DOUBLE_EQ(rest.Platz1, rest.Text1Breite);
    EXPECT_EQ(rest.Loesungstext, "3 R 2;");

    const TAufgabe& op1 = seite->Aufgabe(0, 1);
    EXPECT_EQ(op1.Text1, "1 234");
    // Four boxes for "1 234": the grouping space of an operand gets none, unlike the spaces in "3
    // R 2".
    EXPECT_DOUBLE_EQ(op1.Platz1, 4 * seite->Kaestchenbreite);
    EXPECT_EQ(op1.Loesungstext, "1 234;");

    // Every width of a column is the column's maximum.
    const TAufgabe& m = *seite->Spaltenmaxima[0];
    // The width is put together from the column's record and not from the problem's own texts,
    // which keeps all problems of a column in line. It already includes the spacing to the next
    // column.
    EXPECT_DOUBLE_EQ(rest.Gesamtbreite, m.Platz1 + m.PlatzZeichen + m.Platz2 + seite->Gleichbreite +
                                            m.PlatzErgebnis + 4 * seite->Leerbreite +
                                            seite->Spaltenabstand);
}

TEST_F(SeiteTest, OnlyTermLeavesOutEqualsAndResult) {
    Fest(1, 1);
    Menge({Aufgabe(12, 3), Aufgabe(1, 1)});
    seite->Anordnen(true);
    const double mit = seite->Aufgabe(0, 0).Gesamtbreite;
    // Copied before the switch, because the next layout sets this field to 0.
    const double ergebnis = seite->Spaltenmaxima[0]->PlatzErgebnis;
    seite->NurRechnung = true;
    seite->Anordnen(false);
    EXPECT_DOUBLE_EQ(seite->Spaltenmaxima[0]->PlatzErgebnis, 0);
    // Besides the result and the equals sign, two of the four blanks go away. The tolerance is
    // there because the two sums round differently.
    EXPECT_NEAR(seite->Aufgabe(0, 0).Gesamtbreite,
                mit - ergebnis - seite->Gleichbreite - 2 * seite->Leerbreite, 1e-12);
}

TEST_F(SeiteTest, NumberingWidensTheProblemButNotItsColumnRecord) {
    Fest(1, 1);
    Menge({Aufgabe(12, 3), Aufgabe(1, 1)});
    seite->Anordnen(true);
    const double ohne = seite->Aufgabe(0, 0).Gesamtbreite;
    seite->MitNummerierung = true;
    seite->Anordnen(false);
    const TAufgabe& m = *seite->Spaltenmaxima[0];
    EXPECT_GT(m.Nummernbreite, 0);
    // The record keeps the number's width in a field of its own, and its total stays as it was
    // without numbering. Only the shown problem adds the number and the distance behind it.
    EXPECT_DOUBLE_EQ(m.Gesamtbreite, ohne);
    EXPECT_DOUBLE_EQ(seite->Aufgabe(0, 0).Gesamtbreite,
                     ohne + m.Nummernbreite + seite->AbstandNummerAufgabe);
}

// A numbering text of any length (a worksheet may hold megabytes of it) is measured and drawn
// as far as a label shows it.
TEST_F(SeiteTest, ALongNumberingTextIsMeasuredAsFarAsALabelShowsIt) {
    Fest(2, 3);
    Menge(Verschiedene(20));
    seite->MitNummerierung = true;
    const QString gezeigt = QString(HoechsteZeichenNachNummer, u'x');
    // The z stands only beyond the limit, so a single z among the drawn words means that too much
    // was drawn.
    seite->ZeichenNachNummer = gezeigt + QString(1 << 20, u'z');
    seite->Anordnen(true);
    // TextBreite measures in the font set last on the sheet, so the numbering font has to be set
    // again before the comparison.
    blatt.MessSchriftSetzen(seite->SchriftNummerierung, seite->GroesseNummerierung);
    EXPECT_EQ(seite->Nummernbeschriftung(5), "5" + gezeigt);
    // With three columns, row 1, column 1 is the fifth problem: 1 * 3 + 1 + 1.
    EXPECT_DOUBLE_EQ(seite->Aufgabe(1, 1).Nummernbreite, blatt.TextBreite("5" + gezeigt));
    const auto woerter = PdfWoerter(blatt, *seite);
    const auto mit = [&](const char* teil) {
        return std::any_of(woerter.begin(), woerter.end(),
                           [&](const Wort& w) { return w.text.contains(teil); });
    };
    EXPECT_TRUE(mit("1xxxx")) << "the label is drawn";
    EXPECT_FALSE(mit("z")) << "and nothing of it beyond the limit";
}

TEST_F(SeiteTest, WrittenFormPlacesGrowDownAColumn) {
    seite->Schriftlich = true;
    Fest(3, 1);
    // Column 0 gets 345 + 67, then 999 + 1 = 1000, then 1 + 1.
    Menge({Aufgabe(345, 67), Aufgabe(999, 1), Aufgabe(1, 1), Aufgabe(2, 2)});
    seite->Anordnen(true);
    const TAufgabe& erste = seite->Aufgabe(0, 0);
    EXPECT_EQ(erste.Stellen, 3);
    EXPECT_EQ(erste.Text1, "345");
    // Operands are filled with blanks on the left up to Stellen, so that units stand under units.
    EXPECT_EQ(erste.Text2, " 67");
    EXPECT_EQ(erste.Ergebnistext, "412");
    EXPECT_EQ(erste.Loesungstext, "412;");
    EXPECT_EQ(seite->Aufgabe(1, 0).Stellen, 4);
    // 999 + 1 = 1000 needs four places, and the rows below keep at least as many as the row above.
    // The first row was measured earlier and stays at three.
    EXPECT_EQ(seite->Aufgabe(2, 0).Stellen, 4);
    EXPECT_EQ(seite->Aufgabe(2, 0).Text1, "   1");
    EXPECT_EQ(seite->Spaltenmaxima[0]->Stellen, 4);

    const double sp = seite->Leerbreite;
    EXPECT_DOUBLE_EQ(seite->Spaltenmaxima[0]->Gesamtbreite,
                     4 * seite->Kaestchenbreite + seite->Gleichbreite + sp + seite->Spaltenabstand);
    // The remainder is not shown in written form.
    seite->Zeilen[0]->Aufgabenliste[0]->Daten =
        Aufgabe(17, 5, TRechenart::Geteilt, TPlatzhalterPos::Ergebnis);
    seite->Anordnen(false);
    // 17 has two digits, so the quotient 3 is padded to two places.
    EXPECT_EQ(seite->Aufgabe(0, 0).Ergebnistext, " 3");
}

TEST_F(SeiteTest, AnswerWidthOnlyWithTheResultsColumn) {
    Fest(2, 2);
    Menge(Verschiedene(10));
    seite->Anordnen(true);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(seite->Aufgabe(i, j).Loesungsbreite, 0);
    // The record measures the answers even while the results column is off; the problems
    // themselves report 0 until it is switched on.
    EXPECT_GT(seite->Spaltenmaxima[1]->Loesungsbreite, seite->LoesungLeerbreite);

    seite->MitLoesungsspalte = true;
    seite->Anordnen(false);
    // Now the problem takes the widest answer of its column, not the width of its own.
    EXPECT_DOUBLE_EQ(seite->Aufgabe(0, 1).Loesungsbreite, seite->Spaltenmaxima[1]->Loesungsbreite);
}

} // namespace
