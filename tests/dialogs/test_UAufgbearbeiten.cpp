// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lesefolge.h"
#include "UAufgbearbeiten.h"
#include "Warten.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

using R = TRechenart;

TGSAufgabe Aufgabe(std::int32_t a, TRechenart art, std::int32_t b,
                   TPlatzhalterPos platzhalter = TPlatzhalterPos::Ergebnis) {
    TGSAufgabe p;
    p.Operand1 = a;
    p.Operand2 = b;
    p.Rechenart = art;
    const TRechnung r = Ausrechnen(a, b, art);
    p.Ergebnis = r.Ergebnis;
    p.Rest = r.Rest;
    p.PlatzhalterPos = platzhalter;
    p.Quersumme = 99; // only the page's recomputation may change it
    p.Meldung = "kept";
    p.Ziffernwahl[1] = 2;
    return p;
}

// A dialog opened on a problem the way the preview's right click opens it.
class EditDialog : public ::testing::Test {
protected:
    void Oeffnen(const TGSAufgabe& p) {
        problem = p;
        dlg.Aufgabe = &problem;
        dlg.QuersummeBerechnen = [this] { ++quersummen; };
        dlg.Einrichten();
        dlg.show();
    }
    // Replaces the field's text as a user would type it.
    static void Tippen(QLineEdit* e, const QString& text) {
        e->selectAll();
        e->del();
        QTest::keyClicks(e, text);
    }
    // Leaves the field with Enter, which reads the fields.
    static void Enter(QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }
    void Operator(int index) {
        dlg.ComboBox1->setCurrentIndex(index);
        emit dlg.ComboBox1->activated(index);
    }

    TFEditAufgabe dlg;
    TGSAufgabe problem;
    int quersummen = 0;
};

TEST_F(EditDialog, ShowsTheStoredProblemAndOkWithoutChangesKeepsIt) {
    const TGSAufgabe vorher = Aufgabe(7, R::Plus, 5);
    Oeffnen(vorher);
    EXPECT_EQ(dlg.windowTitle(), "Edit math problem");
    EXPECT_EQ(dlg.EOp1->text(), "7");
    EXPECT_EQ(dlg.ComboBox1->currentText(), "+");
    EXPECT_EQ(dlg.EOp2->text(), "5");
    EXPECT_EQ(dlg.EErg->text(), "12");
    EXPECT_TRUE(dlg.RBPlatzhalterErg->isChecked());
    EXPECT_FALSE(dlg.LFehler->isVisible());

    dlg.BUebernehmen->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(problem, vorher);
    EXPECT_EQ(quersummen, 1);
}

TEST_F(EditDialog, NegativeOperandKeepsItsMinus) {
    Oeffnen(Aufgabe(-3, R::Plus, 8));
    EXPECT_EQ(dlg.EOp1->text(), "-3");
    EXPECT_EQ(dlg.EErg->text(), "5");
    dlg.BUebernehmen->click();
    EXPECT_EQ(problem.Operand1, -3);
    EXPECT_EQ(problem.Ergebnis, 5);
}

TEST_F(EditDialog, ChoosingAnOperatorShowsItsResult) {
    struct Fall {
        std::int32_t a, b;
        TRechenart op;
        const char* anzeige;
        std::int32_t ergebnis, rest;
    };
    const Fall faelle[] = {
        {17, 5, R::Geteilt, "3 R 2", 3, 2},
        {15, 5, R::Geteilt, "3", 3, 0},
        {-17, 5, R::Geteilt, "-3 R -2", -3, -2},
        {17, -5, R::Geteilt, "-3 R 2", -3, 2},
        {6, 7, R::Mal, "42", 42, 0},
        {9, 4, R::Minus, "5", 5, 0},
        {4, 9, R::Minus, "-5", -5, 0},
        {0, 7, R::Geteilt, "0", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a << " " << Rechenzeichen(f.op) << " " << f.b);
        Oeffnen(Aufgabe(f.a, R::Plus, f.b));
        Operator(static_cast<int>(f.op)); // the list holds the operators in code order
        EXPECT_EQ(dlg.EErg->text(), f.anzeige);
        dlg.BUebernehmen->click();
        EXPECT_EQ(problem.Rechenart, f.op);
        EXPECT_EQ(problem.Ergebnis, f.ergebnis);
        EXPECT_EQ(problem.Rest, f.rest);
    }
}

TEST_F(EditDialog, SwapExchangesOperandsButNotThePlaceholder) {
    Oeffnen(Aufgabe(9, R::Minus, 4, TPlatzhalterPos::Operand1));
    dlg.Button1->click();
    EXPECT_EQ(dlg.EOp1->text(), "4");
    EXPECT_EQ(dlg.EOp2->text(), "9");
    EXPECT_EQ(dlg.EErg->text(), "-5");
    EXPECT_TRUE(dlg.RBPlatzhalterOp1->isChecked());
    dlg.BUebernehmen->click();
    EXPECT_EQ(problem.Operand1, 4);
    EXPECT_EQ(problem.Operand2, 9);
    EXPECT_EQ(problem.Ergebnis, -5);
    EXPECT_EQ(problem.PlatzhalterPos, TPlatzhalterPos::Operand1);
}

