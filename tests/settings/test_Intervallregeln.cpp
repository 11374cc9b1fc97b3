// SPDX-License-Identifier: GPL-3.0-or-later
#include "Intervallregeln.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TGruppe = std::array<int, 4>; // digits from, digits up to, zeroes from, zeroes up to

// Every state of one group whose positions lie in their ranges, consistent or not.
std::vector<TGruppe> AlleGruppen() {
    std::vector<TGruppe> alle;
    for (int d1 = 1; d1 <= 7; ++d1)
        for (int d2 = 1; d2 <= 7; ++d2)
            for (int z1 = 0; z1 <= 6; ++z1)
                for (int z2 = 0; z2 <= 6; ++z2)
                    alle.push_back({d1, d2, z1, z2});
    return alle;
}

bool GruppeStimmig(const TGruppe& g) {
    return g[0] <= g[1] && g[2] <= g[3] && g[2] < g[0] && g[3] < g[1];
}

std::vector<TGruppe> StimmigeGruppen() {
    std::vector<TGruppe> stimmig;
    for (const TGruppe& g : AlleGruppen())
        if (GruppeStimmig(g))
            stimmig.push_back(g);
    return stimmig;
}

void Setzen(TIntervallPositionen& pos, int erste, const TGruppe& g) {
    for (int i = 0; i < 4; ++i)
        pos[erste + i] = g[i];
}

TGruppe Gruppe(const TIntervallPositionen& pos, int erste) {
    return {pos[erste], pos[erste + 1], pos[erste + 2], pos[erste + 3]};
}

// The settings window's table: the first and second adjustment of the changed position's
// group, then the one rule between dividend and divisor that belongs to it.
TIntervallPositionen NachTabelle(TIntervallPositionen p, int t) {
    const int e = ((t - 1) / 4) * 4 + 1;
    int &d1 = p[e], &d2 = p[e + 1], &z1 = p[e + 2], &z2 = p[e + 3];
    switch ((t - 1) % 4) {
    case 0:
        if (d1 > d2)
            d2 = d1;
        if (d1 - 1 < z1)
            z1 = d1 - 1;
        break;
    case 1:
        if (d2 < d1)
            d1 = d2;
        if (d2 - 1 < z2)
            z2 = d2 - 1;
        break;
    case 2:
        if (z1 + 1 > d1)
            d1 = z1 + 1;
        if (z1 > z2)
            z2 = z1;
        break;
    default:
        if (z2 < z1)
            z1 = z2;
        if (z2 + 1 > d2)
            d2 = z2 + 1;
        break;
    }
    if (t == 9 && p[13] > p[9])
        p[13] = p[9];
    if (t == 13 && p[13] > p[9])
        p[9] = p[13];
    if (t == 10 && p[14] > p[10])
        p[14] = p[10];
    if (t == 14 && p[14] > p[10])
        p[10] = p[14];
    return p;
}

// Sets position t of vorher to wert, lets the rules run and checks what must hold whatever
// the start: the changed value stands, everything stays in range, every rule holds, other
// groups are untouched, and where the table alone gives a consistent group that group is the
// table's. Returns the failures, described.
std::string Pruefen(const TIntervallPositionen& vorher, int t, int wert) {
    TIntervallPositionen start = vorher;
    start[t] = wert;
    TIntervallPositionen p = start;
    IntervalleAbgleichen(p, t);

    std::string fehler;
    if (p[t] != wert)
        fehler += " the changed value gave way;";
    for (int i = 1; i <= 16; ++i)
        if (p[i] < IntervallMinimum(i) || p[i] > IntervallMaximum(i))
            fehler += " position " + std::to_string(i) + " left its range;";
    if (!IntervalleStimmig(p, t))
        fehler += " a rule is broken;";
    const int e = ((t - 1) / 4) * 4 + 1;
    const bool geteilt = e >= 9;
    for (int i = 1; i <= 16; ++i) {
        const bool gekoppelt = geteilt ? i >= 9 : (i >= e && i < e + 4);
        if (!gekoppelt && p[i] != vorher[i])
            fehler += " position " + std::to_string(i) + " of another group moved;";
    }
    const TIntervallPositionen tabelle = NachTabelle(start, t);
    if (GruppeStimmig(Gruppe(tabelle, e)) && Gruppe(tabelle, e) != Gruppe(p, e))
        fehler += " the group differs from the table's consistent result;";
    if (geteilt && IntervalleStimmig(tabelle, t) && tabelle != p)
        fehler += " differs from the table's consistent result;";
    if (fehler.empty())
        return fehler;
    std::string s = "start";
    for (int i = e; i <= (geteilt ? 16 : e + 3); ++i)
        s += " " + std::to_string(vorher[i]);
    return s + ", position " + std::to_string(t) + " set to " + std::to_string(wert) + ":" + fehler;
}

