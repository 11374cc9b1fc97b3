// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tabellenzellen.h"
#include "Testhauptfenster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Operates the window's controls, hands the settings over with Uebertragen() and compares what
// arrived in the generator. Uebertragen() returns the generator, and checks that read
// f.Dokument().Generator directly look at the result of the latest hand-over, so they have to
// follow one. State builds up within a test: a click toggles a check box, and later expectations
// rest on the earlier clicks.
class Uebertragung : public FensterTest {
protected:
    // Leaves only the given multiplication row checked, and only the given size class.
    void NurMalReihe(int reihe, QCheckBox* klasse) {
        // Rows count from 1, as in the tables. setChecked states the wanted value instead of
        // toggling, so a case does not depend on what the case before left checked.
        for (int n = 1; n <= 20; ++n)
            f.CBMalReihe[n]->setChecked(n == reihe);
        for (QCheckBox* cb : {f.CBMultkzmalkz, f.CBMultkzmalgz, f.CBMultgzmalgz})
            cb->setChecked(cb == klasse);
    }
};

// One combination of boxes and the exact set of cells it must produce; an empty set means that the
// row does not fit the size class.
struct Malfall {
    const char* name;
    int reihe;
    int klasse; // 0 "<=10 x <=10", 1 "<=10 x >=10", 2 ">=10 x >=10"
    bool vertauscht, null;
    Zellen erwartet;
};

// The row is one factor and the size class limits both. Row 12 mixed gives 12 with 1 to 10, while
// 10 counts as small and as large, so row 10 mixed runs from 1 to 20. Zero lowers a start of 1 to
// 0, and co adds the mirrored cells. Row 12 small and row 3 large stay empty.
TEST_F(Uebertragung, MultiplicationCellsFollowRowsSizeClassesCoAndZero) {
    const Malfall faelle[] = {
        {"row 7 small", 7, 0, false, false, Reihe(7, 1, 10)},
        {"row 7 co", 7, 0, true, false, Vereint(Reihe(7, 1, 10), Reihe(7, 1, 10, true))},
        {"row 7 zero", 7, 0, false, true, Reihe(7, 0, 10)},
        {"row 7 co zero", 7, 0, true, true, Vereint(Reihe(7, 0, 10), Reihe(7, 0, 10, true))},
        {"row 12 mixed", 12, 1, false, false, Reihe(12, 1, 10)},
        {"row 10 mixed", 10, 1, false, false, Reihe(10, 1, 20)},
        {"row 10 mixed zero", 10, 1, false, true, Reihe(10, 0, 20)},
        {"row 12 small", 12, 0, false, false, {}},
        {"row 12 large", 12, 2, false, false, Reihe(12, 10, 20)},
        {"row 3 large", 3, 2, false, false, {}},
    };
    for (const Malfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The order must match the codes of Malfall::klasse, which index this array.
        QCheckBox* klassen[] = {f.CBMultkzmalkz, f.CBMultkzmalgz, f.CBMultgzmalgz};
        NurMalReihe(fall.reihe, klassen[fall.klasse]);
        f.CBMalUA->setChecked(fall.vertauscht);
        f.CBNullkommtvorMultDiv->setChecked(fall.null);
        EXPECT_EQ(Gesetzt(Uebertragen().MalTabelle), fall.erwartet);
        // Reads the generator just filled by the line above; multiplication choices must not leak
        // into the division table.
        EXPECT_TRUE(Gesetzt(f.Dokument().Generator.GeteiltTabelle).empty());
    }
}

