// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeichnenfenster.h"

#include <QWheelEvent>

#include <functional>

namespace {

using Vorschau = Zeichnenfenster;

TEST_F(Vorschau, LeftClickInAColumnGapReplacesThatProblemOnly) {
    z->PaintBox->repaint();
    const std::vector<TGSAufgabe> vorher = Aufgaben();
    const TAufgabe& p = z->Seite->Aufgabe(1, 0);
    // Right of the problem's text, within the column spacing that belongs to it.
    const double x = p.Rechts - z->Seite->Spaltenabstand / 2;
    const double y = (p.Oben + p.Unten) / 2;
    ASSERT_EQ(z->FindeAufgabe(Pixel(x, y).x(), Pixel(x, y).y()), &p);

    QTest::mouseClick(z->PaintBox, Qt::LeftButton, {}, Pixel(x, y));
    const std::vector<TGSAufgabe> nachher = Aufgaben();
    ASSERT_EQ(nachher.size(), vorher.size());
    const auto spalten = static_cast<std::size_t>(z->Seite->Spaltenzahl);
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        if (i == spalten)
            EXPECT_NE(nachher[i], vorher[i]) << "the clicked problem is new";
        else
            EXPECT_EQ(nachher[i], vorher[i]) << i;
    }
    EXPECT_FALSE(ueberschrift->isVisible());
}

TEST_F(Vorschau, ClickOnErrorReplacesNothing) {
    for (QCheckBox* cb : {einstellungen->CBPluskommtvor, einstellungen->CBMinuskommtvor,
                          einstellungen->CBMalkommtvor, einstellungen->CBGeteiltkommtvor})
        cb->setChecked(false);
    z->PaintBox->repaint();
    const TAufgabe& p = z->Seite->Aufgabe(0, 0);
    ASSERT_TRUE(p.IstFehler());
    EXPECT_FALSE(einstellungen->Memo1->toPlainText().isEmpty()) << "the message is shown";
    const auto stand = z->Seitenstand();
    const TSeite& s = *z->Seite;
    const QPoint fehler = Pixel(s.RandLinks + 0.3, s.RandOben + s.Kopfhoehe + s.Zeilenhoehe / 2);
    EXPECT_EQ(z->FindeAufgabe(fehler.x(), fehler.y()), nullptr);
    QTest::mouseClick(z->PaintBox, Qt::LeftButton, {}, fehler);
    EXPECT_EQ(z->Seitenstand(), stand);
    EXPECT_FALSE(ueberschrift->isVisible());
}

// The settings window's message memo says which heading line was wrapped and how many rows and
// columns of a preferred count lie outside the paper, after the generator's message.
TEST_F(Vorschau, TheMessageMemoSaysWhatDoesNotFitOnThePaper) {
    EXPECT_TRUE(einstellungen->Memo1->toPlainText().isEmpty());
    ueberschrift->MUeberschrift->setPlainText(
        QStringLiteral("Rechnen\nRechne jede Aufgabe im Kopf und schreibe das Ergebnis auf die "
                       "Linie"));
    TSeitenwahl w = z->Dokument().Seitenwahl();
    w.RBGenauFestlegen = true;
    w.UDZeilen = 40;
    w.UDSpalten = 9;
    z->Dokument().SeitenwahlAendern(w);
    const QStringList zeilen = einstellungen->Memo1->toPlainText().split(u'\n');
    ASSERT_EQ(zeilen.size(), 2) << einstellungen->Memo1->toPlainText().toStdString();
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Line 2 of the heading, \"Rechne jede")))
        << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("The page does not fit on the paper: ")))
        << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral(" of the 40 rows and ")));
    EXPECT_TRUE(zeilen[1].contains(QStringLiteral(" of the 9 columns lie outside it.")));
    EXPECT_EQ(z->Seite->Zeilenzahl, 40) << "the counts stay as chosen";
    EXPECT_EQ(z->Seite->Spaltenzahl, 9);
}

