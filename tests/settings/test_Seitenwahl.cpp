// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seitenwahl.h"

#include <gtest/gtest.h>

namespace {

// A page setting with every field away from its default.
TSeitenwahl Verstellt() {
    TSeitenwahl w;
    w.MUeberschrift = {"Rechnen", "Klasse 2"};
    w.MArbeitsanweisung = {"Rechne aus."};
    for (int k = 1; k <= 5; ++k) {
        w.Schriften[k].Schrift = TSchrift{"Font " + std::to_string(k), 10 + k, k % 4, 255 * k, 0};
    }
    for (int i = 1; i <= 9; ++i)
        w.RandWerte[i] = 0.25 * i;
    w.CBTrennlinien = w.CBNurRechnung = w.CBSchriftlich = w.CBRechenkaestchen = true;
    w.RBRechtsbuendig = w.CBGespensterAufgaben = true;
    w.CBX = w.CBFragezeichen = false;
    w.CBNummerierung = w.CBVertikalNummerieren = true;
    w.NummerierungMitZiffern = false;
    w.ZeichenNachNummer = ")";
    w.RBGenauFestlegen = true;
    w.UDZeilen = 7;
    w.UDSpalten = 3;
    w.CBLoesungaufPlatzhalter = w.CBQuersumme = w.CBLoesungen = true;
    w.CBLoesungenDurcheinander = true;
    return w;
}

TSeitenwahl UeberDatei(const TSeitenwahl& w, const TSeitenwahl& bisher) {
    const TSeitenbloecke b = DateiAusSeitenwahl(w);
    return SeitenwahlAusDatei(b.Texte, b.Hauptfenster, bisher);
}

TEST(Seitenwahl, DefaultsAreTheWindowsStartState) {
    const TSeitenwahl w;
    EXPECT_EQ(w.RandWerte,
              (std::array<double, 10>{0, 1.0, 1.0, 2.0, 2.0, 0.8, 0.5, 0.7, 0.3, 0.4}));
    const std::pair<int, int> groessen[] = {{16, 0}, {8, 0}, {24, 1}, {16, 1}, {12, 2}};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(w.Schriften[k].Schrift.Name, "Arial");
        EXPECT_EQ(w.Schriften[k].Schrift.Groesse, groessen[k - 1].first) << k;
        EXPECT_EQ(w.Schriften[k].Schrift.Stil, groessen[k - 1].second) << k;
    }
    EXPECT_TRUE(w.CBX);
    EXPECT_TRUE(w.CBFragezeichen);
    EXPECT_TRUE(w.NummerierungMitZiffern);
    EXPECT_EQ(w.ZeichenNachNummer, ".");
    EXPECT_EQ(w.EQuersumme, "Quersumme");
}

TEST(Seitenwahl, EverySettingSurvivesTheFileBothWays) {
    const TSeitenwahl w = Verstellt();
    EXPECT_EQ(UeberDatei(w, TSeitenwahl{}), w);

    // And through the bytes of a worksheet.
    TArbeitsblattDatei d;
    const TSeitenbloecke b = DateiAusSeitenwahl(w);
    d.Texte = b.Texte;
    d.Hauptfenster = b.Hauptfenster;
    const TLeseErgebnis gelesen = parse(serialize(d));
    ASSERT_TRUE(gelesen.Datei);
    EXPECT_EQ(SeitenwahlAusDatei(gelesen.Datei->Texte, gelesen.Datei->Hauptfenster, {}), w);
}

TEST(Seitenwahl, WhatNoFileHoldsStaysAsItWas) {
    TSeitenwahl bisher;
    bisher.EQuersumme = "Summe";
    bisher.PlusKlammern = true;
    bisher.Platzhalterart = TPlatzhalterlinie::doppelt;
    const TSeitenwahl w = UeberDatei(Verstellt(), bisher);
    EXPECT_EQ(w.EQuersumme, "Summe");
    EXPECT_TRUE(w.PlusKlammern);
    EXPECT_EQ(w.Platzhalterart, TPlatzhalterlinie::doppelt);
}

