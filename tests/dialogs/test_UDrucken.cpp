// SPDX-License-Identifier: GPL-3.0-or-later
#include "Adressen.h"
#include "Lesefolge.h"
#include "UDrucken.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const TAdressen Testadressen{QStringLiteral("https://schule.invalid/"),
                             QStringLiteral("https://schule.invalid/spenden")};

TEST(Anzahl, TypedTextBecomesACountFrom1To10000) {
    struct Fall {
        const char* text;
        int anzahl;
    };
    const Fall faelle[] = {
        {"3", 3},         {"1.500", 1500},   {"1,500", 1500},    {" 1 500 ", 1500},
        {"10000", 10000}, {"10001", 10000},  {"99999999999", 1}, // too long: no number
        {"", 1},          {"abc", 1},        {"0", 1},           {"-7", 7},
        {"2 sheets", 2},  {"10.000", 10000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(TAnzahlEdit::Anzahl(QString::fromUtf8(f.text)), f.anzahl);
    }
}

TEST(Anzahl, ShowsTheLocalesThousandsSeparatorFrom1000On) {
    struct Fall {
        QLocale locale;
        int wert;
        const char* text;
    };
    const Fall faelle[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 999, "999"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1500, "1,500"},
        {QLocale(QLocale::German, QLocale::Germany), 1500, "1.500"},
        {QLocale(QLocale::German, QLocale::Germany), 10000, "10.000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        TAnzahlEdit edit;
        edit.setLocale(f.locale);
        edit.setValue(f.wert);
        EXPECT_EQ(edit.text(), QString::fromUtf8(f.text));
        // What it shows reads back as the same count.
        edit.Anwenden();
        EXPECT_EQ(edit.value(), f.wert);
    }
}

// The dialog with its owner's calls recorded in order.
class DruckDialog : public ::testing::Test {
protected:
    DruckDialog() {
        dlg.Aufrufe = {
            [this] {
                protokoll.push_back("printer set-up");
                return kopienImSystemdialog;
            },
            [this] { protokoll.push_back("SetPrinter"); },
            [this](int blaetter, int exemplare, bool nummern, bool loesungen) {
                protokoll.push_back("Print " + std::to_string(blaetter) + " " +
                                    std::to_string(exemplare) + (nummern ? " numbers" : "") +
                                    (loesungen ? " solutions" : ""));
            },
        };
        dlg.UrlOeffner = [this](const QUrl& url) {
            geoeffnet.push_back(url);
            return true;
        };
        dlg.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        dlg.show();
    }

    // Replaces the edit's text as a user would, without applying it.
    static void Tippen(TAnzahlEdit* edit, const char* text) {
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }

    TFDrucken dlg{{}, nullptr, Testadressen};
    std::vector<std::string> protokoll;
    int kopienImSystemdialog = 1;
    std::vector<QUrl> geoeffnet;
};

TEST_F(DruckDialog, StartsWithOneSheetOnceAndNoExtras) {
    EXPECT_EQ(dlg.windowTitle(), "Print");
    EXPECT_TRUE(dlg.isModal());
    EXPECT_EQ(dlg.EVerschBlaetter->value(), 1);
    EXPECT_EQ(dlg.EExemplare->value(), 1);
    EXPECT_FALSE(dlg.CBNummerieren->isChecked());
    EXPECT_FALSE(dlg.CBLoesungsblaetter->isChecked());
    EXPECT_TRUE(dlg.MSpendentext->isReadOnly());
    EXPECT_TRUE(dlg.MSpendentext->toPlainText().contains(Testadressen.Produktseite));
    dlg.BOK->click();
    EXPECT_EQ(protokoll, (std::vector<std::string>{"SetPrinter", "Print 1 1"}));
}

TEST_F(DruckDialog, EnterAppliesTheTextAndIsSwallowed) {
    Tippen(dlg.EVerschBlaetter, "1.500");
    EXPECT_EQ(dlg.EVerschBlaetter->value(), 1); // typed, not yet applied
    QTest::keyClick(dlg.EVerschBlaetter, Qt::Key_Return);
    EXPECT_EQ(dlg.EVerschBlaetter->value(), 1500);
    EXPECT_EQ(dlg.EVerschBlaetter->text(), "1,500");

    Tippen(dlg.EExemplare, "none");
    QTest::keyClick(dlg.EExemplare, Qt::Key_Enter);
    EXPECT_EQ(dlg.EExemplare->value(), 1);
    EXPECT_EQ(dlg.EExemplare->text(), "1");

    // Swallowed: the dialog's OK button did not run.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(protokoll.empty());

    // Other keys pass on to the edit.
    EXPECT_FALSE(dlg.EExemplareKeyPress(Qt::Key_5));
    EXPECT_FALSE(dlg.EVerschBlaetterKeyPress(Qt::Key_Escape));
}

TEST_F(DruckDialog, OkReMeasuresAppliesBothEditsPrintsAndCloses) {
    int blaetterBeimMessen = 0;
    dlg.Aufrufe.SetPrinter = [&] {
        protokoll.push_back("SetPrinter");
        blaetterBeimMessen = dlg.EVerschBlaetter->value();
    };
    Tippen(dlg.EVerschBlaetter, "3");
    Tippen(dlg.EExemplare, "20000");
    dlg.CBLoesungsblaetter->setChecked(true);

    dlg.BOK->click();
    EXPECT_EQ(blaetterBeimMessen, 1); // the edits are applied after re-measuring
    EXPECT_EQ(protokoll, (std::vector<std::string>{"SetPrinter", "Print 3 10000 solutions"}));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.EExemplare->text(), "10,000");
}