TEST_F(Vorschau, ClickOnTheHeadingOpensItsDialog) {
    ueberschrift->MUeberschrift->setPlainText(QStringLiteral("Practice"));
    z->PaintBox->repaint();
    const TSeite& s = *z->Seite;
    ASSERT_GT(s.KopfEnde, s.RandOben);
    const QPoint unterDemKopf = Pixel(0.2, s.KopfEnde + 0.3);
    QTest::mouseClick(z->PaintBox, Qt::LeftButton, {}, unterDemKopf);
    EXPECT_FALSE(ueberschrift->isVisible());
    // Anywhere across the width above the end of the heading, margins included.
    QTest::mouseClick(z->PaintBox, Qt::LeftButton, {}, Pixel(0.2, s.KopfEnde - 0.1));
    EXPECT_TRUE(ueberschrift->isVisible());
}

// At a small zoom the grey surround shows left, right and above the paper; only the paper
// above the end of the heading counts, margins included.
TEST_F(Vorschau, HeadingAreaIsThePaperAboveTheHeadingEndNotTheGreyAroundIt) {
    ueberschrift->MUeberschrift->setPlainText(QStringLiteral("Practice"));
    z->ZoomBox->setEditText(QStringLiteral("30"));
    z->ZoomTaste();
    z->PaintBox->repaint();
    const TSeite& s = *z->Seite;
    const double breite = z->Blatt->PapierBreite;
    const double kopf = s.KopfEnde - 0.2;
    ASSERT_LT(Pixel(breite + 0.5, 0).x(), z->PaintBox->width()) << "grey right of the paper";
    const struct {
        const char* wo;
        double x, y;
        bool kopfbereich;
    } faelle[] = {
        {"left margin", 0.05, kopf, true},
        {"right margin", breite - 0.05, kopf, true},
        {"top edge of the paper", breite / 2, 0.05, true},
        {"grey left of the paper", -0.3, kopf, false},
        {"grey right of the paper", breite + 0.3, kopf, false},
        {"grey above the paper", breite / 2, -0.3, false},
        {"margin below the heading", 0.05, s.KopfEnde + 0.1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wo);
        const QPoint p = Pixel(f.x, f.y);
        ASSERT_TRUE(z->PaintBox->rect().contains(p));
        EXPECT_EQ(z->KopfBereich(p.x(), p.y()), f.kopfbereich);
        z->PaintBoxMouseMove(p.x(), p.y());
        EXPECT_EQ(z->PaintBox->cursor().shape(),
                  f.kopfbereich ? Qt::PointingHandCursor : Qt::ArrowCursor);
        ueberschrift->hide();
        QTest::mouseClick(z->PaintBox, Qt::LeftButton, {}, p);
        EXPECT_EQ(ueberschrift->isVisible(), f.kopfbereich);
    }
}

