// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogikCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using Z = TZahlenraumwahl;

struct Bereichsfall {
    const char* name;
    std::int32_t zahlenraum;
    bool nurKombination, nurStellen;
    bool zehner, hunderter;
};

TEST(LogikCheck, CarryGroupsFollowRangeCombinationAndPlaceValues) {
    const Bereichsfall faelle[] = {
        {"10 all", 10, false, false, false, false},
        {"10 combination", 10, true, false, true, true},
        {"20 all", 20, false, false, true, false},
        {"100 all", 100, false, false, true, false},
        {"100 combination", 100, true, false, true, true},
        {"1000 all", 1000, false, false, true, true},
        {"10000 all", 10000, false, false, false, false},
        {"10000 combination", 10000, true, false, true, true},
        {"1000 place values", 1000, false, true, false, false},
        {"1000 combination and place values", 1000, true, true, false, false},
        {"free range 0", 0, false, false, false, false},
    };
    for (const Bereichsfall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAufgabenwahl w;
        w.Zahlenraum = f.zahlenraum;
        w.Operandenwahl = f.nurKombination ? TOperandenwahl::nurKombination : TOperandenwahl::alle;
        w.CBNurFolgendeOperanden = f.nurStellen;
        const TAktivierung a = LogikCheck(w).Aktiv;
        EXPECT_EQ(a.GBZehneruebergang, f.zehner);
        EXPECT_EQ(a.GBHunderteruebergang, f.hunderter);
        EXPECT_EQ(a.Operandenwahl, !f.nurStellen);
        EXPECT_EQ(a.Reihenfolge, f.nurKombination && !f.nurStellen);
    }
}

// The enabled matrix boxes as "column+row" captions, and the enabled header buttons.
const char* const Art[] = {"", "O", "T", "TO", "H", "HO", "HT", "HTO"};

std::set<std::string> Paare(const TAktivierung& a) {
    std::set<std::string> p;
    for (int i = 1; i <= 7; ++i)
        for (int k = 1; k <= i; ++k)
            if (a.CBOperandenkombination[i][k])
                p.insert(std::string(Art[i]) + "+" + Art[k]);
    return p;
}

std::set<std::string> Knoepfe(const TAktivierung& a) {
    std::set<std::string> k;
    for (int i = 1; i <= 7; ++i)
        if (a.BOperandenart[i])
            k.insert(Art[i]);
    return k;
}

struct Matrixfall {
    const char* name;
    TUebergang zu, hu;
    std::set<std::string> paare, knoepfe;
};

TEST(LogikCheck, CarryModesRestrictTheOperandKindMatrix) {
    const std::set<std::string> mitZuImmerHu = {
        "T+T",   "TO+O",  "TO+T",  "TO+TO", "HO+O",   "HO+T",   "HO+TO",  "HO+HO",  "HT+T",
        "HT+TO", "HT+HT", "HTO+O", "HTO+T", "HTO+TO", "HTO+HO", "HTO+HT", "HTO+HTO"};
    std::set<std::string> ohneZuImmerHu = mitZuImmerHu;
    ohneZuImmerHu.erase("TO+O");
    ohneZuImmerHu.erase("HTO+O");
    const Matrixfall faelle[] = {
        {"always cot, with coh",
         TUebergang::immer,
         TUebergang::mit,
         {"O+O", "TO+O", "TO+TO", "HO+O", "HO+TO", "HO+HO", "HTO+O", "HTO+TO", "HTO+HO", "HTO+HTO"},
         {"O", "TO", "HO", "HTO"}},
        {"with cot, always coh",
         TUebergang::mit,
         TUebergang::immer,
         mitZuImmerHu,
         {"O", "T", "TO", "HO", "HT", "HTO"}},
        {"without cot, always coh",
         TUebergang::ohne,
         TUebergang::immer,
         ohneZuImmerHu,
         {"T", "TO", "HO", "HT", "HTO"}},
        {"always cot, always coh",
         TUebergang::immer,
         TUebergang::immer,
         {"TO+O", "TO+TO", "HO+O", "HO+T", "HO+TO", "HO+HO", "HTO+O", "HTO+TO", "HTO+HO",
          "HTO+HTO"},
         {"O", "TO", "HO", "HTO"}},
    };
    for (const Matrixfall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAufgabenwahl w;
        w.Operandenwahl = TOperandenwahl::nurKombination;
        w.Zehneruebergang = f.zu;
        w.Hunderteruebergang = f.hu;
        const TAktivierung a = LogikCheck(w).Aktiv;
        EXPECT_EQ(Paare(a), f.paare);
        EXPECT_EQ(Knoepfe(a), f.knoepfe);
    }
    TAufgabenwahl alle;
    EXPECT_TRUE(Paare(LogikCheck(alle).Aktiv).empty());
    alle.Operandenwahl = TOperandenwahl::nurKombination;
    EXPECT_EQ(Paare(LogikCheck(alle).Aktiv).size(), 28u);
}

