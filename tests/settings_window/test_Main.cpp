// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lesefolge.h"
#include "Testhauptfenster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <optional>
#include <set>
#include <string>

namespace {

const char* const Art[8] = {"", "O", "T", "TO", "H", "HO", "HT", "HTO"};

// True when every control inside the group is enabled, false when every one is disabled.
testing::AssertionResult AlleKinder(const QWidget* gruppe, bool an) {
    for (const QWidget* w : gruppe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isEnabled() != an)
            return testing::AssertionFailure()
                   << gruppe->objectName().toStdString() << ": " << w->metaObject()->className()
                   << " " << w->objectName().toStdString() << (an ? " is disabled" : " is enabled");
    return testing::AssertionSuccess();
}

void Eintippen(QLineEdit* e, const QString& text) {
    e->clear();
    QTest::keyClicks(e, text);
}

class Logik : public FensterTest {
protected:
    // The enabled matrix boxes as "column+row" kind names, e.g. "TO+O".
    std::set<std::string> FreiePaare() {
        std::set<std::string> paare;
        for (int i = 1; i <= 7; ++i)
            for (int k = 1; k <= i; ++k)
                if (f.CBOperandenkombination[i][k]->isEnabled())
                    paare.insert(std::string(Art[i]) + "+" + Art[k]);
        return paare;
    }
    // The enabled header buttons; column and row buttons of a kind must agree.
    std::set<std::string> FreieKoepfe() {
        std::set<std::string> koepfe;
        for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(f.BOperandenartOp1[i]->isEnabled(), f.BOperandenartOp2[i]->isEnabled());
            if (f.BOperandenartOp1[i]->isEnabled())
                koepfe.insert(Art[i]);
        }
        return koepfe;
    }
};

