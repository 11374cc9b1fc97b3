// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seitenparameter.h"
#include "seite_fixture.h"

#include <functional>

namespace {

using ParameterTest = SeiteTest;

// Each page setting reaches its page field.
TEST_F(ParameterTest, EverySettingReachesThePage) {
    // Setzen changes a fresh selection and Angekommen looks at the page. Keeping the check as a
    // function lets the loop run it both before and after the change.
    struct Fall {
        const char* Name;
        std::function<void(TSeitenwahl&)> Setzen;
        std::function<bool(const TSeite&)> Angekommen;
    };
    const Fall faelle[] = {
        {"margins and spacings",
         [](TSeitenwahl& w) {
             // Nine different values, 0.1 to 0.9, so two fields filled the wrong way round would
             // show. Entry 0 is not used here.
             for (int i = 1; i <= 9; ++i)
                 w.RandWerte[i] = 0.1 * i;
         },
         [](const TSeite& s) {
             // The order of this list fixes which entry belongs to which field: entry 1 is the
             // left margin, 2 the right, 5 the column spacing, 9 the distance from number to
             // problem. The exact comparison works because both sides form the same product and
             // the value has to arrive unrounded.
             const double erwartet[] = {s.RandLinks,      s.RandRechts,     s.RandOben,
                                        s.RandUnten,      s.Spaltenabstand, s.Kaestchenbreite,
                                        s.Kaestchenhoehe, s.Zeilenabstand,  s.AbstandNummerAufgabe};
             for (int i = 1; i <= 9; ++i)
                 if (erwartet[i - 1] != 0.1 * i)
                     return false;
             return true;
         }},
        {"fonts",
         [](TSeitenwahl& w) {
             // Gives the sizes 11 to 15 and the names Font1 to Font5, one pair for each face. The
             // colour 0xFF has only its lowest byte set, which is red.
             for (int k = 1; k <= 5; ++k)
                 w.Schriften[k].Schrift = TSchrift{"Font" + std::to_string(k), 10 + k, 0, 0xFF, 1};
         },
         [](const TSeite& s) {
             // Bold and italic are checked for being off because the heading is bold and the
             // instruction italic by default; a style that was not passed on would stay visible
             // there.
             return s.SchriftAufgaben.family() == "Font1" && s.GroesseAufgaben == 11 &&
                    s.SchriftLoesungen.family() == "Font2" && s.GroesseLoesungen == 12 &&
                    s.SchriftUeberschrift.family() == "Font3" && s.GroesseUeberschrift == 13 &&
                    !s.SchriftUeberschrift.bold() && s.SchriftNummerierung.family() == "Font4" &&
                    s.GroesseNummerierung == 14 && s.SchriftAnweisung.family() == "Font5" &&
                    s.GroesseAnweisung == 15 && !s.SchriftAnweisung.italic() &&
                    s.FarbeAufgaben == QColor(255, 0, 0) && s.FarbeAnweisung == QColor(255, 0, 0);
         }},
        {"counts",
         [](TSeitenwahl& w) {
             // Rows and columns get different numbers, so a swap would be noticed.
             w.RBGenauFestlegen = true;
             w.UDZeilen = 4;
             w.UDSpalten = 3;
         },
         [](const TSeite& s) {
             return s.AnzahlFest && s.ZeilenWunsch == 4 && s.SpaltenWunsch == 3;
         }},
        {"numbering",
         [](TSeitenwahl& w) {
             w.CBNummerierung = w.CBVertikalNummerieren = true;
             w.NummerierungMitZiffern = false;
             w.ZeichenNachNummer = ") –";
         },
         [](const TSeite& s) {
             // The dash lies outside Latin-1, so this also fails if the text is not decoded as
             // UTF-8.
             return s.MitNummerierung && s.VertikalNummerieren && !s.NummerierungMitZiffern &&
                    s.ZeichenNachNummer == QString::fromUtf8(") –");
         }},
        {"written form, disabled switches included",
         [](TSeitenwahl& w) {
             // The written form is off while settings that go with it are on. ParameterUebergeben
             // must pass on each one as it stands and not drop those the main switch makes idle.
             w.CBSchriftlich = false;
             w.CBRechenkaestchen = w.CBGespensterAufgaben = w.RBRechtsbuendig = true;
             w.CBX = w.CBFragezeichen = false;
         },
         [](const TSeite& s) {
             return !s.Schriftlich && s.Rechenkaestchen && s.Gespensteraufgaben &&
                    s.Rechtsbuendig && !s.MitX && !s.MitFragezeichen;
         }},
        {"results",
         [](TSeitenwahl& w) {
             w.CBLoesungen = w.CBLoesungenDurcheinander = w.CBLoesungaufPlatzhalter = true;
             w.CBQuersumme = true;
             w.EQuersumme = "Summe";
         },
         [](const TSeite& s) {
             return s.MitLoesungsspalte && s.LoesungenDurcheinander && s.LoesungAufPlatzhalter &&
                    s.MitQuersumme && s.QuersummeText == "Summe";
         }},
        {"lines and term only", [](TSeitenwahl& w) { w.CBTrennlinien = w.CBNurRechnung = true; },
         [](const TSeite& s) { return s.MitTrennlinien && s.NurRechnung; }},
        {"from the problem types",
         [](TSeitenwahl& w) {
             w.PlusKlammern = true;
             w.Platzhalterart = TPlatzhalterlinie::doppelt;
         },
         [](const TSeite& s) {
             return s.PlusKlammern && s.Platzhalterart == TPlatzhalterlinie::doppelt;
         }},
        {"heading texts",
         [](TSeitenwahl& w) {
             // Each entry is one line of text and must arrive as one entry of the page's list, in
             // the same order.
             w.MUeberschrift = {"Übung", "Name:"};
             w.MArbeitsanweisung = {"Rechne."};
         },
         [](const TSeite& s) {
             return s.Ueberschrift == QStringList{QString::fromUtf8("Übung"), "Name:"} &&
                    s.Arbeitsanweisung == QStringList{"Rechne."};
         }},
    };
    for (const Fall& f : faelle) {
        TSeitenwahl w;
        // All cases share one page, so the defaults are put back first; otherwise the values of
        // the case before would still be there.
        ParameterUebergeben(w, *seite);
        // Proves that the check can fail. A case that already holds with the defaults would pass
        // even if its setting were never handed over.
        EXPECT_FALSE(f.Angekommen(*seite)) << f.Name << ": already so by default";
        f.Setzen(w);
        ParameterUebergeben(w, *seite);
        EXPECT_TRUE(f.Angekommen(*seite)) << f.Name;
    }
}

// The default value is the page's own start state.
TEST_F(ParameterTest, DefaultsGiveThePagesDefaults) {
    ParameterUebergeben(TSeitenwahl{}, *seite);
    // The expected values come from a default-constructed TSeitenEinstellungen instead of
    // literals, so the two sets of defaults are held against each other.
    const TSeitenEinstellungen e;
    EXPECT_EQ(seite->GroesseAufgaben, e.GroesseAufgaben);
    EXPECT_EQ(seite->GroesseLoesungen, e.GroesseLoesungen);
    EXPECT_EQ(seite->GroesseUeberschrift, e.GroesseUeberschrift);
    EXPECT_EQ(seite->GroesseNummerierung, e.GroesseNummerierung);
    EXPECT_EQ(seite->GroesseAnweisung, e.GroesseAnweisung);
    EXPECT_TRUE(seite->SchriftUeberschrift.bold());
    EXPECT_TRUE(seite->SchriftNummerierung.bold());
    EXPECT_TRUE(seite->SchriftAnweisung.italic());
    EXPECT_EQ(seite->SchriftAufgaben.family(), "Arial");
    EXPECT_EQ(seite->RandOben, e.RandOben);
    EXPECT_EQ(seite->AbstandNummerAufgabe, e.AbstandNummerAufgabe);
    EXPECT_EQ(seite->MitX, e.MitX);
    EXPECT_EQ(seite->QuersummeText, e.QuersummeText);
    EXPECT_EQ(seite->ZeichenNachNummer, e.ZeichenNachNummer);
}

// A face chosen in the font dialog can say more than a file keeps: the page gets it whole.
TEST(Seitenschrift, AChosenFaceKeepsWhatNameAndStyleDoNotSay) {
    // Genau tells whether name, bold and italic are too little to describe the face. That is so
    // for the light weight and for the letter spacing of 120 percent.
    const struct {
        QFont Font;
        bool Genau;
    } faelle[] = {
        {QFont("Arial", 16), false},
        {QFont("Arial", 9, QFont::Bold), false},
        {QFont("Arial", 12, QFont::Light), true},
        {[] {
             QFont f("Arial", 12);
             f.setLetterSpacing(QFont::PercentageSpacing, 120);
             return f;
         }(),
         true},
    };
    for (const auto& f : faelle) {
        // The nominal size of 20 differs from the size of every face here, which shows which of
        // the two is used later.
        const TSeitenschrift s = AlsSeitenschrift(f.Font, 20, 0, 1);
        EXPECT_EQ(!s.Genau.empty(), f.Genau) << f.Font.toString().toStdString();
        QFont erwartet = f.Font;
        // A face without Genau is rebuilt from its name and style at the nominal size, so Arial 16
        // comes back as Arial 20. One with Genau comes back whole, at its own 12 points, while
        // Nenngroesse still says 20.
        if (!f.Genau)
            erwartet.setPointSize(20);
        EXPECT_EQ(SeitenQFont(s), erwartet) << f.Font.toString().toStdString();
        EXPECT_EQ(Nenngroesse(s), 20);
    }
    // Without a nominal size, the face's own.
    TSeitenschrift ohne;
    ohne.Schrift.Name = "Arial";
    EXPECT_EQ(Nenngroesse(ohne), QFont("Arial").pointSize());
}

TEST(Seitenschrift, ColourValuesAreRedGreenBlueFromTheLowestByte) {
    EXPECT_EQ(Schriftfarbe(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(Schriftfarbe(0xFF0000), QColor(0, 0, 255));
    // As 32 bits this is 0xFF000008. Split into bytes it would give a red of 8, but the negative
    // value is expected to give plain black.
    EXPECT_EQ(Schriftfarbe(-16777208), QColor(Qt::black)); // a system colour
    // The way back: red 1 in the lowest byte, green 2 in the next and blue 3 above it.
    EXPECT_EQ(Farbwert(QColor(1, 2, 3)), 0x030201);
}

} // namespace