TEST_F(Vorschau, PointingHandOverProblemsAndHeading) {
    z->PaintBox->repaint();
    const TAufgabe& p = z->Seite->Aufgabe(0, 0);
    z->PaintBoxMouseMove(Pixel(p.Links + 0.1, p.Oben + 0.1).x(), Pixel(0, p.Oben + 0.1).y());
    EXPECT_EQ(z->PaintBox->cursor().shape(), Qt::PointingHandCursor);
    z->PaintBoxMouseMove(Pixel(0.1, 0).x(), Pixel(0, z->Seite->TrennlinienEnde + 0.5).y());
    EXPECT_EQ(z->PaintBox->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Vorschau, RightClickEditsTheProblemAndRelaysTheWholePage) {
    z->PaintBox->repaint();
    TAufgabe& p = z->Seite->Aufgabe(0, 1);
    const QPoint punkt = Pixel(p.Links + 0.1, (p.Oben + p.Unten) / 2);

    modal = [this](QDialog&) { return int(QDialog::Rejected); };
    const TGSAufgabe vorher = p.Daten;
    QTest::mouseClick(z->PaintBox, Qt::RightButton, {}, punkt);
    EXPECT_EQ(p.Daten, vorher) << "Cancel writes nothing";

    modal = [this](QDialog&) {
        edit->EOp1->setText(QStringLiteral("7"));
        edit->EOp2->setText(QStringLiteral("5"));
        edit->ComboBox1->setCurrentIndex(0);
        edit->einlesen();
        edit->BUebernehmenClick();
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(z->PaintBox, Qt::RightButton, {}, punkt);
    EXPECT_EQ(p.Daten.Operand1, 7);
    EXPECT_EQ(p.Daten.Operand2, 5);
    EXPECT_EQ(p.Daten.Ergebnis, 12);
    EXPECT_EQ(edit->Aufgabe, nullptr) << "the dialog keeps no pointer into the page";
}

TEST_F(Vorschau, AnswerOfAnEditIsDroppedWhenThePageWasReplacedMeanwhile) {
    z->PaintBox->repaint();
    const TAufgabe& p = z->Seite->Aufgabe(0, 0);
    modal = [this](QDialog&) {
        z->BNeueAufgabeClick(); // e.g. a worksheet opened by a timer
        edit->EOp1->setText(QStringLiteral("7"));
        edit->EOp2->setText(QStringLiteral("5"));
        edit->einlesen();
        edit->BUebernehmenClick();
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(z->PaintBox, Qt::RightButton, {}, Pixel(p.Links + 0.1, p.Oben + 0.1));
    ASSERT_TRUE(z->Seite);
    const TGSAufgabe& neu = z->Seite->Aufgabe(0, 0).Daten;
    EXPECT_FALSE(neu.Operand1 == 7 && neu.Operand2 == 5);
}

TEST_F(Vorschau, HorizontalBarOnlyWhenNarrowerThanPaperPlusBorder) {
    const int papier = z->Blatt->XPixel(false, z->Blatt->PapierBreite + z->Blatt->SaumX);
    const int rest = z->width() - z->Blatt->BereichBreite; // window width beside the area
    struct Fall {
        int bereich;
        bool balken;
    } const faelle[] = {{papier - 1, true}, {papier + 40, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bereich);
        z->resize(f.bereich + rest, 500);
        QApplication::processEvents();
        ASSERT_EQ(z->Blatt->BereichBreite, f.bereich);
        EXPECT_EQ(z->ScrollBarHor->isVisible(), f.balken);
        const int hoehe = z->Blatt->BereichHoehe - (f.balken ? z->ScrollBarHor->height() : 0);
        EXPECT_EQ(z->PaintBox->height(), hoehe);
    }
    EXPECT_LT(z->Blatt->VersatzX, 0) << "a wide area centres the paper";
}

TEST_F(Vorschau, TypedZoomTakesEffectOnEnter) {
    ASSERT_EQ(z->ZoomBox->currentText(), QStringLiteral("100%"));
    z->ZoomBox->setEditText(QStringLiteral("150"));
    QTest::keyClick(z->ZoomBox, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(z->Blatt->Zoom, 1.5);
    EXPECT_EQ(z->ZoomBox->currentText(), QStringLiteral("150%"));

    z->ZoomBox->setEditText(QStringLiteral("5%"));
    QTest::keyClick(z->ZoomBox, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(z->Blatt->Zoom, 1.5);
    EXPECT_EQ(z->ZoomBox->currentText(), QStringLiteral("5%"));

    z->ZoomGewaehlt(6); // "Ganze Seite"
    EXPECT_LT(z->Blatt->Zoom, 1.0);
    EXPECT_EQ(z->ZoomBox->currentText(), QStringLiteral("Ganze Seite"));
}

TEST_F(Vorschau, WheelScrollsDown) {
    z->resize(800, 400);
    QApplication::processEvents();
    ASSERT_TRUE(z->ScrollBarVert->isVisible());
    const double vorher = z->Blatt->VersatzY;
    z->FormMouseWheel(-120);
    EXPECT_GT(z->Blatt->VersatzY, vorher);
    EXPECT_EQ(z->ScrollBarVert->value(), z->Blatt->BalkenVert.Position);
}

// Ctrl+plus and Ctrl+minus walk the zoom box's percentages from wherever the zoom is; Ctrl+0
// goes back to the box's first choice, 100 %.
TEST_F(Vorschau, ZoomKeysWalkTheZoomBoxsPercentages) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));
    z->EQuersumme->setFocus(); // shortcuts of the window, wherever the focus is in it
    const auto drueck = [&](QKeyCombination k) { QTest::keySequence(z.get(), QKeySequence(k)); };
    const auto plus = [&] { drueck(Qt::CTRL | Qt::Key_Plus); };
    const auto minus = [&] { drueck(Qt::CTRL | Qt::Key_Minus); };
    struct Schritt {
        std::function<void()> taste;
        const char* text;
    };
    const Schritt schritte[] = {
        {plus, "200%"},
        {plus, "400%"},
        {plus, "400%"},
        {minus, "200%"},
        {minus, "100%"},
        {minus, "75%"},
        {minus, "50%"},
        {minus, "25%"},
        {minus, "25%"},
        {[&] { drueck(Qt::CTRL | Qt::Key_0); }, "100%"},
        {[&] { drueck(Qt::CTRL | Qt::Key_Equal); }, "200%"}, // "+" without Shift
    };
    int i = 0;
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(i++);
        s.taste();
        EXPECT_EQ(z->ZoomBox->currentText(), s.text);
        EXPECT_DOUBLE_EQ(z->Blatt->Zoom, QString::fromLatin1(s.text).chopped(1).toDouble() / 100);
    }

    // From a typed zoom or a whole page, the next percentage of the list either way.
    z->ZoomBox->setEditText(QStringLiteral("150"));
    QTest::keyClick(z->ZoomBox, Qt::Key_Return);
    plus();
    EXPECT_EQ(z->ZoomBox->currentText(), "200%");
    z->ZoomBox->setEditText(QStringLiteral("150"));
    QTest::keyClick(z->ZoomBox, Qt::Key_Return);
    minus();
    EXPECT_EQ(z->ZoomBox->currentText(), "100%");
    z->ZoomGewaehlt(6); // "Ganze Seite", below 100 % in this window
    const double ganz = z->Blatt->Zoom;
    plus();
    EXPECT_GT(z->Blatt->Zoom, ganz);
    EXPECT_EQ(z->Blatt->ZoomIndex, z->Blatt->ZoomNachbar(-1) + 1);
}

TEST_F(Vorschau, CtrlWheelOverThePreviewZoomsAStepANotch) {
    const auto rad = [&](int delta, Qt::KeyboardModifiers umschalter) {
        const QPointF mitte = QPointF(z->PaintBox->rect().center());
        QWheelEvent e(mitte, z->PaintBox->mapToGlobal(mitte), {}, {0, delta}, Qt::NoButton,
                      umschalter, Qt::NoScrollPhase, false);
        QApplication::sendEvent(z->PaintBox, &e);
    };
    rad(120, Qt::ControlModifier);
    EXPECT_EQ(z->ZoomBox->currentText(), "200%");
    rad(-120, Qt::ControlModifier);
    rad(-60, Qt::ControlModifier); // half a notch, as a touchpad gives: nothing yet
    EXPECT_EQ(z->ZoomBox->currentText(), "100%");
    rad(-60, Qt::ControlModifier);
    EXPECT_EQ(z->ZoomBox->currentText(), "75%");

    // Without Ctrl the wheel scrolls and leaves the zoom.
    z->resize(800, 400);
    QApplication::processEvents();
    const double vorher = z->Blatt->VersatzY;
    rad(-120, Qt::NoModifier);
    EXPECT_EQ(z->ZoomBox->currentText(), "75%");
    EXPECT_GT(z->Blatt->VersatzY, vorher);
}

} // namespace
