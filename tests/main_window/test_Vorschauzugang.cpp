// SPDX-License-Identifier: GPL-3.0-or-later
// The preview by keyboard and as a screen reader reads it.
#include "Sprache.h"
#include "Testaufgabe.h"
#include "Vorschauzugang.h"
#include "Warten.h"
#include "Zeichnenfenster.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTranslator>

namespace {

// Checks the words in which a problem and its answer are spoken, then works the preview without a
// mouse. The first test calls the text functions directly, once in English and once with the
// German translation installed. The others go through a fixture that gives the preview the focus,
// sends it keys and repaints after each, then compare the framed index with the page's problems.
// The last one walks the accessibility tree from the preview to the page and its entries and
// triggers an entry's action.
TEST(Vorlesetext, ReadAsATeacherSaysItInEnglishAndGerman) {
    using A = TRechenart;
    using P = TPlatzhalterPos;
    // A complete problem that also carries a message: the message alone must turn the spoken text
    // into "Error!" and leave the answer empty.
    TGSAufgabe fehler = Aufgabe(1, 1, A::Plus, P::Ergebnis);
    fehler.Meldung = "no problem found";
    // The remainder is spoken wherever the result is: 17 divided by 5 is 3 remainder 2, in the
    // answer if the result is the gap, in the problem if the 17 is. With no gap at all the answer
    // is empty.
    const struct {
        TGSAufgabe aufgabe;
        bool nurRechnung;
        const char *englisch, *deutsch, *antwortEnglisch;
    } faelle[] = {
        {Aufgabe(12, 5, A::Plus, P::Ergebnis), false, "12 plus 5 equals blank",
         "12 plus 5 gleich Lücke", "answer: 17"},
        {Aufgabe(13, 3, A::Minus, P::Operand1), false, "blank minus 3 equals 10",
         "Lücke minus 3 gleich 10", "answer: 13"},
        {Aufgabe(7, 8, A::Mal, P::Operand2), false, "7 times blank equals 56",
         "7 mal Lücke gleich 56", "answer: 8"},
        {Aufgabe(17, 5, A::Geteilt, P::Ergebnis), false, "17 divided by 5 equals blank",
         "17 geteilt durch 5 gleich Lücke", "answer: 3 remainder 2"},
        {Aufgabe(17, 5, A::Geteilt, P::Operand1), false, "blank divided by 5 equals 3 remainder 2",
         "Lücke geteilt durch 5 gleich 3 Rest 2", "answer: 17"},
        {Aufgabe(-5, 3, A::Plus, P::Ergebnis), false, "-5 plus 3 equals blank",
         "-5 plus 3 gleich Lücke", "answer: -2"},
        {Aufgabe(324, 7, A::Plus, P::Ergebnis), true, "324 plus 7", "324 plus 7", "answer: 331"},
        {Aufgabe(1005, 5, A::Minus, P::Keiner), false, "1005 minus 5 equals 1000",
         "1005 minus 5 gleich 1000", ""},
        {fehler, false, "Error!", "Fehler!", ""},
    };
    // The English round has to come before the translator is installed, since the texts are looked
    // up when the functions are called.
    for (const auto& f : faelle) {
        EXPECT_EQ(Vorlesetext(f.aufgabe, f.nurRechnung), QString::fromUtf8(f.englisch));
        EXPECT_EQ(Antworttext(f.aufgabe), QString::fromUtf8(f.antwortEnglisch)) << f.englisch;
    }
    QTranslator deutsch;
    ASSERT_TRUE(SpracheLaden(deutsch, QLocale(QLocale::German, QLocale::Germany)));
    QCoreApplication::installTranslator(&deutsch);
    for (const auto& f : faelle)
        EXPECT_EQ(Vorlesetext(f.aufgabe, f.nurRechnung), QString::fromUtf8(f.deutsch));
    // Entry 3 is 17 divided by 5, the case whose answer needs both translated words.
    EXPECT_EQ(Antworttext(faelle[3].aufgabe), QStringLiteral("Lösung: 3 Rest 2"));
    // A translator works for the whole application, so it is taken out again before other tests
    // expect English.
    QCoreApplication::removeTranslator(&deutsch);
}

// The window with the keyboard focus on its freshly drawn preview, which is where the keys of
// these tests go.
class Tastatur : public Zeichnenfenster {
protected:
    void SetUp() override {
        Zeichnenfenster::SetUp();
        // A fatal failure in the base only leaves the base's function, so without this check the
        // code below would go on with a window that may not exist.
        if (HasFatalFailure())
            return;
        z->activateWindow();
        z->PaintBox->setFocus(Qt::TabFocusReason);
        z->PaintBox->repaint(); // the problems' places are those of the last drawing
        ASSERT_TRUE(z->PaintBox->hasFocus());
    }