TEST_F(EditDialog, UnreadableOperandFallsBackToTheStoredOne) {
    Oeffnen(Aufgabe(7, R::Plus, 5));
    Tippen(dlg.EOp1, "12");
    Enter(dlg.EOp1);
    EXPECT_EQ(dlg.EErg->text(), "17");
    // The fallback is the problem's stored operand, not the last one typed.
    Tippen(dlg.EOp1, "abc");
    Enter(dlg.EOp1);
    EXPECT_EQ(dlg.EOp1->text(), "7");
    EXPECT_EQ(dlg.EErg->text(), "12");
    Tippen(dlg.EOp2, "99999999999");
    Enter(dlg.EOp2);
    EXPECT_EQ(dlg.EOp2->text(), "5");
}

TEST_F(EditDialog, TheResultFollowsEveryKeystroke) {
    struct Fall {
        TGSAufgabe aufgabe;
        bool zweites; // typed into the second operand, else the first
        const char* tasten;
        QStringList ergebnisse; // the result field after each key
    };
    const Fall faelle[] = {
        {Aufgabe(3, R::Mal, 2), false, "78", {"14", "156"}},
        {Aufgabe(7, R::Plus, 5), true, "20", {"9", "27"}},
        {Aufgabe(17, R::Geteilt, 5), true, "05", {"", "3 R 2"}},
        {Aufgabe(9, R::Minus, 4), false, "-1", {"5", "-5"}}, // "-" alone is the stored 9
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten);
        Oeffnen(f.aufgabe);
        QLineEdit* feld = f.zweites ? dlg.EOp2 : dlg.EOp1;
        feld->setFocus();
        feld->selectAll();
        for (int i = 0; f.tasten[i]; ++i) {
            QTest::keyClick(feld, f.tasten[i]);
            EXPECT_EQ(dlg.EErg->text(), f.ergebnisse[i]) << "after " << f.tasten[i];
        }
        EXPECT_EQ(dlg.BUebernehmen->isEnabled(), !dlg.EErg->text().isEmpty());
        EXPECT_EQ(feld->text(), f.tasten); // typing is never rewritten under the cursor
    }
}

TEST_F(EditDialog, EnterComputesWithoutClosing) {
    Oeffnen(Aufgabe(7, R::Plus, 5));
    Tippen(dlg.EOp2, "20");
    Enter(dlg.EOp2);
    EXPECT_EQ(dlg.EErg->text(), "27");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(problem.Operand2, 5);
}

TEST_F(EditDialog, EveryShowingStartsInTheFirstOperandReadyToBeReplaced) {
    Oeffnen(Aufgabe(3, R::Mal, 2));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == dlg.EOp1; }, Wartefrist));
    EXPECT_TRUE(lesefolge::FolgtDerLesefolge(&dlg));
    dlg.EOp1->setFocus();
    QTest::keyClick(dlg.EOp1, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dlg.EOp2);
    dlg.BAbbrechen->click();

    Oeffnen(Aufgabe(3, R::Mal, 2));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == dlg.EOp1; }, Wartefrist));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.EOp1->selectedText() == "3"; }, Wartefrist));
    QTest::keyClick(QApplication::focusWidget(), '7');
    EXPECT_EQ(dlg.EOp1->text(), "7");
    EXPECT_EQ(dlg.EOp2->text(), "2");
    EXPECT_EQ(dlg.EErg->text(), "14");
}

TEST_F(EditDialog, OkTakesWhatIsTypedAndTheChosenPlaceholder) {
    Oeffnen(Aufgabe(7, R::Plus, 5));
    Tippen(dlg.EOp2, "8");
    dlg.RBPlatzhalterOp2->click();
    Tippen(dlg.EOp1, "-20"); // still in the field when OK is pressed
    dlg.BUebernehmen->click();
    EXPECT_EQ(problem.Operand1, -20);
    EXPECT_EQ(problem.Operand2, 8);
    EXPECT_EQ(problem.Ergebnis, -12);
    EXPECT_EQ(problem.PlatzhalterPos, TPlatzhalterPos::Operand2);
    // What the dialog does not edit stays; the cross sum is the page's to recompute.
    EXPECT_EQ(problem.Meldung, "kept");
    EXPECT_EQ(problem.Ziffernwahl[1], 2);
    EXPECT_EQ(problem.Quersumme, 99);
    EXPECT_EQ(quersummen, 1);
}