// The clicks accumulate: row 4 gives 1 to 10, then its mirrored cells too, then both from 0.
TEST_F(Uebertragung, DivisionCellsFollowTheirOwnBoxes) {
    f.RBEinmaleinsdiv->click();
    f.BMult1bis10->click(); // multiplication rows off: only division cells remain
    f.CBGeteiltReihe[4]->click();
    EXPECT_EQ(Gesetzt(Uebertragen().GeteiltTabelle), Reihe(4, 1, 10));
    f.CBGeteiltUA->click();
    EXPECT_EQ(Gesetzt(Uebertragen().GeteiltTabelle),
              Vereint(Reihe(4, 1, 10), Reihe(4, 1, 10, true)));
    f.CBNullkommtvorMultDiv->click();
    EXPECT_EQ(Gesetzt(Uebertragen().GeteiltTabelle),
              Vereint(Reihe(4, 0, 10), Reihe(4, 0, 10, true)));
    f.CBDivkzdurchkz->click();
    f.CBDivgzdurchgz->click();
    // Second click on this box, so the mirrored cells are off again before the large class is
    // tried.
    f.CBGeteiltUA->click();
    EXPECT_TRUE(Gesetzt(Uebertragen().GeteiltTabelle).empty()) << "row 4 is no large row";
    EXPECT_TRUE(Gesetzt(f.Dokument().Generator.MalTabelle).empty());
}

// A group that cannot be used hands over "mit", whatever button is chosen in it.
TEST_F(Uebertragung, CarryModesCountOnlyWhileTheirGroupIsUsable) {
    f.RBImmerZU->click();
    f.RBOhneHU->click();
    EXPECT_EQ(Uebertragen().ZUModus, TUebergang::immer);
    EXPECT_EQ(f.Dokument().Generator.HUModus, TUebergang::ohne);
    f.RBZRbis10->click();
    EXPECT_EQ(Uebertragen().ZUModus, TUebergang::mit);
    EXPECT_EQ(f.Dokument().Generator.HUModus, TUebergang::mit);
    // No carry button is clicked again, yet "immer" and "ohne" return: the window kept the choices
    // while they did not count.
    f.RBNichtAlle->click();
    EXPECT_EQ(Uebertragen().ZUModus, TUebergang::immer);
    EXPECT_EQ(f.Dokument().Generator.HUModus, TUebergang::ohne);
    f.CBNurFolgendeOperanden->click();
    EXPECT_EQ(Uebertragen().ZUModus, TUebergang::mit);
}

// A combination counts only if its box is both checked and enabled.
TEST_F(Uebertragung, DisabledCombinationBoxesDoNotCount) {
    f.RBNichtAlle->click();
    f.CBOperandenkombination[3][2]->click(); // TO + T
    f.CBOperandenkombination[3][1]->click(); // TO + O
    EXPECT_TRUE(Uebertragen().Kombination[3][2]);
    EXPECT_TRUE(f.Dokument().Generator.NurKombination);
    // Disables TO + T but not TO + O. The box keeps its check mark, so going back to RBMitZU below
    // makes it count again without another click.
    f.RBImmerZU->click();
    EXPECT_TRUE(f.CBOperandenkombination[3][2]->isChecked());
    EXPECT_FALSE(Uebertragen().Kombination[3][2]);
    EXPECT_TRUE(f.Dokument().Generator.Kombination[3][1]);
    f.RBMitZU->click();
    EXPECT_TRUE(Uebertragen().Kombination[3][2]);
    // With no combination left in force, NurKombination has to drop as well.
    f.RBAlleRechenarten->click();
    EXPECT_FALSE(Uebertragen().Kombination[3][1]);
    EXPECT_FALSE(f.Dokument().Generator.NurKombination);
}

// Unlike the combination boxes, these are handed over even while disabled; NurStellenwerte alone
// says that they are not in force.
TEST_F(Uebertragung, PlaceValueBoxesCountByCheckStateAlone) {
    // Has to come first, because click() does nothing on a disabled box.
    f.CBNurFolgendeOperanden->click();
    f.CBStellenwert[2][2][3]->click();
    f.CBNurFolgendeOperanden->click(); // every place box disabled again
    const TGSAufgabengenerator& g = Uebertragen();
    EXPECT_TRUE(g.Stellenwert[2][2][3]);
    EXPECT_TRUE(g.Stellenwert[2][1][3]);
    EXPECT_FALSE(g.Stellenwert[1][1][3]);
    EXPECT_FALSE(g.NurStellenwerte);
}