    TVorschau& v() const { return *z->PaintBox; }
    const TVorschauAufgabe& Gerahmt() const { return v().Gezeigt().Aufgaben.at(v().Fokus()); }
    // Repaints after the key, so that a following check or key works with the places as they are
    // now drawn.
    void Taste(int taste) {
        QTest::keyClick(z->PaintBox, static_cast<Qt::Key>(taste));
        z->PaintBox->repaint();
    }
    // The page drawn by the one paint routine, as printing and the clipboard draw it.
    QImage Seitenbild() {
        QImage bild(z->PaintBox->size(), QImage::Format_RGB32);
        QPainter p(&bild);
        z->PaintBoxPaint(p);
        return bild;
    }
};

TEST_F(Tastatur, ArrowKeysMoveTheFrameFromProblemToProblem) {
    const auto& a = v().Gezeigt().Aufgaben;
    const int spalten = z->Seite->Spaltenzahl;
    // With a single row or column, the steps sideways and down would not lead where the table
    // says.
    ASSERT_GE(spalten, 2);
    ASSERT_GE(z->Seite->Zeilenzahl, 2);
    EXPECT_EQ(v().Fokus(), 0) << "the focus starts on the first problem";
    // With 3 columns the frame goes 0, 1, 4, 3 and then 2, as left from the start of a row leads
    // to the end of the row above. At the first and last problem further keys change nothing. -1
    // stands for a step where only the row is checked.
    const struct {
        int taste, danach;
    } schritte[] = {{Qt::Key_Right, 1},
                    {Qt::Key_Down, spalten + 1},
                    {Qt::Key_Left, spalten},
                    {Qt::Key_Left, spalten - 1},
                    {Qt::Key_Up, -1},
                    {Qt::Key_Home, 0},
                    {Qt::Key_Left, 0},
                    {Qt::Key_Up, 0},
                    {Qt::Key_End, int(a.size()) - 1},
                    {Qt::Key_Right, int(a.size()) - 1}};
    for (const auto& s : schritte) {
        Taste(s.taste);
        if (s.danach >= 0)
            EXPECT_EQ(v().Fokus(), s.danach) << "key " << s.taste;
        else // up from the last of row 1 lands in row 0 below it
            EXPECT_EQ(a[v().Fokus()].Zeile, 0);
    }
}

TEST_F(Tastatur, SpaceReplacesTheFramedProblemOnlyAndEnterEditsIt) {
    // Moves off the first problem, so that a key acting on a fixed problem instead of the framed
    // one would be noticed.
    Taste(Qt::Key_Right);
    const int i = v().Fokus();
    const std::vector<TGSAufgabe> vorher = Aufgaben();
    Taste(Qt::Key_Space);
    const std::vector<TGSAufgabe> nachher = Aufgaben();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::size_t k = 0; k < vorher.size(); ++k)
        if (static_cast<int>(k) == i)
            EXPECT_NE(nachher[k], vorher[k]) << "the framed problem is new";
        else
            EXPECT_EQ(nachher[k], vorher[k]) << k;
    EXPECT_EQ(v().Fokus(), i) << "the frame stays on the new problem";

    for (int taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Menu}) {
        std::optional<TGSAufgabe> bearbeitet;
        // The problem is copied while the dialog is open, because its pointer into the page is
        // only good for that time. Rejecting leaves the problem as it is for the next key.
        modal = [&](QDialog& d) {
            if (&d == edit && edit->Aufgabe)
                bearbeitet = *edit->Aufgabe;
            return int(QDialog::Rejected);
        };
        Taste(taste);
        // Stays empty if no edit dialog with a problem came up, and reading it below would then
        // not be allowed.
        ASSERT_TRUE(bearbeitet) << "key " << taste << " opens the edit dialog";
        EXPECT_EQ(*bearbeitet, Aufgaben()[i]) << "on the framed problem";
    }
}

