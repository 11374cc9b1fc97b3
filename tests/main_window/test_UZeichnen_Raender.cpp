// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeichnenfenster.h"

#include "Steuerelemente.h"
#include "Warten.h"

#include <QFocusEvent>
#include <QToolButton>

namespace {

using Raender = Zeichnenfenster;

// Pairs a typed text with the value it must leave stored and the text the edit must show
// afterwards; the last two can differ because the display is rounded.
struct Eingabefall {
    const char* getippt;
    double gespeichert;
    const char* angezeigt;
};

TEST_F(Raender, TypedLeftMarginWithEnter) {
    // A comma works as the decimal sign and the unit may be typed or left out. "12" and "-1" are
    // out of range and leave 1.0, while 0 is still accepted. "1.25" is stored exactly but shown as
    // "1.30cm".
    const Eingabefall faelle[] = {
        {"1,5", 1.5, "1.50cm"}, {"12", 1.0, "1.00cm"},    {"-1", 1.0, "1.00cm"},
        {"0", 0.0, "0.00cm"},   {"1.25", 1.25, "1.30cm"}, {"8cm", 8.0, "8.00cm"},
    };
    for (const Eingabefall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        // Starting again from 1.0 gives the refused inputs a known value to keep; otherwise "12"
        // would meet the 1.5 stored by the row before it.
        SeitenwahlAendern(*z, [](TSeitenwahl& w) { w.RandWerte[1] = 1.0; });
        z->RandEdits[1]->setText(QString::fromLatin1(f.getippt));
        QTest::keyClick(z->RandEdits[1], Qt::Key_Return);
        EXPECT_DOUBLE_EQ(z->Seitenwahl().RandWerte[1], f.gespeichert);
        EXPECT_EQ(z->RandEdits[1]->text(), QString::fromLatin1(f.angezeigt));
        EXPECT_DOUBLE_EQ(z->Seite->RandLinks, f.gespeichert);
    }
    // A number out of range is dropped without a message, unlike text that cannot be read as a
    // length.
    EXPECT_TRUE(fehler.isEmpty());
}

// A pass writes the rounded text back into the edit, so it is not idempotent: the first stores
// 1.25 and shows "1.30cm", and the second reads that text and stores 1.3.
TEST_F(Raender, ARoundedValueIsStoredOnTheNextPass) {
    z->RandEdits[1]->setText(QStringLiteral("1.25"));
    ASSERT_TRUE(z->RandWerteEditsLesen());
    EXPECT_DOUBLE_EQ(z->Seitenwahl().RandWerte[1], 1.25);
    ASSERT_TRUE(z->RandWerteEditsLesen());
    EXPECT_DOUBLE_EQ(z->Seitenwahl().RandWerte[1], 1.3);
}

TEST_F(Raender, UnreadableTextStopsThePassAndIsNamed) {
    const double spalten = z->Seitenwahl().RandWerte[5];
    const auto seite = z->Seite.get();
    const double randVorher = seite->RandLinks;
    z->RandEdits[1]->setText(QStringLiteral("1.5"));
    z->RandEdits[3]->setText(QStringLiteral("1.2.3cm"));
    z->RandEdits[5]->setText(QStringLiteral("0.5"));
    // One key press reads the edits in index order: 1 is stored, 3 fails and ends the pass, so 5
    // keeps its old value although the key was pressed there. Key_Enter is the keypad's key;
    // Key_Return is used above.
    QTest::keyClick(z->RandEdits[5], Qt::Key_Enter);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains(QStringLiteral("\"1.2.3cm\""))) << fehler[0].toStdString();
    EXPECT_TRUE(fehler[0].contains(QStringLiteral("top margin")));
    EXPECT_DOUBLE_EQ(z->Seitenwahl().RandWerte[1], 1.5) << "edits before the bad one are stored";
    EXPECT_DOUBLE_EQ(z->Seitenwahl().RandWerte[5], spalten) << "edits after it are not read";
    // The unreadable text stays in place, so the user can correct it.
    EXPECT_EQ(z->RandEdits[3]->text(), QStringLiteral("1.2.3cm"));
    // After a failed pass the stored settings may be ahead of the page: the left margin is already
    // 1.5 in Seitenwahl, but the page still has its old one.
    EXPECT_DOUBLE_EQ(z->Seite->RandLinks, randVorher) << "the page is not laid out again";
}