TEST(Fensterplatz, CentredOverTheMainWindowAndKeptOnTheScreen) {
    const QRect schirm(0, 0, 1920, 1080);
    const struct {
        const char* was;
        QRect haupt;
        QSize groesse;
        QPoint links_oben;
    } faelle[] = {
        {"centred", {400, 200, 800, 600}, {600, 400}, {500, 300}},
        {"main window near the left edge", {-300, 200, 800, 600}, {900, 400}, {0, 300}},
        {"main window near the bottom right", {1500, 900, 800, 600}, {600, 400}, {1320, 680}},
        {"larger than the screen", {400, 200, 800, 600}, {2000, 1200}, {0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const QRect r = TMainForm::MittigUeber(QRect(QPoint(7, 7), f.groesse), f.haupt, schirm);
        EXPECT_EQ(r.topLeft(), f.links_oben);
        EXPECT_EQ(r.size(), f.groesse);
    }
}

TEST_F(FensterTest, EscapeAndCtrlWCloseIt) {
    for (const QKeySequence& taste :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(taste.toString().toStdString());
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.EZahlenraumbis->setFocus(); // from a control as well as from the window
        QTest::keySequence(&f, taste);
        EXPECT_FALSE(f.isVisible());
    }
}

// On every tab Tab goes from the group chooser through the left column, the tab strip and the
// tab's boxes as they read, the run-time arrays where they are seen; disabled controls are
// switched on for the walk, so that every one is met.
TEST_F(FensterTest, TabFollowsTheReadingOrderOnEveryTab) {
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    for (QWidget* w : f.findChildren<QWidget*>())
        w->setEnabled(true);
    for (int i = 0; i < f.PageControl1->count(); ++i) {
        SCOPED_TRACE(f.PageControl1->tabText(i).toStdString());
        f.PageControl1->setCurrentIndex(i);
        f.BitBtn1->setFocus();
        EXPECT_TRUE(lesefolge::FolgtDerLesefolge(&f));
    }
}

TEST_F(Logik, StartsAtTheDefaults) {
    EXPECT_EQ(f.windowTitle(), "choose problem type");
    EXPECT_EQ(f.Wahl().Zahlenraum, 1000);
    EXPECT_TRUE(f.RBZRbis1000->isChecked());
    EXPECT_TRUE(f.CBMalkv->isChecked());
    EXPECT_TRUE(f.CBMalkommtvor->isChecked());
    EXPECT_FALSE(f.CBPluskommtvor->isChecked());
    EXPECT_TRUE(f.CBPositiveZahlenKlammernPM->isHidden());
    EXPECT_TRUE(f.CBPositiveZahlenKlammernMG->isHidden());
    EXPECT_EQ(f.RGPlatzhalterart->ItemIndex(), 0);
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(f.CBMalReihe[n]->isChecked(), n <= 10) << n;
        EXPECT_FALSE(f.CBGeteiltReihe[n]->isChecked()) << n;
    }
    for (int t = 1; t <= 16; ++t) {
        const bool nullen = (t - 1) % 4 >= 2;
        EXPECT_EQ(f.UDStellenIntervall[t]->Position(), nullen ? 0 : 1) << t;
        EXPECT_EQ(f.UDStellenIntervall[t]->Max(), nullen ? 6 : 7) << t;
        EXPECT_EQ(f.EStellenIntervall[t]->text(), nullen ? "0" : "1") << t;
    }
    EXPECT_EQ(f.CBOperandenkombination[3][1]->toolTip(), "e.g. 23 + 3");
    EXPECT_EQ(f.CBOperandenkombination[7][5]->toolTip(), "e.g. 365 + 304");
    EXPECT_EQ(f.findChild<QCheckBox*>("CBStellenwert[1][2][7]"), f.CBStellenwert[1][2][7]);
    EXPECT_EQ(f.findChild<QCheckBox*>("CBNurFolgendeOperanden"), f.CBNurFolgendeOperanden);
    EXPECT_EQ(hw.neueAufgaben, 0);
}

struct Zahlenraumfall {
    const char* radio;
    bool nurKombination;
    bool zehner, hunderter;
};

TEST_F(Logik, CarryGroupsFollowTheNumberRange) {
    const Zahlenraumfall faelle[] = {
        {"RBZRbis10", false, false, false},    {"RBZRbis10", true, true, true},
        {"RBZRbis20", false, true, false},     {"RBZRbis100", false, true, false},
        {"RBZRbis100", true, true, true},      {"RBZRbis1000", false, true, true},
        {"RBZRbis10000", false, false, false}, {"RBZRbis1000000", true, true, true},
    };
    for (const Zahlenraumfall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.radio) + (fall.nurKombination ? " only" : " all"));
        f.findChild<QRadioButton*>(fall.radio)->click();
        (fall.nurKombination ? f.RBNichtAlle : f.RBAlleRechenarten)->click();
        EXPECT_TRUE(AlleKinder(f.GBZehneruebergang, fall.zehner));
        EXPECT_TRUE(AlleKinder(f.GBHunderteruebergang, fall.hunderter));
        EXPECT_TRUE(f.GBZehneruebergang->isEnabled());
    }
}

TEST_F(Logik, FreeNumberRangeReadsOnlyDigits) {
    f.RBManuelleEingabe->click();
    EXPECT_TRUE(f.EZahlenraumbis->isEnabled());
    EXPECT_EQ(f.Wahl().Zahlenraum, 1000) << "an empty edit keeps the range";

    struct Fall {
        const char* getippt;
        int zahlenraum;
    };
    for (const Fall& fall : {Fall{"a1b2", 12}, Fall{"-50", 50}, Fall{"abc", 50}}) {
        Eintippen(f.EZahlenraumbis, fall.getippt);
        QTest::keyClick(f.EZahlenraumbis, Qt::Key_Return);
        EXPECT_EQ(f.Wahl().Zahlenraum, fall.zahlenraum) << fall.getippt;
        EXPECT_EQ(f.EZahlenraumbis->text(), QString::number(fall.zahlenraum)) << fall.getippt;
    }
    // Leaving the edit reads it as Enter does.
    Eintippen(f.EZahlenraumbis, "x20");
    QFocusEvent weg(QEvent::FocusOut);
    QApplication::sendEvent(f.EZahlenraumbis, &weg);
    EXPECT_EQ(f.Wahl().Zahlenraum, 20);
    EXPECT_TRUE(AlleKinder(f.GBZehneruebergang, true));
    EXPECT_TRUE(AlleKinder(f.GBHunderteruebergang, false));

    f.RBZRbis100->click();
    EXPECT_EQ(f.Wahl().Zahlenraum, 100);
    EXPECT_FALSE(f.EZahlenraumbis->isEnabled());
}

