// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lesefolge.h"
#include "UUeberschrift.h"
#include "Warten.h"

#include <QApplication>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class UeberschriftDialog : public ::testing::Test {
protected:
    TFUeberschrift dlg;
    QSignalSpy geaendert{&dlg, &TFUeberschrift::Geaendert};
    QSignalSpy schrift{&dlg, &TFUeberschrift::SchriftAngefordert};
};

TEST_F(UeberschriftDialog, EveryKeystrokeInEitherMemoNotifiesTheOwner) {
    dlg.Zeigen();
    EXPECT_FALSE(dlg.isModal());
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClicks(dlg.MUeberschrift, "Ab");
    EXPECT_EQ(geaendert.count(), 2);
    // The owner reads the new text when notified, before OK.
    EXPECT_EQ(dlg.UeberschriftZeilen(), QStringList{"Ab"});
    QTest::keyClicks(dlg.MArbeitsanweisung, "x");
    EXPECT_EQ(geaendert.count(), 3);
    EXPECT_EQ(dlg.ArbeitsanweisungZeilen(), QStringList{"x"});
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(UeberschriftDialog, MemoLinesAreThePageLines) {
    dlg.setUeberschriftZeilen({"Name:", "Date:", "Class:"});
    EXPECT_EQ(dlg.UeberschriftZeilen().size(), 3);
    EXPECT_EQ(dlg.UeberschriftZeilen()[1], "Date:");
    EXPECT_GE(geaendert.count(), 1); // an opened worksheet re-lays the page like typing
    dlg.MUeberschrift->clear();
    EXPECT_TRUE(dlg.UeberschriftZeilen().isEmpty()); // no heading block at all
    EXPECT_TRUE(dlg.ArbeitsanweisungZeilen().isEmpty());
    // A long line is one page line, however narrow the dialog.
    dlg.setArbeitsanweisungZeilen({QString(300, u'w')});
    dlg.show();
    EXPECT_EQ(dlg.ArbeitsanweisungZeilen().size(), 1);
}

TEST_F(UeberschriftDialog, FontButtonsAskForTheHeadingAndTextFonts) {
    dlg.BSchrift->click();
    dlg.BAaSchrift->click();
    ASSERT_EQ(schrift.count(), 2);
    EXPECT_EQ(schrift[0][0].toInt(), 3);
    EXPECT_EQ(schrift[1][0].toInt(), 5);
}

TEST_F(UeberschriftDialog, OkRelaysOnceMoreAndHidesWhileTheCloseBoxOnlyHides) {
    dlg.setUeberschriftZeilen({"Heading"});
    geaendert.clear();
    dlg.Zeigen();
    dlg.BOK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(geaendert.count(), 1);

    dlg.Zeigen();
    dlg.close();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_EQ(dlg.UeberschriftZeilen(), QStringList{"Heading"}); // texts outlive the window
}

// Typing starts in the heading; Tab goes on to the text below, the two fonts and OK, as the
// dialog reads, and Enter anywhere but in a memo is OK.
TEST_F(UeberschriftDialog, KeyboardStartsInTheHeadingAndEnterIsOk) {
    dlg.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dlg.MUeberschrift; },
                                Wartefrist));
    EXPECT_TRUE(lesefolge::FolgtDerLesefolge(
        &dlg, {"MUeberschrift", "MArbeitsanweisung", "BSchrift", "BAaSchrift", "BOK"}));
    QTest::keyClick(dlg.MUeberschrift, Qt::Key_Tab);
    QTest::keyClick(dlg.MArbeitsanweisung, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dlg.BSchrift);
    dlg.BOK->click();
    // Opened again, it starts in the heading again, not where it was left.
    dlg.Zeigen();
    EXPECT_EQ(dlg.focusWidget(), dlg.MUeberschrift);

    geaendert.clear();
    QTest::keyClicks(dlg.MUeberschrift, "Name");
    QTest::keyClick(dlg.MUeberschrift, Qt::Key_Return); // a second line, not OK
    QTest::keyClicks(dlg.MUeberschrift, "Class");
    EXPECT_EQ(dlg.UeberschriftZeilen(), (QStringList{"Name", "Class"}));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.BOK->isDefault());
    const qsizetype getippt = geaendert.count();
    dlg.BAaSchrift->setFocus();
    QTest::keyClick(dlg.BAaSchrift, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(schrift.count(), 0) << "Enter on a font button is OK, not the font";
    EXPECT_EQ(geaendert.count(), getippt + 1) << "OK re-lays the page once more";
}
} // namespace