TEST(Seitenwahl, AFontFromAFileIsItsNameAndStyleAlone) {
    TSeitenwahl bisher;
    bisher.Schriften[3].Genau = "Arial,24,-1,5,700,0,0,0,0,0,0,0,0,0,0,1,Bold";
    const TSeitenwahl w = UeberDatei(Verstellt(), bisher);
    EXPECT_EQ(w.Schriften[3].Genau, "");
}

// Older layouts lack groups of block D: those keep the values they had.
TEST(Seitenwahl, GroupsAnOlderLayoutLacksKeepTheirValues) {
    const TSeitenwahl bisher = Verstellt();
    TSeitenbloecke b = DateiAusSeitenwahl(TSeitenwahl{});
    struct Fall {
        const char* Name;
        void (*Entfernen)(THauptfensterEinstellungen&);
        bool (*Behalten)(const TSeitenwahl&);
    };
    const Fall faelle[] = {
        {"written form", [](THauptfensterEinstellungen& h) { h.CBSchriftlich.reset(); },
         [](const TSeitenwahl& w) { return w.CBSchriftlich; }},
        {"answers", [](THauptfensterEinstellungen& h) { h.Loesungsanordnung.reset(); },
         [](const TSeitenwahl& w) {
             return w.CBLoesungenDurcheinander && w.CBVertikalNummerieren;
         }},
        {"alignment", [](THauptfensterEinstellungen& h) { h.Ausrichtung.reset(); },
         [](const TSeitenwahl& w) { return w.RBRechtsbuendig && w.CBRechenkaestchen; }},
        {"empty digits", [](THauptfensterEinstellungen& h) { h.LeereZiffern.reset(); },
         [](const TSeitenwahl& w) {
             return w.CBGespensterAufgaben && !w.CBX && !w.CBFragezeichen;
         }},
    };
    for (const Fall& f : faelle) {
        THauptfensterEinstellungen h = b.Hauptfenster;
        f.Entfernen(h);
        const TSeitenwahl w = SeitenwahlAusDatei(b.Texte, h, bisher);
        EXPECT_TRUE(f.Behalten(w)) << f.Name;
        // Everything the file holds is taken.
        EXPECT_FALSE(w.CBTrennlinien) << f.Name;
        EXPECT_EQ(w.RandWerte, TSeitenwahl{}.RandWerte) << f.Name;
    }
}

TEST(Seitenwahl, CountsComeIntoTheRangeOfTheirUpDowns) {
    TSeitenbloecke b = DateiAusSeitenwahl(TSeitenwahl{});
    const struct {
        std::int32_t Zeilen, Spalten, ErwartetZeilen, ErwartetSpalten;
    } faelle[] = {{0, 0, 1, 1}, {-5, 21, 1, 20}, {100, 20, 100, 20}, {101, 7, 100, 7}};
    for (const auto& f : faelle) {
        b.Hauptfenster.UDZeilen = f.Zeilen;
        b.Hauptfenster.UDSpalten = f.Spalten;
        const TSeitenwahl w = SeitenwahlAusDatei(b.Texte, b.Hauptfenster, {});
        EXPECT_EQ(w.UDZeilen, f.ErwartetZeilen) << f.Zeilen;
        EXPECT_EQ(w.UDSpalten, f.ErwartetSpalten) << f.Spalten;
    }
}

TEST(Seitenwahl, WrittenFormAndEmptyDigitsEnableTheirControls) {
    const struct {
        bool Schriftlich, Gespenster, Genau, Loesungen;
        TSeitenfreigaben Erwartet;
    } faelle[] = {
        {false, false, false, false, {true, true, false, false, false, false, false, false, false}},
        {false, true, false, false, {true, true, false, false, false, false, false, false, false}},
        {true, false, false, false, {false, false, true, true, false, false, false, false, false}},
        {true, true, true, true, {false, false, true, true, true, true, true, true, true}},
    };
    for (const auto& f : faelle) {
        TSeitenwahl w;
        w.CBSchriftlich = f.Schriftlich;
        w.CBGespensterAufgaben = f.Gespenster;
        w.RBGenauFestlegen = f.Genau;
        w.CBLoesungen = f.Loesungen;
        EXPECT_EQ(Freigaben(w), f.Erwartet)
            << f.Schriftlich << f.Gespenster << f.Genau << f.Loesungen;
    }
}

} // namespace