TEST_F(Logik, SquareBoundAndMinimumValueReadOnlyDigits) {
    f.CBQuadrataufgaben->click();
    f.CBMinimalWert->click();
    struct Fall {
        QLineEdit* edit;
        std::int32_t TAufgabenwahl::*feld;
    };
    for (const Fall& fall : {Fall{f.EQuadrataufgabenBis, &TAufgabenwahl::QuadrataufgabenBis},
                             Fall{f.EMinimalwert, &TAufgabenwahl::Minimalwert}}) {
        SCOPED_TRACE(fall.edit->objectName().toStdString());
        Eintippen(fall.edit, "-1x5");
        QTest::keyClick(fall.edit, Qt::Key_Enter);
        EXPECT_EQ(f.Wahl().*fall.feld, 15);
        Eintippen(fall.edit, "none");
        QFocusEvent weg(QEvent::FocusOut);
        QApplication::sendEvent(fall.edit, &weg);
        EXPECT_EQ(f.Wahl().*fall.feld, 15);
        EXPECT_EQ(fall.edit->text(), "15");
    }
}

TEST_F(Logik, SquareProblemControlsFollowTheirBoxAndTheProblemType) {
    EXPECT_FALSE(f.EQuadrataufgabenBis->isEnabled());
    EXPECT_FALSE(f.LBis->isEnabled());
    EXPECT_TRUE(f.CBQuadrataufgaben->isEnabled());
    f.CBQuadrataufgaben->click();
    EXPECT_TRUE(f.EQuadrataufgabenBis->isEnabled());
    EXPECT_TRUE(f.LBis->isEnabled());
    f.RBSchriftlich->click();
    EXPECT_TRUE(AlleKinder(f.GBMultWelcheEinmalEins, false));
    f.RBEinmaleins->click();
    EXPECT_TRUE(AlleKinder(f.GBMultWelcheEinmalEins, true));
}

TEST_F(Logik, ProblemTypeGroupsFollowTheirRadio) {
    struct Fall {
        QRadioButton* radio;
        QGroupBox* frei;
        std::vector<QGroupBox*> gesperrt;
    };
    const Fall faelle[] = {
        {f.RBSchriftlich,
         f.GBZahlenraumFaktor1,
         {f.GBMultWelcheEinmalEins, f.GBBesondereProdukte, f.GBIntervalle}},
        {f.RBFaktorenInnerhalbVonIntervallen,
         f.GBIntervalle,
         {f.GBZahlenraumFaktor2, f.GBBesondereProdukte}},
        {f.RBBesondereProdukte, f.GBBesondereProdukte, {f.GBIntervalle, f.GBZahlenraumFaktor1}},
        {f.RBEinmaleinsdiv,
         f.GBDivWelcheEinmaleins,
         {f.GBDividendZahlenraum, f.GBDivisorZahlenraum}},
        {f.RBSchriftlichdiv, f.GBDivisorZahlenraum, {f.GBDivWelcheEinmaleins}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.radio->objectName().toStdString());
        fall.radio->click();
        EXPECT_TRUE(AlleKinder(fall.frei, true));
        for (QGroupBox* gb : fall.gesperrt)
            EXPECT_TRUE(AlleKinder(gb, false));
    }
    f.RBSchriftlich->click();
    EXPECT_TRUE(AlleKinder(f.GBZahlenraumFaktor2, true));
    EXPECT_TRUE(f.UDStellenIntervall[8]->isEnabled());
    EXPECT_FALSE(f.CBMalReihe[3]->isEnabled());
}