TEST_F(EditDialog, CancelLeavesTheProblemAndTheNextShowingStartsFromIt) {
    const TGSAufgabe vorher = Aufgabe(7, R::Plus, 5);
    Oeffnen(vorher);
    Tippen(dlg.EOp1, "70");
    Enter(dlg.EOp1);
    Operator(2);
    dlg.RBPlatzhalterOp1->click();
    dlg.Button1->click();
    dlg.BAbbrechen->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(problem, vorher);
    EXPECT_EQ(quersummen, 0);

    dlg.show();
    EXPECT_EQ(dlg.EOp1->text(), "7");
    EXPECT_EQ(dlg.ComboBox1->currentIndex(), 0);
    EXPECT_TRUE(dlg.RBPlatzhalterErg->isChecked());
}

TEST_F(EditDialog, DivisionByZeroIsRefusedUntilTheDivisorIsValid) {
    const TGSAufgabe vorher = Aufgabe(17, R::Geteilt, 5);
    Oeffnen(vorher);
    Tippen(dlg.EOp2, "0");
    // Refused while typing, before the field is left.
    EXPECT_FALSE(dlg.BUebernehmen->isEnabled());
    EXPECT_TRUE(dlg.LFehler->isVisible());
    EXPECT_TRUE(dlg.LFehler->text().contains("divisor"));
    Enter(dlg.EOp2);
    EXPECT_EQ(dlg.EErg->text(), "");
    dlg.BUebernehmenClick(); // even if reached, nothing is written
    EXPECT_EQ(problem, vorher);
    EXPECT_TRUE(dlg.isVisible());

    Tippen(dlg.EOp2, "4");
    EXPECT_TRUE(dlg.BUebernehmen->isEnabled());
    EXPECT_FALSE(dlg.LFehler->isVisible());
    dlg.BUebernehmen->click();
    EXPECT_EQ(problem.Ergebnis, 4);
    EXPECT_EQ(problem.Rest, 1);
}

TEST_F(EditDialog, SwapIntoAZeroDivisorIsRefused) {
    Oeffnen(Aufgabe(0, R::Geteilt, 5));
    dlg.Button1->click();
    EXPECT_FALSE(dlg.BUebernehmen->isEnabled());
    dlg.Button1->click();
    EXPECT_TRUE(dlg.BUebernehmen->isEnabled());
}

TEST_F(EditDialog, ResultOutsideThe32BitRangeIsRefused) {
    Oeffnen(Aufgabe(7, R::Plus, 5));
    Tippen(dlg.EOp1, "100000");
    Tippen(dlg.EOp2, "100000");
    Operator(2);
    EXPECT_FALSE(dlg.BUebernehmen->isEnabled());
    EXPECT_TRUE(dlg.LFehler->isVisible());
    EXPECT_EQ(dlg.LFehler->text(), "The result is too large for a worksheet. Use smaller numbers.");
    Tippen(dlg.EOp1, "-100000");
    EXPECT_EQ(dlg.LFehler->text(),
              "The result is too far below zero for a worksheet. Use smaller numbers.");
    Operator(0);
    EXPECT_TRUE(dlg.BUebernehmen->isEnabled());
    EXPECT_EQ(dlg.EErg->text(), "0");
}

TEST(Ausrechnen, RefusesWhatHasNoResultIn32Bits) {
    struct Fall {
        std::int32_t a;
        TRechenart art;
        std::int32_t b;
        bool gueltig;
    };
    const Fall faelle[] = {
        {kMax, R::Plus, 1, false},   {kMax, R::Plus, 0, true},      {kMin, R::Minus, 1, false},
        {kMin, R::Minus, -1, true},  {kMin, R::Plus, -1, false},    {-1, R::Minus, kMax, true},
        {-2, R::Minus, kMax, false}, {65536, R::Mal, 32768, false}, {kMin, R::Mal, 1, true},
        {kMin, R::Mal, -1, false},   {kMin, R::Geteilt, -1, false}, {kMin, R::Geteilt, 1, true},
        {5, R::Geteilt, 0, false},   {0, R::Geteilt, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a << " " << Rechenzeichen(f.art) << " " << f.b);
        const TRechnung r = Ausrechnen(f.a, f.b, f.art);
        EXPECT_EQ(r.Gueltig, f.gueltig);
        EXPECT_EQ(r.Fehler.isEmpty(), f.gueltig);
    }
}

TEST(SecureStrtoInt, KeepsDigitsAndALeadingMinus) {
    struct Fall {
        const char* text;
        std::int32_t erwartet;
    };
    const Fall faelle[] = {
        {"12", 12},
        {"-12", -12},
        {"  -12", -12},
        {"- 5", -5},
        {"x-12", 12},
        {"1-2", 12},
        {"1.500", 1500},
        {"0000000042", 42},
        {"-0", 0},
        {"abc", -77},
        {"", -77},
        {"-", -77},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"2147483648", -77},
        {"99999999999", -77},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(TFEditAufgabe::secureStrtoInt(QString::fromUtf8(f.text), -77), f.erwartet);
    }
}

} // namespace
