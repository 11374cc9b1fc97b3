// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogikCheck.h"
#include "Uebertragen.h"

#include "Tabellenzellen.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

namespace {

class Uebertragen : public ::testing::Test {
protected:
    std::unique_ptr<TGSAufgabengenerator> g = std::make_unique<TGSAufgabengenerator>();
    const TGSAufgabengenerator& Nach(const TAufgabenwahl& w) {
        EinstellungenUebertragen(LogikCheck(w).Wahl, *g);
        return *g;
    }
};

TEST_F(Uebertragen, DefaultsGiveTheStartSettings) {
    const TGSAufgabengenerator& n = Nach(TAufgabenwahl{});
    EXPECT_FALSE(n.PlusKommtVor || n.MinusKommtVor || n.GeteiltKommtVor);
    EXPECT_TRUE(n.MalKommtVor);
    EXPECT_EQ(n.Zahlenraum, 1000);
    EXPECT_EQ(n.ZUModus, TUebergang::mit);
    EXPECT_EQ(n.HUModus, TUebergang::mit);
    EXPECT_EQ(n.MalArt, TMalArt::Einmaleins);
    EXPECT_EQ(n.GeteiltArt, TGeteiltArt::Schriftlich);
    EXPECT_EQ(n.Reihenfolge, TReihenfolge::beide);
    EXPECT_EQ(n.QuadrataufgabenBis, 10);
    EXPECT_TRUE(n.PlatzhalterOp1 && n.PlatzhalterOp2 && n.PlatzhalterErg);
    Zellen kleines;
    for (int r = 1; r <= 10; ++r)
        for (const auto& z : Reihe(r, 1, 10))
            kleines.insert(z);
    EXPECT_EQ(Gesetzt(n.MalTabelle), kleines);
    EXPECT_TRUE(Gesetzt(n.GeteiltTabelle).empty());
    for (int t = 1; t <= 16; ++t)
        EXPECT_EQ(n.Stellenintervall[t], (t - 1) % 4 < 2 ? 1 : 0) << t;
}

TEST_F(Uebertragen, CarryModesCountOnlyWhileTheirGroupIsUsable) {
    TAufgabenwahl w;
    w.Zahlenraum = 10;
    w.Zehneruebergang = w.ZUModus = TUebergang::immer;
    EXPECT_EQ(Nach(w).ZUModus, TUebergang::mit);
    w.Operandenwahl = TOperandenwahl::nurKombination;
    EXPECT_EQ(Nach(w).ZUModus, TUebergang::immer);
    w.Zahlenraum = 1000;
    w.Operandenwahl = TOperandenwahl::alle;
    w.Hunderteruebergang = w.HUModus = TUebergang::ohne;
    EXPECT_EQ(Nach(w).HUModus, TUebergang::ohne);
    w.CBNurFolgendeOperanden = true;
    EXPECT_EQ(Nach(w).ZUModus, TUebergang::mit);
    EXPECT_EQ(Nach(w).HUModus, TUebergang::mit);
    EXPECT_TRUE(Nach(w).NurStellenwerte);
}

TEST_F(Uebertragen, ACombinationCountsOnlyWhileItsBoxIsUsable) {
    TAufgabenwahl w;
    w.Operandenwahl = TOperandenwahl::nurKombination;
    w.CBOperandenkombination[2][1] = true; // T + O
    w.CBOperandenkombination[3][1] = true; // TO + O
    w.Zehneruebergang = w.ZUModus = TUebergang::immer;
    EXPECT_FALSE(Nach(w).Kombination[2][1]);
    EXPECT_TRUE(Nach(w).Kombination[3][1]);
    w.Zehneruebergang = w.ZUModus = TUebergang::mit;
    EXPECT_TRUE(Nach(w).Kombination[2][1]);
    w.Operandenwahl = TOperandenwahl::alle;
    EXPECT_FALSE(Nach(w).Kombination[3][1]);
    EXPECT_FALSE(Nach(w).NurKombination);
}

TEST_F(Uebertragen, TimesTablesFollowRowsSizeClassesCoAndZero) {
    TAufgabenwahl w;
    w.CBMalReihe.fill(false);
    w.CBMalReihe[7] = true;
    w.CBMalUA = true;
    w.CBNullkommtvorMultDiv = true;
    Zellen mal = Reihe(7, 0, 10);
    for (const auto& z : Reihe(7, 0, 10, true))
        mal.insert(z);
    EXPECT_EQ(Gesetzt(Nach(w).MalTabelle), mal);

    w.CBMalReihe[7] = false;
    w.CBMalReihe[10] = true;
    w.CBMalUA = w.CBNullkommtvorMultDiv = false;
    w.CBMultkzmalkz = false;
    w.CBMultkzmalgz = true;
    EXPECT_EQ(Gesetzt(Nach(w).MalTabelle), Reihe(10, 1, 20));

    w.CBGeteiltReihe[4] = true;
    w.CBGeteiltUA = true;
    Zellen geteilt = Reihe(4, 1, 10);
    for (const auto& z : Reihe(4, 1, 10, true))
        geteilt.insert(z);
    EXPECT_EQ(Gesetzt(Nach(w).GeteiltTabelle), geteilt);
}

TEST_F(Uebertragen, SpecialProductsAndGroupsWithoutAChoice) {
    TAufgabenwahl w;
    w.CBEmalZ = w.CBZEmalZ = true;
    const TGSAufgabengenerator& n = Nach(w);
    ASSERT_EQ(n.BesondereProdukteAnzahl, 4);
    const Operandenart erwartet[5][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 2}, {2, 3}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(n.BesondereProdukte[i][0], erwartet[i][0]) << i;
        EXPECT_EQ(n.BesondereProdukte[i][1], erwartet[i][1]) << i;
    }
    w.CBEmalZ = false;
    EXPECT_EQ(Nach(w).BesondereProdukteAnzahl, 2);
    EXPECT_EQ(Nach(w).BesondereProdukte[1][0], 3);

    // A group a file left without a choice counts as its last button.
    w.MalArt.reset();
    w.GeteiltArt.reset();
    w.Rest.reset();
    w.NegativPlusMinus.reset();
    w.NegativMalGeteilt.reset();
    w.Reihenfolge.reset();
    const TGSAufgabengenerator& o = Nach(w);
    EXPECT_EQ(o.MalArt, TMalArt::Besondere);
    EXPECT_EQ(o.GeteiltArt, TGeteiltArt::Schriftlich);
    EXPECT_EQ(o.RestModus, TDreiwahl::immer);
    EXPECT_EQ(o.NegativPlusMinus, TDreiwahl::immer);
    EXPECT_EQ(o.NegativMalGeteilt, TDreiwahl::immer);
    EXPECT_EQ(o.Reihenfolge, TReihenfolge::beide);
}

} // namespace