TEST_F(Logik, PlaceValuesSwitchOffEverythingAbove) {
    f.RBNichtAlle->click();
    ASSERT_TRUE(f.BOperandenartOp1[1]->isEnabled());
    ASSERT_FALSE(f.CBStellenwert[1][1][1]->isEnabled());

    f.CBNurFolgendeOperanden->click();
    EXPECT_TRUE(AlleKinder(f.GBZehneruebergang, false));
    EXPECT_TRUE(AlleKinder(f.GBHunderteruebergang, false));
    EXPECT_TRUE(AlleKinder(f.GroupBox1, false));
    EXPECT_FALSE(f.RBAlleRechenarten->isEnabled());
    EXPECT_FALSE(f.RBNichtAlle->isEnabled());
    EXPECT_TRUE(FreiePaare().empty());
    EXPECT_TRUE(FreieKoepfe().empty());
    for (int j = 1; j <= 2; ++j)
        for (int r = 1; r <= 2; ++r)
            for (int p = 1; p <= 7; ++p)
                EXPECT_TRUE(f.CBStellenwert[j][r][p]->isEnabled()) << j << r << p;

    f.CBNurFolgendeOperanden->click();
    EXPECT_TRUE(AlleKinder(f.GBZehneruebergang, true));
    EXPECT_TRUE(AlleKinder(f.GroupBox1, true));
    EXPECT_TRUE(f.RBAlleRechenarten->isEnabled());
    EXPECT_EQ(FreiePaare().size(), 28u);
    EXPECT_FALSE(f.CBStellenwert[2][2][4]->isEnabled());
}

TEST_F(Logik, HasToIncludeChecksAndLocksMayInclude) {
    f.CBNurFolgendeOperanden->click();
    QCheckBox* darf = f.CBStellenwert[1][1][2];
    QCheckBox* muss = f.CBStellenwert[1][2][2];
    muss->click();
    EXPECT_TRUE(darf->isChecked());
    EXPECT_FALSE(darf->isEnabled());
    EXPECT_FALSE(f.CBStellenwert[2][1][2]->isChecked()) << "the other operand is untouched";
    muss->click();
    EXPECT_TRUE(darf->isChecked());
    EXPECT_TRUE(darf->isEnabled());
}

// The window sets again only what changed; a change the check takes back (here made from code
// on a locked box) and the mirror of a changed box still show the setting in force.
TEST_F(Logik, ControlsShowTheCheckedSettingsAfterEveryChange) {
    f.CBNurFolgendeOperanden->click();
    f.CBStellenwert[1][2][2]->click();
    QCheckBox* darf = f.CBStellenwert[1][1][2];
    darf->setChecked(false);
    EXPECT_TRUE(darf->isChecked()) << "has to include keeps may include";
    EXPECT_TRUE(f.Wahl().CBStellenwert[1][1][2]);

    for (const auto& [geklickt, spiegel] : {std::pair{f.CBPluskv, f.CBPluskommtvor},
                                            {f.CBMalkommtvor, f.CBMalkv},
                                            {f.CBPlatzhaleraddsub, f.CBPlatzhalteraufgaben}}) {
        const bool vorher = spiegel->isChecked();
        geklickt->click();
        EXPECT_NE(spiegel->isChecked(), vorher) << spiegel->objectName().toStdString();
        EXPECT_EQ(spiegel->isChecked(), geklickt->isChecked());
    }
}

