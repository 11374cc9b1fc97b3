// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drucklauf.h"
#include "Druckziel.h"
#include "seite_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

// A print run seen page by page: which sheet number and whether answers were written in.
class DrucklaufTest : public SeiteTest {
protected:
    // One printed page as the drawing call found it; two runs are compared entry by entry in
    // printing order.
    struct Gedruckt {
        std::int32_t Nummer;
        bool Loesung;
        bool operator==(const Gedruckt&) const = default;
    };
    std::vector<Gedruckt> seiten;
    int neueAufgaben = 0;
    int anordnungen = 0;
    // A directory of its own for each test, so a lauf.pdf found in it comes from that test.
    QTemporaryDir ordner;

    // The calls handed to the run. They work on this fixture's page and counters, so they must not
    // be used after the fixture is gone. Anordnen(true) lays out with new problems,
    // Anordnen(false) with the present ones.
    TDrucklaufAufrufe Aufrufe() {
        TDrucklaufAufrufe a;
        a.Seite = [this] { return seite.get(); };
        a.NeueAufgaben = [this] {
            ++neueAufgaben;
            seite->Anordnen(true);
        };
        a.Neuanordnen = [this] {
            ++anordnungen;
            seite->Anordnen(false);
        };
        // Nothing is drawn; the page's number and answer state at this moment are noted instead.
        a.Zeichnen = [this](QPainter&) {
            seiten.push_back({seite->Blattnummer, seite->LoesungAufPlatzhalter});
        };
        return a;
    }

    std::unique_ptr<TDruckziel> Ziel() {
        return TDruckziel::InDatei(ordner.filePath("lauf.pdf"), A4OhneRand(), "Test");
    }

    void SetUp() override {
        SeiteTest::SetUp();
        Menge(Verschiedene(200));
        seite->Anordnen(true);
    }
};

TEST_F(DrucklaufTest, SheetsCopiesSolutionsAndNumbersInOrder) {
    using G = Gedruckt;
    // Each sheet gives all copies but the last, then its solution, then the last copy; the number
    // stands on those last two. So 1 sheet with 3 copies and a solution gives 1 * (3 + 1) = 4
    // pages, the first two without number. A single sheet prints the present problems, so nothing
    // new is made.
    const struct {
        TDruckumfang Umfang;
        std::vector<Gedruckt> Erwartet;
        int NeueAufgaben;
    } faelle[] = {
        {{1, 1, false, false}, {G{-1, false}}, 0},
        {{2, 2, false, true},
         {G{-1, false}, G{-1, true}, G{-1, false}, G{-1, false}, G{-1, true}, G{-1, false}},
         2},
        {{2, 1, true, false}, {G{1, false}, G{2, false}}, 2},
        {{1, 3, true, true}, {G{-1, false}, G{-1, false}, G{1, true}, G{1, false}}, 0},
    };
    for (const auto& f : faelle) {
        seiten.clear();
        neueAufgaben = anordnungen = 0;
        const auto ziel = Ziel();
        ASSERT_TRUE(Drucklauf(blatt, *ziel, f.Umfang, Aufrufe()));
        EXPECT_EQ(seiten, f.Erwartet);
        EXPECT_EQ(static_cast<int>(seiten.size()), Druckseiten(f.Umfang));
        EXPECT_EQ(neueAufgaben, f.NeueAufgaben);
        // A solution sheet is laid out with its answers and the page laid out back after it.
        EXPECT_EQ(anordnungen, f.Umfang.Loesungsblaetter ? 2 * f.Umfang.VerschiedeneBlaetter : 0);
        EXPECT_FALSE(seite->LoesungAufPlatzhalter);
        EXPECT_EQ(seite->Blattnummer, -1);
        EXPECT_EQ(blatt.Drucker(), &drucker) << "the sheet measures on its own device again";
        EXPECT_TRUE(QFile::exists(ordner.filePath("lauf.pdf")));
    }
}

// The answers are already on the page, so the solution sheet can be printed from the layout as it
// stands, and they stay on afterwards.
TEST_F(DrucklaufTest, AnsweredPageNeedsNoSecondLayout) {
    seite->LoesungAufPlatzhalter = true;
    const auto ziel = Ziel();
    ASSERT_TRUE(Drucklauf(blatt, *ziel, {1, 2, false, true}, Aufrufe()));
    EXPECT_EQ(anordnungen, 0);
    EXPECT_TRUE(seite->LoesungAufPlatzhalter);
}

TEST_F(DrucklaufTest, CancelLeavesNoFileAndThePageAsItWas) {
    TDrucklaufAufrufe a = Aufrufe();
    // Asked with the number of pages printed so far: 0 and 1 go on, 2 stops, out of 3 * (1 + 1) =
    // 6 pages.
    a.Weiter = [](int gedruckt) { return gedruckt < 2; };
    {
        // The target ends with this block, before the file is looked for.
        const auto ziel = Ziel();
        EXPECT_FALSE(Drucklauf(blatt, *ziel, {3, 1, true, true}, a));
    }
    EXPECT_EQ(seiten.size(), 2u);
    EXPECT_FALSE(seite->LoesungAufPlatzhalter);
    EXPECT_EQ(seite->Blattnummer, -1);
    EXPECT_FALSE(QFile::exists(ordner.filePath("lauf.pdf")));
}

TEST_F(DrucklaufTest, AFailureOnTheWayNamesTheFileAndKeepsNothing) {
    TDrucklaufAufrufe a = Aufrufe();
    a.NeueAufgaben = [] { throw std::runtime_error("the generator failed"); };
    try {
        // Declared inside the try block, so it is already destroyed when the error is caught.
        const auto ziel = Ziel();
        Drucklauf(blatt, *ziel, {2, 1, false, false}, a);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        const std::string satz = e.what();
        EXPECT_NE(satz.find("lauf.pdf"), std::string::npos) << satz;
        EXPECT_NE(satz.find("the generator failed. Nothing was printed."), std::string::npos)
            << satz;
    }
    EXPECT_EQ(blatt.Drucker(), &drucker);
    EXPECT_FALSE(QFile::exists(ordner.filePath("lauf.pdf")));
}

// Without a page the run reports false and never calls for a drawing.
TEST_F(DrucklaufTest, NoPageNoRun) {
    TDrucklaufAufrufe a = Aufrufe();
    a.Seite = [] { return nullptr; };
    const auto ziel = Ziel();
    EXPECT_FALSE(Drucklauf(blatt, *ziel, {}, a));
    EXPECT_TRUE(seiten.empty());
}

} // namespace