TEST_F(Raender, LeavingAnyEditStoresAllNine) {
    z->ESBreite->setText(QStringLiteral("0,6"));
    z->ESpaltenabstand->setText(QStringLiteral("1.1"));
    // The event goes straight to the column spacing edit, yet the box width typed into the other
    // edit must be stored too.
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(z->ESpaltenabstand, &weg);
    EXPECT_DOUBLE_EQ(z->Seitenwahl().RandWerte[6], 0.6);
    EXPECT_DOUBLE_EQ(z->Seitenwahl().RandWerte[5], 1.1);
    EXPECT_DOUBLE_EQ(z->Seite->Kaestchenbreite, 0.6);
}

TEST_F(Raender, SwitchingToAnotherWindowIsNotLeavingTheEdit) {
    z->ESBreite->setText(QStringLiteral("0,6"));
    // The focus reason alone makes the difference here: with ActiveWindowFocusReason the typed 0,6
    // stays pending and the stored 0.5 is kept.
    QFocusEvent weg(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(z->ESBreite, &weg);
    EXPECT_DOUBLE_EQ(z->Seitenwahl().RandWerte[6], 0.5);
}

TEST_F(Raender, ArrowsStepByATenthWithinTheBounds) {
    TPfeilpaar* unten = z->RandUpDowns[4];
    SeitenwahlAendern(*z, [](TSeitenwahl& w) { w.RandWerte[4] = 0.0; });
    unten->Pfeil(false);
    EXPECT_DOUBLE_EQ(z->Seitenwahl().RandWerte[4], 0.0);
    // Eighty steps of 0.1 lead from 0.0 to the upper bound of 8.0. Tenths are not exact in binary,
    // hence the tolerance below.
    for (int i = 0; i < 80; ++i)
        unten->Pfeil(true);
    EXPECT_EQ(z->RandEdits[4]->text(), QStringLiteral("8.00cm"));
    EXPECT_NEAR(z->Seitenwahl().RandWerte[4], 8.0, 1e-9);
    // The value actually reached is kept for comparison, as it may differ from 8.0 in the last
    // bits; a further press must not change it at all.
    const double oben = z->Seitenwahl().RandWerte[4];
    unten->Pfeil(true);
    EXPECT_DOUBLE_EQ(z->Seitenwahl().RandWerte[4], oben);
    EXPECT_NEAR(z->Seite->RandUnten, 8.0, 1e-9);
}

// An edit holding text that is not a length is left by clicking an arrow of another length:
// the error box comes up before the arrow sees its press and takes the mouse release. The
// arrow steps once and does not repeat on its own.
TEST_F(Raender, OneClickStepsOnceWhateverBoxComesUpInBetween) {
    QWidget kasten; // stands in for the box, whose OK the user clicks
    kasten.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kasten));
    z->FehlerZeigen = [&](const QString& text) {
        fehler << text;
        QTest::mouseClick(kasten.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    };
    // The window must be active for setFocus to give an edit real focus, which the press on the
    // arrow then takes away.
    z->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));

    // In each row the edit with the bad text belongs to another length than the arrow; tag is the
    // arrow's index in RandWerte and hoch its direction.
    const struct {
        QWidget* tab;
        QLineEdit* falsch;
        int tag;
        bool hoch;
    } faelle[] = {
        {z->TSRaender, z->RandEdits[1], 3, true},
        {z->TSRaender, z->RandEdits[1], 4, false},
        {z->TSLayout, z->ESpaltenabstand, 8, true},
        {z->TSLayout, z->EZeilenabstand, 5, false},
    };
    std::vector<QToolButton*> gedrueckt;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag);
        // Edit and arrow must be on the visible tab, or they could take neither focus nor the
        // press.
        z->PCEigenschaften->setCurrentWidget(f.tab);
        const QString gut = f.falsch->text();
        f.falsch->setFocus();
        f.falsch->setText(QStringLiteral("cm"));
        const double vorher = z->Seitenwahl().RandWerte[f.tag];
        const auto pfeile = z->findChildren<TPfeilpaar*>();
        const auto pfeil = std::find_if(pfeile.begin(), pfeile.end(), [&](TPfeilpaar* p) {
            return p->property("Tag").toInt() == f.tag;
        });
        ASSERT_NE(pfeil, pfeile.end());
        // The first tool button of the pair steps up, the second down.
        QToolButton* knopf = (*pfeil)->findChildren<QToolButton*>()[f.hoch ? 0 : 1];
        const QPoint mitte = knopf->mapTo(z.get(), knopf->rect().center());
        const qsizetype fehlerVorher = fehler.size();

        // Sent to the window rather than to the button, so that Qt moves the focus first, as for a
        // real click. No release is sent to this window; the box gets one instead.
        QTest::mousePress(z->windowHandle(), Qt::LeftButton, {}, mitte);
        EXPECT_EQ(fehler.size(), fehlerVorher + 1) << "the box came up";
        EXPECT_FALSE(knopf->isDown()) << "the arrow does not stay pressed";
        EXPECT_NEAR(z->Seitenwahl().RandWerte[f.tag], vorher + (f.hoch ? 0.1 : -0.1), 1e-9);
        gedrueckt.push_back(knopf);
        // Restoring the readable text leaves the next row with just its own edit unreadable.
        f.falsch->setText(gut);
    }
    // Until a repeat of any of the arrows would have come.
    ZeitgeberAbwarten(gedrueckt[0]->autoRepeatDelay() + gedrueckt[0]->autoRepeatInterval());
    for (std::size_t i = 0; i < gedrueckt.size(); ++i)
        EXPECT_FALSE(gedrueckt[i]->isDown()) << i;
    // One step from the starting values: 2.0 to 2.1, 2.0 to 1.9, 0.3 to 0.4 and 0.8 to 0.7. A
    // repeat during the wait would have moved a value further, for instance to 2.2.
    EXPECT_NEAR(z->Seitenwahl().RandWerte[3], 2.1, 1e-9);
    EXPECT_NEAR(z->Seitenwahl().RandWerte[4], 1.9, 1e-9);
    EXPECT_NEAR(z->Seitenwahl().RandWerte[8], 0.4, 1e-9);
    EXPECT_NEAR(z->Seitenwahl().RandWerte[5], 0.7, 1e-9);
}

TEST_F(Raender, FontDialogCancelKeepsFontAndSize) {
    const QString familie = SeitenQFont(z->Seitenwahl().Schriften[2]).family();
    // No answer has been set for the font dialog yet, so this click counts as Cancel.
    z->BLoesungsschrift->click();
    EXPECT_EQ(SeitenQFont(z->Seitenwahl().Schriften[2]).family(), familie);
    EXPECT_EQ(z->Seitenwahl().Schriften[2].Schrift.Groesse, 8);

    QFont f(QStringLiteral("Liberation Mono"));
    f.setPointSize(11);
    // From here the dialog answers with this font, and the same button must change both the stored
    // font and the page's.
    schriftAntwort = f;
    z->BLoesungsschrift->click();
    EXPECT_EQ(z->Seitenwahl().Schriften[2].Schrift.Groesse, 11);
    EXPECT_EQ(z->Seite->GroesseLoesungen, 11);
    EXPECT_EQ(z->Seite->SchriftLoesungen.family(), QStringLiteral("Liberation Mono"));
}

} // namespace
