// SPDX-License-Identifier: GPL-3.0-or-later
#include "UUeberschrift.h"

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

} // namespace
