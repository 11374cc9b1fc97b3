// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lesefolge.h"
#include "UNummerierung.h"
#include "USeite.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NummerierungDialog : public ::testing::Test {
protected:
    TFNummerierung dlg{&NummerText}; // the labels the page prints
};

TEST_F(NummerierungDialog, PreviewShowsThePresetNumbering) {
    struct Fall {
        bool mitZiffern;
        const char* zeichen;
        const char* vorschau;
    };
    const Fall faelle[] = {
        {true, ".", "1.   2.   3.   "},
        {false, ")", "a)   b)   c)   "},
        {true, "", "1   2   3   "},
        {false, " -", "a -   b -   c -   "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorschau);
        dlg.Vorbelegen(f.mitZiffern, QString::fromUtf8(f.zeichen));
        dlg.show();
        EXPECT_EQ(dlg.RB123->isChecked(), f.mitZiffern);
        EXPECT_EQ(dlg.RBabc->isChecked(), !f.mitZiffern);
        EXPECT_EQ(dlg.LVorschau1->text(), QString::fromUtf8(f.vorschau));
        dlg.hide();
    }
}

TEST_F(NummerierungDialog, PreviewFollowsEveryChangeAtOnce) {
    dlg.Vorbelegen(true, ".");
    dlg.show();
    dlg.RBabc->click();
    EXPECT_EQ(dlg.LVorschau1->text(), "a.   b.   c.   ");
    dlg.EZeichennachderNummer->selectAll();
    QTest::keyClicks(dlg.EZeichennachderNummer, ")");
    EXPECT_EQ(dlg.LVorschau1->text(), "a)   b)   c)   ");
    dlg.EZeichennachderNummer->clear();
    EXPECT_EQ(dlg.LVorschau1->text(), "a   b   c   ");
    dlg.RB123->click();
    EXPECT_EQ(dlg.LVorschau1->text(), "1   2   3   ");
}

TEST_F(NummerierungDialog, TheTextAfterTheNumberTakesNoMoreThanALabelShows) {
    const int h = static_cast<int>(HoechsteZeichenNachNummer);
    const auto vorschau = [](const QString& zeichen) {
        return "1" + zeichen + "   2" + zeichen + "   3" + zeichen + "   ";
    };
    dlg.Vorbelegen(true, ".");
    dlg.show();
    EXPECT_TRUE(dlg.LZuLang->isHidden());
    QTest::keyClicks(dlg.EZeichennachderNummer, QString(h + 5, u'x'));
    const QString voll = "." + QString(h - 1, u'x');
    EXPECT_EQ(dlg.ZeichenNachNummer(), voll) << "typing stops at the limit";
    EXPECT_FALSE(dlg.LZuLang->isHidden()) << "and the dialog says so";
    EXPECT_EQ(dlg.LVorschau1->text(), vorschau(voll));
    dlg.EZeichennachderNummer->setCursorPosition(1);
    dlg.EZeichennachderNummer->insert(QStringLiteral("pasted")); // as a paste inserts
    EXPECT_EQ(dlg.ZeichenNachNummer(), voll);
    QTest::keyClick(dlg.EZeichennachderNummer, Qt::Key_Backspace);
    EXPECT_TRUE(dlg.LZuLang->isHidden());
    dlg.hide();

    // A longer text from a worksheet stays whole; the preview shows what the page prints.
    const QString gelesen = QString(3 * h, u'y');
    dlg.Vorbelegen(true, gelesen);
    dlg.show();
    EXPECT_EQ(dlg.ZeichenNachNummer(), gelesen);
    EXPECT_FALSE(dlg.LZuLang->isHidden());
    EXPECT_EQ(dlg.LVorschau1->text(), vorschau(QString(h, u'y')));
    dlg.close();
    EXPECT_EQ(dlg.ZeichenNachNummer(), gelesen);
}

// There is no Cancel: OK, the close box and Escape all leave the choice for the caller.
TEST_F(NummerierungDialog, EveryWayOfClosingKeepsTheChoice) {
    const std::function<void(TFNummerierung&)> schliessen[] = {
        [](TFNummerierung& d) { d.BOK->click(); },
        [](TFNummerierung& d) { d.close(); },
        [](TFNummerierung& d) { QTest::keyClick(&d, Qt::Key_Escape); },
    };
    for (const auto& zu : schliessen) {
        dlg.Vorbelegen(true, ".");
        dlg.show();
        dlg.RBabc->click();
        dlg.EZeichennachderNummer->setText(" -");
        zu(dlg);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_FALSE(dlg.MitZiffern());
        EXPECT_EQ(dlg.ZeichenNachNummer(), " -");
    }
}

TEST_F(NummerierungDialog, Captions) {
    EXPECT_EQ(dlg.windowTitle(), "Numbering");
    EXPECT_TRUE(dlg.isModal());
    EXPECT_EQ(dlg.RB123->text(), "1, 2, 3, ...");
    EXPECT_EQ(dlg.RBabc->text(), "a, b, c, ...,z, a2, b2, ...");
}

TEST_F(NummerierungDialog, TabFollowsTheReadingOrder) {
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_TRUE(lesefolge::FolgtDerLesefolge(&dlg));
}

} // namespace
