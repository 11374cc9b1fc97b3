// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arbeitsblatt.h"
#include "Dateizugriff.h"
#include "Seitendatei.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// Additions up to a million: wide problems, fewer to a row than the times tables of the
// built-in settings.
TAufgabenwahl GrossePlus() {
    TAufgabenwahl w;
    w.CBMalkommtvor = false;
    w.CBPluskommtvor = true;
    ZahlenraumGewaehlt(w, TZahlenraumwahl::bis1000000);
    return w;
}

TAufgabenwahl Geteilt() {
    TAufgabenwahl w;
    w.CBMalkommtvor = false;
    w.CBGeteiltkommtvor = true;
    w.GeteiltArt = TGeteiltArt::Einmaleins;
    w.CBGeteiltReihe[2] = w.CBGeteiltReihe[5] = true;
    return w;
}

void Einrichten(TArbeitsblatt& w) {
    w.PapierSetzen(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    w.Pruefen();
    w.NeueAufgaben();
}

// Adds a group after the chosen one with problem types wahl and rows zeilen.
void Dazu(TArbeitsblatt& w, const TAufgabenwahl& wahl, std::int32_t zeilen,
          const QString& beschriftung = {}) {
    w.GruppeHinzufuegen();
    w.AufgabenwahlPruefen(wahl);
    w.Uebertragen();
    w.GruppeBeschriften(w.GewaehlteGruppe(), beschriftung);
    w.GruppenzeilenSetzen(w.GewaehlteGruppe(), zeilen);
    w.NeueAufgaben();
}

// Every shown problem of group g.
std::vector<TGSAufgabe> Gezeigt(const TSeite& s, int g) {
    std::vector<TGSAufgabe> v;
    for (const TSeite::TGezeigteZeile& z : s.GezeigteZeilen())
        if (z.Gruppe == g)
            for (int k = 0; k < z.Spalten; ++k)
                v.push_back(z.Zeile->Aufgabenliste[k]->Daten);
    return v;
}

class Gruppen : public ::testing::Test {
protected:
    void SetUp() override { Einrichten(w); }
    TArbeitsblatt w;
};

TEST_F(Gruppen, OneGroupIsThePlainWorksheet) {
    EXPECT_EQ(w.Gruppenzahl(), 1);
    ASSERT_TRUE(w.Seite);
    EXPECT_TRUE(w.Seite->Gruppen.empty());
    EXPECT_TRUE(w.Datei().Gruppen.empty());
    // A caption is kept even on a single group, so it goes to the file.
    w.GruppeBeschriften(0, "1. Rechne im Kopf.");
    ASSERT_EQ(w.Datei().Gruppen.size(), 1u);
    EXPECT_EQ(w.Datei().Gruppen[0].Beschriftung, "1. Rechne im Kopf.");
    w.GruppeBeschriften(0, {});
    EXPECT_TRUE(w.Datei().Gruppen.empty());
    EXPECT_TRUE(w.Seite->Gruppen.empty());
}

// Two and three groups, fixed and maximised counts: each group has its rows and its own
// columns, starts on a row of its own below the one before, and numbering runs on.
TEST_F(Gruppen, GroupsStandOneAfterAnotherWithTheirOwnRowsAndColumns) {
    struct Fall {
        bool fest;
        std::vector<std::int32_t> zeilen; // the last 0: the rest of the page
    };
    for (const Fall& f : {Fall{false, {2, 0}}, Fall{false, {2, 3, 0}}, Fall{true, {2, 3, 0}},
                          Fall{true, {1, 2, 4}}}) {
        SCOPED_TRACE(testing::Message() << f.fest << " " << f.zeilen.size());
        TArbeitsblatt a;
        TSeitenwahl sw = a.Seitenwahl();
        sw.RBGenauFestlegen = f.fest;
        sw.UDZeilen = 8;
        sw.UDSpalten = 4;
        sw.CBNummerierung = true;
        sw.CBLoesungen = true;
        sw.CBLoesungenDurcheinander = true;
        a.SeitenwahlMerken(sw);
        Einrichten(a);
        a.GruppenzeilenSetzen(0, f.zeilen[0]);
        Dazu(a, GrossePlus(), f.zeilen[1], "2. Addiere.");
        if (f.zeilen.size() == 3)
            Dazu(a, Geteilt(), f.zeilen[2], "3. Teile.");
        ASSERT_EQ(a.Gruppenzahl(), static_cast<int>(f.zeilen.size()));
        const TSeite& s = *a.Seite;
        ASSERT_EQ(s.Gruppen.size(), f.zeilen.size());
        std::int32_t zeilen = 0, nummer = 1;
        for (std::size_t k = 0; k < s.Gruppen.size(); ++k) {
            const TSeitengruppe& g = s.Gruppen[k];
            if (f.zeilen[k] > 0)
                EXPECT_EQ(g.Zeilenzahl, f.zeilen[k]) << k;
            else if (f.fest)
                EXPECT_EQ(g.Zeilenzahl, 8 - zeilen) << k;
            else
                EXPECT_GT(g.Zeilenzahl, 1) << k;
            EXPECT_EQ(g.ErsteNummer, nummer) << k;
            if (k > 0) {
                EXPECT_DOUBLE_EQ(g.Oben, s.Gruppen[k - 1].TrennlinienEnde) << k;
            }
            zeilen += g.Zeilenzahl;
            nummer += g.Zeilenzahl * g.Spaltenzahl;
        }
        EXPECT_EQ(s.Zeilenzahl, zeilen);
        // The captions' and rows' heights lie within the page.
        if (!f.fest) {
            EXPECT_NEAR(s.TrennlinienEnde, s.RandOben + s.Satzhoehe, 1e-9);
            EXPECT_GT(s.Gruppen[0].Spaltenzahl, s.Gruppen[1].Spaltenzahl);
        } else {
            for (const TSeitengruppe& g : s.Gruppen)
                EXPECT_EQ(g.Spaltenzahl, 4);
        }
        // Each group's problems come from its own problem types.
        for (const TGSAufgabe& p : Gezeigt(s, 0))
            EXPECT_EQ(p.Rechenart, TRechenart::Mal);
        for (const TGSAufgabe& p : Gezeigt(s, 1))
            EXPECT_EQ(p.Rechenart, TRechenart::Plus);
        if (f.zeilen.size() == 3) {
            for (const TGSAufgabe& p : Gezeigt(s, 2))
                EXPECT_EQ(p.Rechenart, TRechenart::Geteilt);
        }
        // The shuffled results column takes every shown problem of every group once.
        ASSERT_EQ(s.Mischung.size(), static_cast<std::size_t>(nummer));
        EXPECT_EQ(std::set<std::int32_t>(s.Mischung.begin() + 1, s.Mischung.end()).size(),
                  static_cast<std::size_t>(nummer - 1));
    }
}

TEST_F(Gruppen, AClickReplacesAProblemFromItsOwnGroup) {
    w.GruppenzeilenSetzen(0, 2);
    Dazu(w, GrossePlus(), 0);
    for (int g = 0; g < 2; ++g) {
        const TSeitengruppe& gruppe = w.Seite->Gruppen[g];
        TAufgabe& p = *gruppe.Zeilen[0]->Aufgabenliste[0];
        for (int k = 0; k < 5; ++k) {
            w.AufgabeErsetzen(p);
            EXPECT_EQ(p.Daten.Rechenart, g == 0 ? TRechenart::Mal : TRechenart::Plus);
        }
    }
}

TEST_F(Gruppen, ChoosingAGroupShowsItsProblemTypes) {
    Dazu(w, GrossePlus(), 0, "zwei");
    EXPECT_EQ(w.GewaehlteGruppe(), 1);
    EXPECT_TRUE(w.Aufgabenwahl() == GrossePlus());
    w.GruppeWaehlen(0);
    EXPECT_TRUE(w.Aufgabenwahl() == TAufgabenwahl{});
    EXPECT_TRUE(w.GruppenWahl(1) == GrossePlus());
    // Moving the second group first keeps its settings, caption and the rest of the page with
    // the last group.
    w.GruppeWaehlen(1);
    w.GruppeVerschieben(0);
    EXPECT_EQ(w.Beschriftung(0), "zwei");
    EXPECT_TRUE(w.GruppenWahl(0) == GrossePlus());
    EXPECT_GE(w.Gruppenzeilen(0), 1);
    EXPECT_EQ(w.Gruppenzeilen(1), 0);
    for (const TGSAufgabe& p : Gezeigt(*w.Seite, 0))
        EXPECT_EQ(p.Rechenart, TRechenart::Plus);
    w.GruppeEntfernen();
    EXPECT_EQ(w.Gruppenzahl(), 1);
    EXPECT_TRUE(w.Aufgabenwahl() == TAufgabenwahl{});
    EXPECT_TRUE(w.Seite->Gruppen.empty());
    EXPECT_TRUE(w.Datei().Gruppen.empty());
}

// A worksheet of three groups saved and opened again shows the same groups and problems; the
// bytes without the groups are what an older reader sees: blocks A to E as they are, the first
// group's settings and every row of the page.
TEST_F(Gruppen, SavedAndOpenedAgainAndReadByAnOlderReader) {
    w.GruppenzeilenSetzen(0, 2);
    w.GruppeBeschriften(0, "1. Rechne im Kopf.");
    Dazu(w, GrossePlus(), 3, "2. Addiere.");
    Dazu(w, Geteilt(), 0, "3. Teile.");
    QTemporaryDir ordner;
    const QString name = ordner.filePath("drei.zkb");
    ASSERT_TRUE(w.Speichern(name).Ok());
    const std::string bytes = *DateiLesen(QFile::encodeName(name).toStdString());

    TArbeitsblatt neu;
    Einrichten(neu);
    ASSERT_TRUE(neu.Oeffnen(name).Ok());
    ASSERT_EQ(neu.Gruppenzahl(), 3);
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(neu.Beschriftung(g), w.Beschriftung(g));
        EXPECT_EQ(neu.Gruppenzeilen(g), w.Gruppenzeilen(g));
        EXPECT_EQ(DateiAusAufgabenwahl(neu.GruppenWahl(g)), DateiAusAufgabenwahl(w.GruppenWahl(g)))
            << g;
        EXPECT_EQ(Gezeigt(*neu.Seite, g), Gezeigt(*w.Seite, g)) << g;
    }
    EXPECT_EQ(serialize(neu.Datei()), bytes);

    // The groups follow block E.
    const std::size_t marke = bytes.find("[Gruppen]");
    ASSERT_NE(marke, std::string::npos);
    const TLeseErgebnis ganz = parse(bytes);
    const TLeseErgebnis alt = parse(bytes.substr(0, marke));
    ASSERT_TRUE(ganz.Datei && alt.Datei);
    EXPECT_TRUE(alt.Datei->Gruppen.empty());
    TArbeitsblattDatei ohne = *ganz.Datei;
    ohne.Gruppen.clear();
    EXPECT_EQ(ohne, *alt.Datei);
    std::size_t zeilen = 0;
    for (const TSeitengruppe& g : w.Seite->Gruppen)
        zeilen += g.Zeilen.size();
    EXPECT_EQ(alt.Datei->Seite.Zeilen.size(), zeilen);

    // Opened by this program without its groups: the first group's settings and the page's
    // stored problems in their places.
    const QString altname = ordner.filePath("alt.zkb");
    ASSERT_EQ(DateiSicherSchreiben(QFile::encodeName(altname).toStdString(), bytes.substr(0, marke))
                  .Englisch(),
              "");
    TArbeitsblatt aelter;
    Einrichten(aelter);
    ASSERT_TRUE(aelter.Oeffnen(altname).Ok());
    EXPECT_EQ(aelter.Gruppenzahl(), 1);
    EXPECT_TRUE(aelter.Aufgabenwahl() == w.GruppenWahl(0));
    const auto gesehen = aelter.Seite->GezeigteZeilen();
    ASSERT_EQ(gesehen.size(), static_cast<std::size_t>(aelter.Seite->Zeilenzahl));
    for (std::size_t r = 0; r < gesehen.size() && r < alt.Datei->Seite.Zeilen.size(); ++r)
        for (int k = 0; k < gesehen[r].Spalten; ++k)
            EXPECT_EQ(gesehen[r].Zeile->Aufgabenliste[k]->Daten, alt.Datei->Seite.Zeilen[r][k]);
}

