// SPDX-License-Identifier: GPL-3.0-or-later
#include "Befehlszeile.h"

#include <gtest/gtest.h>

namespace {

TBefehlErgebnis Lesen(std::vector<std::string> a) {
    return BefehlLesen(a);
}

TEST(Befehlszeile, ReadsEveryOptionOfAPdfRun) {
    const auto e = Lesen({"--pdf", "out.pdf", "--sheets", "3", "--copies=2", "--sheet-numbers",
                          "--solutions", "--new", "--seed", "18446744073709551615", "a.zkb"});
    ASSERT_TRUE(e.Befehl) << e.Fehler.Englisch();
    const TBefehl& b = *e.Befehl;
    EXPECT_EQ(b.Modus, TBefehl::Pdf);
    EXPECT_EQ(b.Ausgabe, "out.pdf");
    EXPECT_EQ(b.Datei, "a.zkb");
    EXPECT_EQ(b.Blaetter, 3);
    EXPECT_EQ(b.Exemplare, 2);
    EXPECT_TRUE(b.Blattnummern);
    EXPECT_TRUE(b.Loesungsblaetter);
    EXPECT_TRUE(b.Neu);
    EXPECT_EQ(b.Startwert, UINT64_MAX);
}

TEST(Befehlszeile, DefaultsAndOtherModes) {
    const auto png = Lesen({"--png", "b.png"});
    ASSERT_TRUE(png.Befehl);
    EXPECT_EQ(png.Befehl->Zoom, 100);
    EXPECT_FALSE(png.Befehl->Datei);
    EXPECT_FALSE(png.Befehl->Startwert);

    EXPECT_EQ(Lesen({"--png", "b.png", "--zoom", "250%"}).Befehl->Zoom, 250);
    EXPECT_EQ(Lesen({"--problems", "x.zkb"}).Befehl->Modus, TBefehl::Aufgaben);
    EXPECT_EQ(Lesen({"--help"}).Befehl->Modus, TBefehl::Hilfe);
    EXPECT_EQ(Lesen({"--version"}).Befehl->Modus, TBefehl::Version);
    // After "--" a name that looks like an option is the worksheet.
    EXPECT_EQ(Lesen({"--problems", "--", "--new"}).Befehl->Datei, "--new");

    // Every mode that lays a page out may turn the paper; upright unless asked.
    EXPECT_FALSE(png.Befehl->Quer);
    for (const std::vector<std::string>& a :
         {std::vector<std::string>{"--pdf", "a.pdf", "--landscape"},
          {"--landscape", "--png", "a.png"},
          {"--problems", "x.zkb", "--landscape"},
          {"--save", "a.zkb", "--landscape", "--paper", "A5"}}) {
        const auto e = Lesen(a);
        ASSERT_TRUE(e.Befehl) << testing::PrintToString(a) << ": " << e.Fehler.Englisch();
        EXPECT_TRUE(e.Befehl->Quer) << testing::PrintToString(a);
    }
}

TEST(Befehlszeile, UsageErrorsNameTheArgument) {
    const struct {
        std::vector<std::string> argumente;
        std::string imFehler;
    } faelle[] = {
        {{}, "must be given"},
        {{"--new"}, "must be given"},
        {{"--pdf"}, "--pdf needs a value"},
        {{"--pdf="}, "--pdf needs a file name"},
        {{"--pdf", "a.pdf", "--png", "b.png"}, "Only one of"},
        {{"--problems", "--problems"}, "given twice"},
        {{"--problems", "--frobnicate"}, "\"--frobnicate\""},
        {{"--problems", "--new=1"}, "takes no value"},
        {{"--problems", "a.zkb", "b.zkb"}, "\"b.zkb\""},
        {{"--pdf", "a.pdf", "--sheets", "0"}, "\"0\""},
        {{"--pdf", "a.pdf", "--sheets", "10000"}, "\"10000\""},
        {{"--pdf", "a.pdf", "--copies", "-1"}, "\"-1\""},
        {{"--pdf", "a.pdf", "--copies", "2x"}, "\"2x\""},
        {{"--png", "a.png", "--zoom", "10"}, "from 11 to 999"},
        {{"--png", "a.png", "--zoom", "1000"}, "from 11 to 999"},
        {{"--problems", "--seed", "18446744073709551616"}, "--seed"},
        {{"--problems", "--seed", "+5"}, "--seed"},
        {{"--problems", "--solutions"}, "--solutions belongs to --pdf"},
        {{"--problems", "--zoom", "50"}, "--zoom belongs to --png"},
        {{"--pdf", "a.pdf", "--zoom", "50"}, "--zoom belongs to --png"},
        {{"--help", "a.zkb"}, "--help stands alone"},
        {{"--version", "--new"}, "--version stands alone"},
        {{"--help", "--landscape"}, "--help stands alone"},
        {{"--problems", "--landscape=yes"}, "--landscape takes no value"},
        {{"--pdf", "a.pdf", "--landscape", "--landscape"}, "--landscape is given twice"},
    };
    for (const auto& f : faelle) {
        const auto e = BefehlLesen(f.argumente);
        EXPECT_FALSE(e.Befehl) << testing::PrintToString(f.argumente);
        EXPECT_NE(e.Fehler.Englisch().find(f.imFehler), std::string::npos)
            << testing::PrintToString(f.argumente) << ": " << e.Fehler.Englisch();
    }
}

TEST(Befehlszeile, ShortFormsOptionsAfterFileAndDashes) {
    EXPECT_EQ(Lesen({"-h"}).Befehl->Modus, TBefehl::Hilfe);
    EXPECT_EQ(Lesen({"-V"}).Befehl->Modus, TBefehl::Version);
    const auto hinten = Lesen({"--problems", "sheet.zkb", "--new", "--paper", "Letter"});
    ASSERT_TRUE(hinten.Befehl) << hinten.Fehler.Englisch();
    EXPECT_EQ(hinten.Befehl->Datei, "sheet.zkb");
    EXPECT_TRUE(hinten.Befehl->Neu);
    EXPECT_EQ(hinten.Befehl->Papier, "Letter");
    const auto striche = Lesen({"--pdf", "-", "-"});
    ASSERT_TRUE(striche.Befehl) << striche.Fehler.Englisch();
    EXPECT_EQ(striche.Befehl->Ausgabe, "-");
    EXPECT_EQ(striche.Befehl->Datei, "-");
    const auto speichern = Lesen({"a.zkb", "--save", "neu.zkb", "--seed=4", "--new"});
    ASSERT_TRUE(speichern.Befehl) << speichern.Fehler.Englisch();
    EXPECT_EQ(speichern.Befehl->Modus, TBefehl::Speichern);
    EXPECT_EQ(speichern.Befehl->Ausgabe, "neu.zkb");
    EXPECT_EQ(speichern.Befehl->Datei, "a.zkb");
    // Names are bytes, taken as given.
    EXPECT_EQ(Lesen({"--png", "out\xff.png", "latin\xe4.zkb"}).Befehl->Ausgabe, "out\xff.png");

    for (const auto& [argumente, fehler] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"-x"}, "Unknown option \"-x\""},
             {{"--problems", "-hV"}, "\"-hV\""},
             {{"-h", "--new"}, "--help stands alone"},
             {{"--save", "a.zkb", "--sheets", "2"}, "--sheets belongs to --pdf"},
             {{"--save", "a.zkb", "--problems"}, "Only one of"},
             {{"--problems", "--paper="}, "--paper needs a paper name"},
         }) {
        const auto e = Lesen(argumente);
        EXPECT_FALSE(e.Befehl) << testing::PrintToString(argumente);
        EXPECT_NE(e.Fehler.Englisch().find(fehler), std::string::npos) << e.Fehler.Englisch();
    }
}