TEST_F(Uebertragung, ChoicesBecomeTheGeneratorsCodes) {
    struct Fall {
        QRadioButton* radio;
        std::function<bool(const TGSAufgabengenerator&)> gilt;
    };
    // Builds a check that a given field holds a given value. The parameter names
    // TGeneratoreinstellungen because a pointer to an inherited member has the type of the class
    // that declares it, even when written with TGSAufgabengenerator. Deducing both types lets
    // fields of different enums share one array.
    const auto ist = [](auto TGeneratoreinstellungen::*feld, auto wert) {
        return [feld, wert](const TGSAufgabengenerator& g) { return g.*feld == wert; };
    };
    const Fall faelle[] = {
        {f.RBEinmaleins, ist(&TGSAufgabengenerator::MalArt, TMalArt::Einmaleins)},
        {f.RBSchriftlich, ist(&TGSAufgabengenerator::MalArt, TMalArt::Schriftlich)},
        {f.RBFaktorenInnerhalbVonIntervallen,
         ist(&TGSAufgabengenerator::MalArt, TMalArt::Intervalle)},
        {f.RBBesondereProdukte, ist(&TGSAufgabengenerator::MalArt, TMalArt::Besondere)},
        {f.RBEinmaleinsdiv, ist(&TGSAufgabengenerator::GeteiltArt, TGeteiltArt::Einmaleins)},
        {f.RBSchriftlichdiv, ist(&TGSAufgabengenerator::GeteiltArt, TGeteiltArt::Schriftlich)},
        {f.RBRestJa, ist(&TGSAufgabengenerator::RestModus, TDreiwahl::ja)},
        {f.RBRestimmer, ist(&TGSAufgabengenerator::RestModus, TDreiwahl::immer)},
        {f.RBRestnie, ist(&TGSAufgabengenerator::RestModus, TDreiwahl::nein)},
        {f.RBMalGeteiltNegativeImmer,
         ist(&TGSAufgabengenerator::NegativMalGeteilt, TDreiwahl::immer)},
        {f.RBMalGeteiltNegativeja, ist(&TGSAufgabengenerator::NegativMalGeteilt, TDreiwahl::ja)},
        {f.RBPlusMinusmitNegative, ist(&TGSAufgabengenerator::NegativPlusMinus, TDreiwahl::ja)},
        {f.RBPlusMinusNegativeImmer,
         ist(&TGSAufgabengenerator::NegativPlusMinus, TDreiwahl::immer)},
        {f.RBZEplusE, ist(&TGSAufgabengenerator::Reihenfolge, TReihenfolge::gewaehlt)},
        {f.RBEplusZE, ist(&TGSAufgabengenerator::Reihenfolge, TReihenfolge::vertauscht)},
        {f.RBPlusArtenbeide, ist(&TGSAufgabengenerator::Reihenfolge, TReihenfolge::beide)},
    };
    f.RBNichtAlle->click(); // enables the order radios
    // The window is not reset between cases, so each click acts on the state left by those before.
    // The object name tells which radio failed.
    for (const Fall& fall : faelle) {
        fall.radio->click();
        EXPECT_TRUE(fall.gilt(Uebertragen())) << fall.radio->objectName().toStdString();
    }
}

TEST_F(Uebertragung, SpecialProductsListInOrder) {
    using Paar = std::pair<int, int>;
    // Hands the settings over anew on each call, then copies only the entries in use; the list
    // counts from 1.
    auto liste = [this] {
        const TGSAufgabengenerator& g = Uebertragen();
        std::vector<Paar> l;
        for (int i = 1; i <= g.BesondereProdukteAnzahl; ++i)
            l.push_back({g.BesondereProdukte[i][0], g.BesondereProdukte[i][1]});
        return l;
    };
    EXPECT_TRUE(liste().empty());
    f.RBBesondereProdukte->click();
    f.CBZEmalZ->click();
    EXPECT_EQ(liste(), (std::vector<Paar>{{3, 2}, {2, 3}}));
    // Clicked second but listed first: the order is fixed and does not follow the clicks.
    f.CBEmalZ->click();
    EXPECT_EQ(liste(), (std::vector<Paar>{{1, 2}, {2, 1}, {3, 2}, {2, 3}}));
}