TIntervallPositionen Grundstellung() {
    TIntervallPositionen p{};
    for (int t = 1; t <= 16; ++t)
        p[t] = IntervallMinimum(t);
    return p;
}

// Runs every change of every position of the group starting at erste from this start state;
// records at most a few failures so that a broken rule does not flood the output.
void JedeAenderung(const TIntervallPositionen& start, int erste, std::vector<std::string>& fehler) {
    for (int t = erste; t < erste + 4; ++t)
        for (int wert = IntervallMinimum(t); wert <= IntervallMaximum(t); ++wert)
            if (std::string f = Pruefen(start, t, wert); !f.empty() && fehler.size() < 10)
                fehler.push_back(f);
}

std::string Liste(const std::vector<std::string>& fehler) {
    std::string s;
    for (const std::string& f : fehler)
        s += f + "\n";
    return s;
}

TEST(Intervallregeln, FactorGroupsFromEveryStateAfterEveryChange) {
    std::vector<std::string> fehler;
    for (const int erste : {1, 5})
        for (const TGruppe& g : AlleGruppen()) {
            TIntervallPositionen p = Grundstellung();
            p[erste == 1 ? 5 : 1] = 3; // the other factor's group must not move
            Setzen(p, erste, g);
            JedeAenderung(p, erste, fehler);
        }
    EXPECT_TRUE(fehler.empty()) << Liste(fehler);
}

TEST(Intervallregeln, DividendAndDivisorFromEveryConsistentPairAfterEveryChange) {
    const std::vector<TGruppe> stimmig = StimmigeGruppen();
    ASSERT_EQ(stimmig.size(), 336u);
    std::vector<std::string> fehler;
    for (const TGruppe& dividend : stimmig)
        for (const TGruppe& divisor : stimmig) {
            TIntervallPositionen p = Grundstellung();
            p[2] = 4;
            Setzen(p, 9, dividend);
            Setzen(p, 13, divisor);
            JedeAenderung(p, 9, fehler);
            JedeAenderung(p, 13, fehler);
        }
    EXPECT_TRUE(fehler.empty()) << Liste(fehler);
}

// A worksheet may bring any positions; every state of the changed group is tried against
// consistent and backward states of the other.
TEST(Intervallregeln, DividendAndDivisorFromAnyStateOfTheChangedGroup) {
    const TGruppe andere[] = {{1, 1, 0, 0}, {7, 7, 6, 6}, {3, 5, 1, 2}, {7, 1, 6, 0}, {2, 6, 5, 1}};
    std::vector<std::string> fehler;
    for (const TGruppe& g : AlleGruppen())
        for (const TGruppe& a : andere)
            for (const bool dividendGeaendert : {true, false}) {
                TIntervallPositionen p = Grundstellung();
                Setzen(p, dividendGeaendert ? 9 : 13, g);
                Setzen(p, dividendGeaendert ? 13 : 9, a);
                JedeAenderung(p, dividendGeaendert ? 9 : 13, fehler);
            }
    EXPECT_TRUE(fehler.empty()) << Liste(fehler);
}

// The cases the table got wrong, with the positions they now reach.
TEST(Intervallregeln, ChangesTheTableLeftBackwards) {
    struct Fall {
        const char* was;
        TGruppe start;
        int t, wert;
        TGruppe ergebnis;
    } const faelle[] = {
        // Zeroes from 4 raise digits from to 5, and digits up to must follow.
        {"raising zeroes from", {2, 3, 1, 2}, 3, 4, {5, 5, 4, 4}},
        // Digits up to 2 pull zeroes up to down to 1, below zeroes from.
        {"lowering digits up to", {3, 5, 2, 3}, 2, 2, {2, 2, 1, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TIntervallPositionen p = Grundstellung();
        Setzen(p, 1, f.start);
        p[f.t] = f.wert;
        IntervalleAbgleichen(p, f.t);
        EXPECT_EQ(Gruppe(p, 1), f.ergebnis);
    }

    // Lowering the dividend's digits up to also lowers its digits from, and the divisor's
    // digits from follow it.
    TIntervallPositionen p = Grundstellung();
    Setzen(p, 9, {4, 6, 0, 0});
    Setzen(p, 13, {4, 4, 0, 0});
    p[10] = 3;
    IntervalleAbgleichen(p, 10);
    EXPECT_EQ(Gruppe(p, 9), (TGruppe{3, 3, 0, 0}));
    EXPECT_EQ(Gruppe(p, 13), (TGruppe{3, 3, 0, 0}));
}

} // namespace