// Which pairs each carry mode leaves is the check's own test; the window's part is that its
// carry buttons reach their fields and that the matrix and its header buttons show what the
// check allows.
TEST_F(Logik, CarryModesRestrictTheOperandKindPairs) {
    const struct {
        QRadioButton* radio;
        std::optional<TUebergang> TAufgabenwahl::*feld;
        TUebergang wert;
        bool eingeschraenkt; // fewer than all 28 pairs stay
    } knoepfe[] = {
        {f.RBImmerZU, &TAufgabenwahl::Zehneruebergang, TUebergang::immer, true},
        {f.RBImmerHU, &TAufgabenwahl::Hunderteruebergang, TUebergang::immer, true},
        {f.RBMitZU, &TAufgabenwahl::Zehneruebergang, TUebergang::mit, true},
        {f.RBOhneZU, &TAufgabenwahl::Zehneruebergang, TUebergang::ohne, true},
        {f.RBMitHU, &TAufgabenwahl::Hunderteruebergang, TUebergang::mit, false},
        {f.RBOhneHU, &TAufgabenwahl::Hunderteruebergang, TUebergang::ohne, false},
    };
    f.RBNichtAlle->click();
    EXPECT_EQ(FreiePaare().size(), 28u);
    EXPECT_EQ(FreieKoepfe().size(), 7u);
    for (const auto& k : knoepfe) {
        SCOPED_TRACE(k.radio->objectName().toStdString());
        k.radio->click();
        EXPECT_EQ(f.Wahl().*k.feld, k.wert);
        const TAktivierung erlaubt = LogikCheck(f.Wahl()).Aktiv;
        std::set<std::string> paare, koepfe;
        for (int i = 1; i <= 7; ++i) {
            if (erlaubt.BOperandenart[i])
                koepfe.insert(Art[i]);
            for (int j = 1; j <= i; ++j)
                if (erlaubt.CBOperandenkombination[i][j])
                    paare.insert(std::string(Art[i]) + "+" + Art[j]);
        }
        if (k.eingeschraenkt) {
            EXPECT_LT(paare.size(), 28u);
        }
        EXPECT_EQ(FreiePaare(), paare);
        EXPECT_EQ(FreieKoepfe(), koepfe);
    }
    f.RBMitZU->click();
    EXPECT_EQ(FreiePaare().size(), 28u);

    f.RBAlleRechenarten->click();
    EXPECT_TRUE(FreiePaare().empty());
    EXPECT_TRUE(FreieKoepfe().empty());
    EXPECT_TRUE(AlleKinder(f.GroupBox1, false));
}

TEST_F(Logik, HeaderButtonsToggleColumnsAndRows) {
    f.RBNichtAlle->click();
    QCheckBox* const* to = f.CBOperandenkombination[3];
    f.BOperandenartOp1[3]->click();
    EXPECT_TRUE(to[1]->isChecked() && to[2]->isChecked() && to[3]->isChecked());
    f.BOperandenartOp1[3]->click();
    EXPECT_FALSE(to[1]->isChecked() || to[2]->isChecked() || to[3]->isChecked());

    // "always cot" disables TO+T; the column button passes it by.
    f.RBImmerZU->click();
    f.BOperandenartOp1[3]->click();
    EXPECT_TRUE(to[1]->isChecked());
    EXPECT_FALSE(to[2]->isChecked());
    EXPECT_TRUE(to[3]->isChecked());
    EXPECT_FALSE(f.BOperandenartOp1[2]->isEnabled());
    f.RBMitZU->click();

    // The row button reads the box in the HTO column, not the first one of the row.
    f.CBOperandenkombination[7][1]->click();
    ASSERT_TRUE(f.CBOperandenkombination[1][1]->isChecked() == false);
    f.BOperandenartOp2[1]->click();
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(f.CBOperandenkombination[i][1]->isChecked()) << Art[i];
    f.BOperandenartOp2[1]->click();
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(f.CBOperandenkombination[i][1]->isChecked()) << Art[i];
}

TEST_F(Logik, TimesTableButtonsFlipTenRowsWithOneCheck) {
    hw.sichtbar = true;
    f.CBMalReihe[5]->setChecked(false);
    const int vorher = hw.neueAufgaben;
    f.BMult1bis10->click();
    EXPECT_EQ(hw.neueAufgaben, vorher + 1);
    for (int n = 1; n <= 20; ++n)
        EXPECT_FALSE(f.CBMalReihe[n]->isChecked()) << n;

    f.RBEinmaleinsdiv->click();
    f.CBGeteiltReihe[11]->setChecked(true);
    f.Button2->click();
    for (int n = 11; n <= 20; ++n)
        EXPECT_FALSE(f.CBGeteiltReihe[n]->isChecked()) << n;
    f.Button2->click();
    for (int n = 11; n <= 20; ++n)
        EXPECT_TRUE(f.CBGeteiltReihe[n]->isChecked()) << n;
    f.Button1->click();
    EXPECT_TRUE(f.CBGeteiltReihe[1]->isChecked());
    f.BMult11bis20->click();
    EXPECT_TRUE(f.CBMalReihe[20]->isChecked());
}