// The arrow keys move within the page, Tab does not: it hands the focus on, so a keyboard user can
// get out of the preview.
TEST_F(Tastatur, TabLeavesThePreview) {
    QTest::keyClick(z->PaintBox, Qt::Key_Tab);
    EXPECT_FALSE(z->PaintBox->hasFocus());
}

TEST_F(Tastatur, TheFrameIsOnTheScreenOnlyAndScrolledIntoView) {
    // Calls the paint routine itself, whereas grab draws the whole widget; what the two show
    // differently with the focus is the frame.
    const QImage mitFokus = Seitenbild();
    const QImage bildschirm = z->PaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    z->PaintBox->clearFocus();
    z->PaintBox->repaint();
    EXPECT_EQ(Seitenbild(), mitFokus) << "the page drawing does not change with the focus";
    EXPECT_NE(z->PaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32), bildschirm)
        << "the screen shows the frame while the preview has the focus";

    // At 400 % the last problem lies far below the window until the frame goes there.
    z->PaintBox->setFocus(Qt::TabFocusReason);
    z->ZoomBox->setEditText(QStringLiteral("400"));
    z->ZoomTaste();
    z->PaintBox->repaint();
    Taste(Qt::Key_End);
    // The whole rectangle of the problem must be in view, not just a part of it.
    EXPECT_TRUE(z->PaintBox->rect().contains(v().Bildrechteck(v().Fokus())))
        << "the view scrolled to the framed problem";
}

// A screen reader reads the page's parts and finds the framed problem as the focused one.
// (Without a screen reader on the bus Qt sends no events; the AT-SPI test sees those.)
TEST_F(Tastatur, AScreenReaderReadsThePageAndFollowsTheFrame) {
    ueberschrift->MUeberschrift->setPlainText(QStringLiteral("Practice"));
    z->PaintBox->repaint();

    QAccessibleInterface* vorschau = QAccessible::queryAccessibleInterface(z->PaintBox);
    // The preview has the page as its one child; the page has the heading as child 0 and the
    // problems after it, so problem k is child k + 1.
    ASSERT_EQ(vorschau->childCount(), 1);
    QAccessibleInterface* seite = vorschau->child(0);
    EXPECT_EQ(seite->role(), QAccessible::Document);
    ASSERT_EQ(seite->childCount(), 1 + static_cast<int>(Aufgaben().size()));
    EXPECT_EQ(seite->child(0)->role(), QAccessible::Heading);
    EXPECT_EQ(seite->child(0)->text(QAccessible::Name), QStringLiteral("Practice"));
    QAccessibleInterface* erste = seite->child(1);
    EXPECT_EQ(erste->role(), QAccessible::ListItem);
    EXPECT_EQ(erste->text(QAccessible::Name), Vorlesetext(z->Seite->Aufgabe(0, 0).Daten, false));
    EXPECT_EQ(seite->indexOfChild(erste), 1);
    EXPECT_EQ(erste->parent(), seite);

    Taste(Qt::Key_Right);
    // One step right frames problem 1, which is child 2 behind the heading.
    EXPECT_EQ(vorschau->focusChild(), seite->child(2));
    EXPECT_TRUE(seite->child(2)->state().focused);
    EXPECT_FALSE(erste->state().focused);
    EXPECT_EQ(seite->child(2)->text(QAccessible::Name),
              Vorlesetext(z->Seite->Aufgabe(0, 1).Daten, false));

    // With numbering a problem is read with its number, as the page prints it.
    z->CBNummerierung->setChecked(true);
    z->PaintBox->repaint();
    // The page's entry is fetched again after the change instead of relying on the one from
    // before.
    seite = vorschau->child(0);
    // Printed numbers start at 1, so the problem in column 1 of the first row has number 2.
    EXPECT_EQ(seite->child(2)->text(QAccessible::Name),
              z->Seite->Nummernbeschriftung(2) + QLatin1Char(' ') +
                  Vorlesetext(z->Seite->Aufgabe(0, 1).Daten, false));

    // Its actions replace and edit the problem as the clicks do, once the call is done.
    const std::vector<TGSAufgabe> alt = Aufgaben();
    seite->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Aufgaben(), alt) << "nothing happens inside the reader's call";
    // Lets the action that was put off run; only after that is problem 1 new and its neighbour
    // unchanged.
    ZeitgeberAbwarten(0);
    EXPECT_NE(Aufgaben()[1], alt[1]);
    EXPECT_EQ(Aufgaben()[0], alt[0]);
}

} // namespace