TEST(LogikCheck, HasToIncludeChecksAndLocksMayInclude) {
    TAufgabenwahl w;
    w.CBNurFolgendeOperanden = true;
    w.CBStellenwert[1][2][2] = true;
    const TLogikErgebnis e = LogikCheck(w);
    EXPECT_TRUE(e.Wahl.CBStellenwert[1][1][2]);
    EXPECT_FALSE(e.Aktiv.CBStellenwert[1][1][2]);
    EXPECT_TRUE(e.Aktiv.CBStellenwert[1][2][2]);
    EXPECT_TRUE(e.Aktiv.CBStellenwert[2][1][2]);
    // Unchecking "has to include" frees "may include" and leaves it checked.
    TAufgabenwahl danach = e.Wahl;
    danach.CBStellenwert[1][2][2] = false;
    const TLogikErgebnis f = LogikCheck(danach);
    EXPECT_TRUE(f.Wahl.CBStellenwert[1][1][2]);
    EXPECT_TRUE(f.Aktiv.CBStellenwert[1][1][2]);
    // Without "only the following place values" no box is usable, and nothing else changes.
    w.CBNurFolgendeOperanden = false;
    const TLogikErgebnis g = LogikCheck(w);
    EXPECT_FALSE(g.Aktiv.CBStellenwert[1][2][2]);
    EXPECT_FALSE(g.Aktiv.CBStellenwert[2][1][7]);
    TAufgabenwahl erwartet = w;
    erwartet.CBStellenwert[1][1][2] = true;
    EXPECT_EQ(g.Wahl, erwartet);
}

TEST(LogikCheck, ProblemTypeGroupsFollowTheirButtons) {
    TAufgabenwahl w;
    TAktivierung a = LogikCheck(w).Aktiv;
    EXPECT_TRUE(a.GBMultWelcheEinmalEins);
    EXPECT_FALSE(a.EQuadrataufgabenBis);
    EXPECT_FALSE(a.GBBesondereProdukte || a.MalSchriftlich || a.GBIntervalle);
    EXPECT_FALSE(a.GBDivWelcheEinmaleins);
    EXPECT_TRUE(a.GeteiltSchriftlich);
    EXPECT_FALSE(a.EZahlenraumbis);
    EXPECT_FALSE(a.EMinimalwert);

    w.CBQuadrataufgaben = true;
    EXPECT_TRUE(LogikCheck(w).Aktiv.EQuadrataufgabenBis);
    w.MalArt = TMalArt::Schriftlich;
    a = LogikCheck(w).Aktiv;
    EXPECT_FALSE(a.EQuadrataufgabenBis || a.GBMultWelcheEinmalEins);
    EXPECT_TRUE(a.MalSchriftlich);
    w.MalArt = TMalArt::Intervalle;
    EXPECT_TRUE(LogikCheck(w).Aktiv.GBIntervalle);
    w.MalArt = TMalArt::Besondere;
    EXPECT_TRUE(LogikCheck(w).Aktiv.GBBesondereProdukte);
    w.MalArt.reset(); // a file may leave the group without a choice
    a = LogikCheck(w).Aktiv;
    EXPECT_FALSE(a.GBMultWelcheEinmalEins || a.MalSchriftlich || a.GBIntervalle ||
                 a.GBBesondereProdukte);
    w.GeteiltArt = TGeteiltArt::Einmaleins;
    w.Zahlenraumwahl = Z::andere;
    w.CBMinimalWert = true;
    a = LogikCheck(w).Aktiv;
    EXPECT_TRUE(a.GBDivWelcheEinmaleins && a.EZahlenraumbis && a.EMinimalwert);
    EXPECT_FALSE(a.GeteiltSchriftlich);
}

struct Klammerfall {
    const char* name;
    std::optional<TDreiwahl> pm, mg;
    bool angehakt;
    bool pmSichtbar, mgSichtbar, plusKlammern;
};

TEST(LogikCheck, ParenthesisBoxesShowWhileNegativeNumbersCanOccur) {
    using D = TDreiwahl;
    const Klammerfall faelle[] = {
        {"no negatives", D::nein, D::nein, true, false, false, false},
        {"mult/div yes", D::nein, D::ja, true, false, true, true},
        {"mult/div yes, unchecked", D::nein, D::ja, false, false, true, false},
        {"add/sub always", D::immer, D::nein, true, true, false, true},
        {"no choice counts as always", std::nullopt, D::nein, true, true, false, true},
    };
    for (const Klammerfall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAufgabenwahl w;
        w.NegativPlusMinus = f.pm;
        w.NegativMalGeteilt = f.mg;
        w.CBPositiveZahlenKlammernMG = f.angehakt;
        const TLogikErgebnis e = LogikCheck(w);
        EXPECT_EQ(e.CBPositiveZahlenKlammernPMSichtbar, f.pmSichtbar);
        EXPECT_EQ(e.CBPositiveZahlenKlammernMGSichtbar, f.mgSichtbar);
        EXPECT_EQ(e.PlusKlammern, f.plusKlammern);
    }
}

TEST(LogikCheck, WarnsWhenMultiplicationOrDivisionMeetsTheWrittenForm) {
    TAufgabenwahl aus;
    aus.CBMalkommtvor = false;
    TAufgabenwahl mal = aus;
    mal.CBMalkommtvor = true;
    TAufgabenwahl geteilt = aus;
    geteilt.CBGeteiltkommtvor = true;
    EXPECT_EQ(LogikCheck(mal, {&aus, true}).Hinweise, std::vector<THinweis>{SchriftlichWarnung()});
    EXPECT_EQ(LogikCheck(geteilt, {&aus, true}).Hinweise.size(), 1u);
    EXPECT_TRUE(LogikCheck(mal, {&aus, false}).Hinweise.empty()); // horizontal layout
    EXPECT_TRUE(LogikCheck(mal, {&mal, true}).Hinweise.empty());  // already on
    EXPECT_TRUE(LogikCheck(aus, {&mal, true}).Hinweise.empty());  // switched off
    EXPECT_TRUE(LogikCheck(mal).Hinweise.empty());                // no change told
    EXPECT_EQ(SchriftlichWarnung().Text,
              "Layout \"written form\" is only applicable for addition and subtraction.");
}

} // namespace