// Typed text as IntervallEditChange sees it, and the arrows as the user presses them.
class Intervalle : public FensterTest {
protected:
    int Pos(int t) { return f.UDStellenIntervall[t]->Position(); }
    void Tippen(int t, const char* text) { f.EStellenIntervall[t]->setText(text); }
    void Pfeile(int t, int schritte) {
        for (int s = 0; s < std::abs(schritte); ++s)
            f.UDStellenIntervall[t]->Pfeil(schritte > 0);
    }
};

TEST_F(Intervalle, OneChangeKeepsItsGroupConsistent) {
    Tippen(2, "3");
    Tippen(1, "5");
    EXPECT_EQ(Pos(1), 5);
    EXPECT_EQ(Pos(2), 5);
    EXPECT_EQ(f.EStellenIntervall[2]->text(), "5");

    Tippen(6, "3");
    Tippen(8, "4");
    EXPECT_EQ(Pos(8), 4);
    EXPECT_EQ(Pos(6), 5);

    Tippen(7, "3"); // zeroes from 3 needs at least 4 digits, zeroes up to at least 3
    EXPECT_EQ(Pos(5), 4);
    EXPECT_EQ(Pos(8), 4);
    Tippen(6, "2"); // fewer digits pull digits-from and zeroes-up-to down
    EXPECT_EQ(Pos(5), 2);
    EXPECT_EQ(Pos(8), 1);
    EXPECT_EQ(f.EStellenIntervall[8]->text(), "1");
}

TEST_F(Intervalle, DivisorDigitsStayWithinTheDividend) {
    Tippen(14, "4");
    EXPECT_EQ(Pos(14), 4);
    EXPECT_EQ(Pos(10), 4) << "raising the divisor raises the dividend";
    Tippen(9, "3");
    Tippen(13, "3");
    Tippen(9, "2");
    EXPECT_EQ(Pos(13), 2) << "lowering the dividend lowers the divisor";
    Tippen(10, "2");
    EXPECT_EQ(Pos(14), 2);
    EXPECT_EQ(f.EStellenIntervall[14]->text(), "2");
}

TEST_F(Intervalle, TypedValuesOutsideTheRangeAreIgnored) {
    Tippen(4, "0");
    EXPECT_EQ(Pos(4), 0);
    Tippen(2, "4");
    Tippen(4, "2");
    ASSERT_EQ(Pos(4), 2);
    Tippen(4, "0");
    EXPECT_EQ(Pos(4), 2);
    EXPECT_EQ(f.EStellenIntervall[4]->text(), "2") << "the edit returns to the position";
    Tippen(1, "x");
    EXPECT_EQ(f.EStellenIntervall[1]->text(), "1");
    Tippen(1, "8");
    EXPECT_EQ(Pos(1), 1);
    Tippen(4, "7");
    EXPECT_EQ(Pos(4), 6) << "held inside the zero count's range";
    EXPECT_EQ(Pos(2), 7);
}

TEST_F(Intervalle, ArrowsReachZeroAndShowThePosition) {
    Pfeile(11, 2);
    EXPECT_EQ(Pos(11), 2);
    EXPECT_EQ(Pos(9), 3);
    EXPECT_EQ(Pos(12), 2);
    EXPECT_EQ(f.EStellenIntervall[9]->text(), "3");
    Pfeile(11, -3);
    EXPECT_EQ(Pos(11), 0);
    EXPECT_EQ(f.EStellenIntervall[11]->text(), "0");
}