TEST_F(Uebertragung, NumbersAndPositionsArriveUnchanged) {
    f.RBManuelleEingabe->click();
    f.EZahlenraumbis->setText("250");
    // setText neither moves the focus nor finishes the edit, so the exit handler is called by
    // hand, here and for the two edits below.
    f.EZahlenraumbisExit();
    f.CBQuadrataufgaben->click();
    f.EQuadrataufgabenBis->setText("15");
    f.EQuadrataufgabenBisExit();
    f.CBMinimalWert->click();
    f.EMinimalwert->setText("3");
    f.EMinimalwertExit();
    f.EStellenIntervall[14]->setText("3");
    f.EMinErgDivision->setText("4");
    // One click flips each box. CBPlatzhalterOp2 thereby goes off, which is why PlatzhalterOp2 is
    // expected false at the end while the untouched Op1 and Erg stay true.
    for (QCheckBox* cb :
         {f.CBPluskv, f.CBMinuskommtvor, f.CBGeteiltkv, f.CBKeine10HochN, f.CBErgZehner,
          f.CBErgHunderter, f.CBPlatzhalteraufgaben, f.CBPlatzhalterMultDiv,
          f.CBSchwereEinmaleinshaeufiger, f.CBDivSchwerehaeufiger, f.CBPlatzhalterOp2})
        cb->click();
    f.RBEinmaleinsdiv->click(); // enables "choose heavier"
    // The click in the loop had no effect because the box was still disabled; had it counted, this
    // one would undo it.
    f.CBDivSchwerehaeufiger->click();
    f.RBFaktorenInnerhalbVonIntervallen->click();
    // From 10 to 12; the next line takes the lower bound of factor 1 from 1 to 0. The other two
    // bounds stay untouched and must arrive as 10 and 1.
    f.UdIntFaktor2Bis->stepBy(2);
    f.UDIntFaktor1Von->stepBy(-1);

    // A single hand-over after all the input, so every check below reads the same result.
    const TGSAufgabengenerator& g = Uebertragen();
    EXPECT_EQ(g.Zahlenraum, 250);
    EXPECT_TRUE(g.Quadrataufgaben);
    EXPECT_EQ(g.QuadrataufgabenBis, 15);
    EXPECT_TRUE(g.MinimalwertAktiv);
    EXPECT_EQ(g.Minimalwert, 3);
    EXPECT_EQ(g.Stellenintervall[14], 3);
    EXPECT_EQ(g.Stellenintervall[10], 3);
    EXPECT_EQ(g.Stellenintervall[1], 1);
    EXPECT_EQ(g.MinErgebnisDivision, 4);
    EXPECT_EQ(g.Faktor1Von, 0);
    EXPECT_EQ(g.Faktor1Bis, 10);
    EXPECT_EQ(g.Faktor2Von, 1);
    EXPECT_EQ(g.Faktor2Bis, 12);
    EXPECT_TRUE(g.PlusKommtVor && g.MinusKommtVor && g.MalKommtVor && g.GeteiltKommtVor);
    EXPECT_TRUE(g.Keine10HochN && g.ErgZehner && g.ErgHunderter);
    EXPECT_TRUE(g.PlatzhalterPlusMinus && g.PlatzhalterMalGeteilt);
    EXPECT_TRUE(g.MalSchwereHaeufiger && g.GeteiltSchwereHaeufiger);
    EXPECT_TRUE(g.PlatzhalterOp1 && g.PlatzhalterErg);
    EXPECT_FALSE(g.PlatzhalterOp2);
}

} // namespace