// A paper named with the way it stands points to --landscape.
TEST(Befehlszeile, AnUnknownPaperIsNamedAndALandscapeOnePointsToTheOption) {
    EXPECT_EQ(PapierUnbekannt("A7x").Englisch(),
              "The paper \"A7x\" is unknown; name one such as A4, A5, Letter or Legal.");
    for (const char* name : {"A4 landscape", "Letter-Landscape"})
        EXPECT_EQ(PapierUnbekannt(name).Englisch(), std::string("The paper \"") + name +
                                             "\" is unknown; name the paper alone, such as A4 "
                                             "or Letter, and add --landscape to turn it "
                                             "sideways.");
}

TEST(Befehlszeile, AnyOptionBeforeADoubleDashAsksForABatchRun) {
    const struct {
        std::vector<std::string> argumente;
        bool stapel;
    } faelle[] = {
        {{"--problems"}, true},
        {{"sheet.zkb", "--problems"}, true},
        {{"-h"}, true},
        {{"-V"}, true},
        {{}, false},
        {{"sheet.zkb"}, false},
        {{"-"}, false},
        {{"--", "--problems"}, false},
        {{"a.zkb", "--", "-h"}, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(IstStapelaufruf(f.argumente), f.stapel) << testing::PrintToString(f.argumente);
}

} // namespace