TEST_F(FensterTest, LowestResultEditAndArrowsStayInStep) {
    f.EMinErgDivision->setText("7");
    EXPECT_EQ(f.UDMinErgDivision->Position(), 7);
    f.EMinErgDivision->setText("15");
    EXPECT_EQ(f.UDMinErgDivision->Position(), 7);
    EXPECT_EQ(f.EMinErgDivision->text(), "15") << "the typed text stays";
    f.UDMinErgDivision->Pfeil(true);
    EXPECT_EQ(f.EMinErgDivision->text(), "8");
    for (int i = 0; i < 5; ++i)
        f.UDMinErgDivision->Pfeil(true);
    EXPECT_EQ(f.EMinErgDivision->text(), "10");
}

TEST_F(FensterTest, MirroredBoxesFollowEachOther) {
    const std::pair<QCheckBox*, QCheckBox*> paare[] = {
        {f.CBPluskv, f.CBPluskommtvor},
        {f.CBMinuskv, f.CBMinuskommtvor},
        {f.CBMalkv, f.CBMalkommtvor},
        {f.CBGeteiltkv, f.CBGeteiltkommtvor},
        {f.CBPlatzhalteraufgaben, f.CBPlatzhaleraddsub},
        {f.CBPlatzhalterkommenvormultdiv, f.CBPlatzhalterMultDiv},
    };
    for (auto [a, b] : paare) {
        SCOPED_TRACE(a->objectName().toStdString());
        const bool vorher = a->isChecked();
        a->click();
        EXPECT_EQ(b->isChecked(), !vorher);
        b->click();
        EXPECT_EQ(a->isChecked(), vorher);
    }
    EXPECT_EQ(warnungen, 0) << "the main window's written form is off";
}

TEST_F(FensterTest, WrittenFormWarningShowsOncePerSwitchOn) {
    hw.Schriftlich(true);
    f.CBMalkv->click(); // switching off warns of nothing
    EXPECT_EQ(warnungen, 0);
    f.CBMalkv->click();
    EXPECT_TRUE(f.CBMalkommtvor->isChecked());
    EXPECT_EQ(warnungen, 1);
    f.CBGeteiltkommtvor->click();
    EXPECT_TRUE(f.CBGeteiltkv->isChecked());
    EXPECT_EQ(warnungen, 2);
    f.CBPluskv->click();
    EXPECT_EQ(warnungen, 2);
    EXPECT_EQ(letzteWarnung,
              "Warning:|Layout \"written form\" is only applicable for addition and subtraction.");
}

TEST_F(FensterTest, OnlyAVisibleMainWindowGetsNewProblemSets) {
    f.CBNullKommtVor->click();
    f.RBZRbis100->click();
    EXPECT_EQ(hw.neueAufgaben, 0);
    EXPECT_EQ(hw.Generator(), nullptr);

    hw.sichtbar = true;
    f.CBNullKommtVor->click();
    EXPECT_EQ(hw.neueAufgaben, 1);
    EXPECT_EQ(hw.Generator(), &f.Dokument().Generator);
    EXPECT_FALSE(f.Dokument().Generator.NullKommtVor);
    EXPECT_EQ(f.Dokument().Generator.Zahlenraum, 100);
    f.RBZRbis20->click();
    EXPECT_EQ(hw.neueAufgaben, 2);
    EXPECT_EQ(f.Dokument().Generator.Zahlenraum, 20);
}

TEST_F(FensterTest, ToMainWindowShowsItAndMakesASetOnlyWhenItWasHidden) {
    f.CBPluskommtvor->click();
    f.BitBtn1->click();
    EXPECT_EQ(hw.gezeigt, 1);
    EXPECT_EQ(hw.neueAufgaben, 1);
    EXPECT_EQ(hw.Generator(), &f.Dokument().Generator);
    EXPECT_TRUE(f.Dokument().Generator.PlusKommtVor);
    f.BitBtn1->click();
    EXPECT_EQ(hw.gezeigt, 2);
    EXPECT_EQ(hw.neueAufgaben, 1);
}