TEST_F(DruckDialog, CancelOnlyReMeasuresAndTheCloseBoxDoesNothing) {
    Tippen(dlg.EVerschBlaetter, "4");
    dlg.BAbbruch->click();
    EXPECT_EQ(protokoll, (std::vector<std::string>{"SetPrinter"}));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    protokoll.clear();
    dlg.show();
    dlg.close();
    EXPECT_TRUE(protokoll.empty());
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(DruckDialog, PrinterSettingsRunTheSetUpOnly) {
    dlg.BDruckereinstellungen->click();
    EXPECT_EQ(protokoll, (std::vector<std::string>{"printer set-up"}));
    EXPECT_TRUE(dlg.isVisible());
}

// Copies chosen in the system's dialog become the count of copies; 1 leaves the count.
TEST_F(DruckDialog, CopiesOfThePrinterSettingsBecomeTheCountOfCopies) {
    const struct {
        int vorher, imSystemdialog, nachher;
    } faelle[] = {{2, 1, 2}, {2, 3, 3}, {1, 20000, 10000}};
    for (const auto& f : faelle) {
        dlg.EExemplare->setValue(f.vorher);
        kopienImSystemdialog = f.imSystemdialog;
        dlg.BDruckereinstellungen->click();
        EXPECT_EQ(dlg.EExemplare->value(), f.nachher) << f.imSystemdialog;
    }
}

TEST_F(DruckDialog, TheTargetLineShowsWhatTheOwnerSays) {
    dlg.DruckzielZeigen("Printer: Q, paper A4");
    EXPECT_EQ(dlg.LDruckziel->text(), "Printer: Q, paper A4");
}

TEST_F(DruckDialog, ValuesStayForTheNextShowing) {
    Tippen(dlg.EVerschBlaetter, "2");
    Tippen(dlg.EExemplare, "1,200");
    dlg.CBNummerieren->setChecked(true);
    dlg.CBLoesungsblaetter->setChecked(true);
    dlg.BOK->click();

    dlg.show();
    EXPECT_EQ(dlg.EVerschBlaetter->value(), 2);
    EXPECT_EQ(dlg.EExemplare->value(), 1200);
    EXPECT_TRUE(dlg.CBNummerieren->isChecked());
    EXPECT_TRUE(dlg.CBLoesungsblaetter->isChecked());
    dlg.BOK->click();
    EXPECT_EQ(protokoll.back(), "Print 2 1200 numbers solutions");
}

TEST_F(DruckDialog, DonationButtonOpensTheDonationPage) {
    dlg.BitBtn1->click();
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], QUrl(Testadressen.Spendenseite));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(protokoll.empty());
}

// An owner that hands in no calls still gets a working dialog.
TEST(DruckDialogOhneAufrufe, OkAndCancelJustClose) {
    TFDrucken dlg;
    dlg.show();
    dlg.BOK->click();
    EXPECT_FALSE(dlg.isVisible());
    dlg.show();
    dlg.BDruckereinstellungen->click();
    dlg.BAbbruch->click();
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(DruckDialog, TabFollowsTheReadingOrder) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_TRUE(lesefolge::FolgtDerLesefolge(&dlg));
}

} // namespace
