// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aufgabenwahl.h"

#include <gtest/gtest.h>

namespace {

using Z = TZahlenraumwahl;

// Settings unlike the defaults in every group.
TAufgabenwahl Bunt() {
    TAufgabenwahl w;
    w.CBPluskommtvor = w.CBGeteiltkommtvor = w.CBNullKommtVor = true;
    w.CBMalkommtvor = false;
    w.CBPlatzhalteraufgaben = w.CBPlatzhalterkommenvormultdiv = true;
    w.CBErgZehner = w.CBNurFolgendeOperanden = w.CBPositiveZahlenKlammernMG = true;
    w.CBQuadrataufgaben = w.CBMinimalWert = w.CBKeine10HochN = true;
    w.Zahlenraumwahl = Z::andere;
    w.EZahlenraumbis = "250";
    w.Zahlenraum = 250;
    w.Zehneruebergang = w.ZUModus = TUebergang::immer;
    w.Hunderteruebergang = w.HUModus = TUebergang::ohne;
    w.Operandenwahl = TOperandenwahl::nurKombination;
    w.Reihenfolge = TReihenfolge::vertauscht;
    w.NegativPlusMinus = TDreiwahl::ja;
    w.MalArt = TMalArt::Intervalle;
    w.GeteiltArt = TGeteiltArt::Einmaleins;
    w.Rest = TDreiwahl::immer;
    w.NegativMalGeteilt = TDreiwahl::immer;
    w.RGPlatzhalterart = TPlatzhalterlinie::doppelt;
    w.CBOperandenkombination[5][3] = true;
    w.CBStellenwert[2][1][4] = true;
    w.CBMalReihe[3] = false;
    w.CBGeteiltReihe[17] = true;
    w.UDStellenIntervall[10] = 5;
    w.UDIntFaktor2Von = 7;
    w.UDMinErgDivision = 4;
    w.EMinErgDivision = "4";
    w.QuadrataufgabenBis = 15;
    w.EQuadrataufgabenBis = "15";
    w.Minimalwert = 3;
    w.EMinimalwert = "3";
    return w;
}

TEST(Aufgabenwahl, SavedSettingsOpenAgainUnchanged) {
    for (const TAufgabenwahl& w : {TAufgabenwahl{}, Bunt()}) {
        EXPECT_EQ(AufgabenwahlAusDatei(DateiAusAufgabenwahl(w), 11, TAufgabenwahl{}), w);
        EXPECT_EQ(AufgabenwahlAusDatei(DateiAusAufgabenwahl(w), 11, Bunt()), w);
    }
}

TEST(Aufgabenwahl, OlderLayoutsKeepOrResetTheGroupsTheyLack) {
    const TAufgabenwahl bisher = Bunt();
    TAufgabenEinstellungen block = DateiAusAufgabenwahl(TAufgabenwahl{});
    // A rank-10 file has no factor intervals: the multiplication kind is the one its buttons
    // choose and the up-downs keep their positions.
    block.FaktorIntervalle.reset();
    TAufgabenwahl w = AufgabenwahlAusDatei(block, 10, bisher);
    EXPECT_EQ(w.MalArt, TMalArt::Einmaleins);
    EXPECT_EQ(w.UDIntFaktor2Von, 7);

    // A rank-0 file lacks every later group.
    block.CBNurFolgendeOperanden.reset();
    block.CBStellenwert.reset();
    block.PlusArten.reset();
    block.CBPositiveZahlenKlammernMG.reset();
    block.RGPlatzhalterart.reset();
    block.Quadrataufgaben.reset();
    block.Minimalwert.reset();
    block.Ergaenzen.reset();
    w = AufgabenwahlAusDatei(block, 0, bisher);
    EXPECT_FALSE(w.CBNurFolgendeOperanden);
    EXPECT_TRUE(w.CBStellenwert[2][1][4]);              // unchanged
    EXPECT_EQ(w.Reihenfolge, TReihenfolge::vertauscht); // unchanged
    EXPECT_FALSE(w.CBPositiveZahlenKlammernMG);
    EXPECT_EQ(w.RGPlatzhalterart, TPlatzhalterlinie::einfach);
    EXPECT_FALSE(w.CBQuadrataufgaben);
    EXPECT_EQ(w.QuadrataufgabenBis, 10);
    EXPECT_EQ(w.EQuadrataufgabenBis, "10");
    EXPECT_FALSE(w.CBMinimalWert || w.CBKeine10HochN);
    EXPECT_EQ(w.Minimalwert, 0);
    EXPECT_FALSE(w.CBErgZehner || w.CBErgHunderter);

    // Parentheses are read from rank 3 on.
    block.CBPositiveZahlenKlammernMG = true;
    EXPECT_FALSE(AufgabenwahlAusDatei(block, 2, bisher).CBPositiveZahlenKlammernMG);
    EXPECT_TRUE(AufgabenwahlAusDatei(block, 3, bisher).CBPositiveZahlenKlammernMG);
}

struct Bereichsfall {
    const char* name;
    Z knopf;
    const char* text;
    std::int32_t bisher, erwartet;
};

TEST(Aufgabenwahl, TheNumberRangeFollowsTheChosenButton) {
    const Bereichsfall faelle[] = {
        {"button 1 000 beats the text", Z::bis1000, "77", 5, 1000},
        {"button 20", Z::bis20, "", 5, 20},
        {"other: takes the text", Z::andere, "77", 5, 77},
        {"other: takes a signed text", Z::andere, " -40", 5, -40},
        {"other: with an empty text keeps the range", Z::andere, "", 5, 5},
    };
    for (const Bereichsfall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAufgabenwahl gespeichert;
        gespeichert.Zahlenraumwahl = f.knopf;
        TAufgabenEinstellungen block = DateiAusAufgabenwahl(gespeichert);
        block.EZahlenraumbis = f.text;
        TAufgabenwahl bisher;
        bisher.Zahlenraumwahl = Z::andere;
        bisher.Zahlenraum = f.bisher;
        const TAufgabenwahl w = AufgabenwahlAusDatei(block, 11, bisher);
        EXPECT_EQ(w.Zahlenraum, f.erwartet);
        EXPECT_EQ(w.EZahlenraumbis, f.text);
    }
    // "other:" chosen by the file reads the edit's old text first, as a click on it does.
    TAufgabenwahl bisher;
    bisher.EZahlenraumbis = "a3b0";
    TAufgabenwahl anders;
    anders.Zahlenraumwahl = Z::andere;
    TAufgabenEinstellungen block = DateiAusAufgabenwahl(anders);
    block.EZahlenraumbis.clear();
    EXPECT_EQ(AufgabenwahlAusDatei(block, 11, bisher).Zahlenraum, 30);
}

TEST(Aufgabenwahl, RadioGroupsTakeTheFilesChoiceOrNone) {
    TAufgabenEinstellungen block = DateiAusAufgabenwahl(TAufgabenwahl{});
    block.RBMitZU = false;  // no count-over-ten button
    block.RBImmerHU = true; // two buttons: the later one wins
    const TAufgabenwahl bisher = Bunt();
    const TAufgabenwahl w = AufgabenwahlAusDatei(block, 11, bisher);
    EXPECT_FALSE(w.Zehneruebergang.has_value());
    EXPECT_EQ(w.ZUModus, TUebergang::immer); // the last button chosen before
    EXPECT_EQ(w.Hunderteruebergang, TUebergang::immer);
    EXPECT_EQ(w.HUModus, TUebergang::immer);
    const TAufgabenEinstellungen wieder = DateiAusAufgabenwahl(w);
    EXPECT_FALSE(wieder.RBOhneZU || wieder.RBMitZU || wieder.RBImmerZU);
}

TEST(Aufgabenwahl, MirroredBoxesTakeTheLaterBoxAndValuesStayInRange) {
    TAufgabenEinstellungen block = DateiAusAufgabenwahl(TAufgabenwahl{});
    block.CBPluskommtvor = true; // the left column's box comes later in the file
    block.CBPluskv = false;
    block.CBMalkommtvor = false;
    block.CBMalkv = true;
    block.CBPlatzhaleraddsub = true;
    block.UDStellenIntervall[6] = 9;  // digits up to: 1..7
    block.UDStellenIntervall[7] = -3; // zeroes from: 0..6
    block.UDStellenIntervall[1] = -2;
    block.FaktorIntervalle->UDIntFaktor1Bis = 500;
    block.RGPlatzhalterart = 7;
    block.EMinErgDivision = "12"; // outside 0..10: the up-down keeps its position
    TAufgabenwahl bisher;
    bisher.UDMinErgDivision = 3;
    const TAufgabenwahl w = AufgabenwahlAusDatei(block, 11, bisher);
    EXPECT_FALSE(w.CBPluskommtvor);
    EXPECT_TRUE(w.CBMalkommtvor);
    EXPECT_TRUE(w.CBPlatzhalteraufgaben);
    EXPECT_EQ(w.UDStellenIntervall[6], 7);
    EXPECT_EQ(w.UDStellenIntervall[7], 0);
    EXPECT_EQ(w.UDStellenIntervall[1], 1);
    EXPECT_EQ(w.UDIntFaktor1Bis, 100);
    EXPECT_EQ(w.RGPlatzhalterart, TPlatzhalterlinie::doppelt);
    EXPECT_EQ(w.UDMinErgDivision, 3);
    EXPECT_EQ(w.EMinErgDivision, "12");
    // Saved again, the file holds the lowest result in force.
    EXPECT_EQ(DateiAusAufgabenwahl(w).EMinErgDivision, "3");
}

TEST(Aufgabenwahl, GanzeZahl) {
    EXPECT_EQ(GanzeZahl("250"), 250);
    EXPECT_EQ(GanzeZahl("  -7"), -7);
    EXPECT_EQ(GanzeZahl("+2147483647"), 2147483647);
    EXPECT_EQ(GanzeZahl("-2147483648"), INT32_MIN);
    for (const char* falsch : {"", " ", "-", "2147483648", "1 000", "7a", "x"})
        EXPECT_EQ(GanzeZahl(falsch), std::nullopt) << falsch;
}

} // namespace