TEST_F(FensterTest, PlaceholderLookGoesToTheMainWindowWhenItChanges) {
    f.RGPlatzhalterart->SetzeItemIndex(1);
    EXPECT_EQ(hw.Platzhalterart(), TPlatzhalterlinie::doppelt);
    EXPECT_EQ(hw.parameterUebergaben, 1);
    EXPECT_EQ(hw.seitenmetriken, 1);
    // The main window already has the look (as after opening a file): nothing to do.
    hw.PlatzhalterartSetzen(TPlatzhalterlinie::einfach);
    f.RGPlatzhalterart->SetzeItemIndex(0);
    EXPECT_EQ(hw.parameterUebergaben, 1);
}

TEST_F(FensterTest, ParenthesesBoxesShowWithNegativeNumbers) {
    f.RBMalGeteiltNegativeja->click();
    Uebertragen();
    EXPECT_TRUE(f.CBPositiveZahlenKlammernPM->isHidden());
    EXPECT_FALSE(f.CBPositiveZahlenKlammernMG->isHidden());
    EXPECT_FALSE(hw.PlusKlammern());

    f.CBPositiveZahlenKlammernMG->click();
    EXPECT_TRUE(f.CBPositiveZahlenKlammernPM->isChecked());
    EXPECT_TRUE(hw.PlusKlammern());
    EXPECT_EQ(hw.seitenmetriken, 1);

    f.RBMalGeteiltNegativeNie->click();
    Uebertragen();
    EXPECT_TRUE(f.CBPositiveZahlenKlammernMG->isHidden());
    EXPECT_FALSE(hw.PlusKlammern()) << "without negative numbers no operand gets parentheses";

    f.RBPlusMinusNegativeImmer->click();
    Uebertragen();
    EXPECT_FALSE(f.CBPositiveZahlenKlammernPM->isHidden());
    EXPECT_TRUE(hw.PlusKlammern());
    f.CBPositiveZahlenKlammernPM->click();
    EXPECT_FALSE(f.CBPositiveZahlenKlammernMG->isChecked());
    EXPECT_FALSE(hw.PlusKlammern());
}

TEST_F(FensterTest, MinimumValueEditFollowsItsBox) {
    EXPECT_FALSE(f.EMinimalwert->isEnabled());
    f.CBMinimalWert->click();
    EXPECT_TRUE(f.EMinimalwert->isEnabled());
}

} // namespace

TEST_F(FensterTest, AChosenButtonKeepsItsChoiceWhenClickedAgain) {
    // "all" shares its group box with the order buttons; a click on it while chosen used to
    // leave neither "all" nor "only this combination" chosen.
    ASSERT_TRUE(f.RBAlleRechenarten->isChecked());
    f.RBAlleRechenarten->click();
    EXPECT_TRUE(f.RBAlleRechenarten->isChecked());
    EXPECT_TRUE(f.RBPlusArtenbeide->isChecked());
    f.RBNichtAlle->click();
    f.RBNichtAlle->click();
    EXPECT_TRUE(f.RBNichtAlle->isChecked());
    EXPECT_FALSE(f.RBAlleRechenarten->isChecked());
    EXPECT_TRUE(f.RBPlusArtenbeide->isChecked());
    EXPECT_EQ(f.Wahl().Operandenwahl, TOperandenwahl::nurKombination);
}

TEST_F(FensterTest, ParenthesisBoxShowsAsSoonAsNegativeNumbersAreChosen) {
    EXPECT_TRUE(f.CBPositiveZahlenKlammernMG->isHidden());
    f.RBMalGeteiltNegativeja->click();
    EXPECT_FALSE(f.CBPositiveZahlenKlammernMG->isHidden());
    EXPECT_TRUE(f.CBPositiveZahlenKlammernPM->isHidden());
    f.CBPositiveZahlenKlammernMG->click();
    EXPECT_TRUE(f.CBPositiveZahlenKlammernPM->isChecked());
    EXPECT_TRUE(hw.PlusKlammern());
    EXPECT_EQ(hw.seitenmetriken, 1);
    EXPECT_EQ(hw.neueAufgaben, 0);
}