// On paper too small for all groups the message memo's text says, after the generator's
// message, which groups and rows were left off; saved there and opened on A4, the left-off
// group gets problems of its own again and the file reads back as written.
TEST_F(Gruppen, GroupsLeftOffOnSmallPaperAreSaidAndComeBack) {
    w.PapierSetzen(QPageLayout(QPageSize(QPageSize::A7), QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    w.GruppenzeilenSetzen(0, 5);
    w.GruppeBeschriften(0, "1. Rechne im Kopf.");
    Dazu(w, GrossePlus(), 1, "2. Addiere.");
    Dazu(w, Geteilt(), 0, "3. Teile.");
    ASSERT_EQ(w.Seite->Gruppen.size(), 3u);
    EXPECT_EQ(w.Seite->Gruppen[2].Zeilenzahl, 0);
    EXPECT_TRUE(w.Seitenhinweise().contains("Group 3 does not fit on the paper; it is left off."))
        << w.Seitenhinweise().join(u'\n').toStdString();
    EXPECT_TRUE(w.Meldung().endsWith(w.Seitenhinweise().join(u'\n')));

    QTemporaryDir ordner;
    const QString name = ordner.filePath("klein.zkb");
    ASSERT_TRUE(w.Speichern(name).Ok());
    const std::string bytes = *DateiLesen(QFile::encodeName(name).toStdString());
    TArbeitsblatt neu;
    Einrichten(neu);
    ASSERT_TRUE(neu.Oeffnen(name).Ok());
    ASSERT_EQ(neu.Seite->Gruppen.size(), 3u);
    EXPECT_GT(neu.Seite->Gruppen[2].Zeilenzahl, 0);
    EXPECT_TRUE(neu.Seitenhinweise().isEmpty()) << neu.Seitenhinweise().join(u'\n').toStdString();
    for (const TGSAufgabe& p : Gezeigt(*neu.Seite, 2))
        EXPECT_EQ(p.Rechenart, TRechenart::Geteilt);
    for (int g = 0; g < 2; ++g)
        EXPECT_GE(Gezeigt(*neu.Seite, g).size(), Gezeigt(*w.Seite, g).size()) << g;
    ASSERT_TRUE(parse(bytes).Datei);
}

// What a file says of its groups is checked before anything is applied, and bounded.
TEST(Gruppendatei, ABrokenOrUnboundedExtensionIsAnError) {
    TArbeitsblattDatei d;
    d.Seite.Zeilen = {{TGSAufgabe{}}, {TGSAufgabe{}}};
    d.Gruppen = {TGruppeDatei{"a", 1, 1, {}}, TGruppeDatei{"b", 0, 1, {}}};
    const std::string gut = serialize(d);
    {
        const TLeseErgebnis r = parse(gut);
        ASSERT_TRUE(r.Datei);
        ASSERT_EQ(r.Datei->Gruppen.size(), 2u);
        EXPECT_EQ(r.Datei->Gruppen[1].Beschriftung, "b");
        EXPECT_EQ(r.Datei->Gruppen[0].Seitenzeilen, 1);
        EXPECT_EQ(serialize(*r.Datei), gut);
    }
    const std::size_t marke = gut.find("[Gruppen]") + 9;
    struct Fall {
        std::string ende;
        const char* meldung;
    };
    const std::string lang(HoechsteBeschriftung + 1, 'x');
    for (const Fall& f : {
             Fall{" 0 \r\n", "expected a number of groups from 1 to 20, found 0."},
             Fall{" 21 \r\n", "expected a number of groups from 1 to 20, found 21."},
             Fall{" 1 \r\n[a] 101 0 \r\n",
                  "expected a group's number of rows from 0 to 100, found 101."},
             Fall{" 1 \r\n[a] -1 0 \r\n",
                  "expected a group's number of rows from 0 to 100, found -1."},
             Fall{" 2 \r\n[a] 1 2 \r\n[b] 0 1 \r\n",
                  "expected the groups to hold from 0 to 0 of the page's rows, found 1."},
             Fall{" 1 \r\n[" + lang + "] 1 0 \r\n",
                  "expected a group's caption of 0 to 400 bytes, found 401."},
             Fall{" 2 \r\n[a] 1 1 \r\n", nullptr},
         }) {
        SCOPED_TRACE(f.ende);
        const TLeseErgebnis r = parse(gut.substr(0, marke) + f.ende);
        ASSERT_FALSE(r.Datei);
        ASSERT_TRUE(r.Fehler);
        if (f.meldung) {
            EXPECT_EQ(r.Fehler->Beschreibung.Englisch(), f.meldung);
        }
    }
    // Anything else after the page was never read and still is not.
    EXPECT_TRUE(parse(gut.substr(0, marke - 9) + "[Anderes] 1 2 3").Datei);
}

} // namespace
