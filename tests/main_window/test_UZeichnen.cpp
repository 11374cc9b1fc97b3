// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lesefolge.h"
#include "Zeichnenfenster.h"

#include "Steuerelemente.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTabWidget>

namespace {

using ZeichnenFenster = Zeichnenfenster;

// The worksheet file finds every control by its name.
TEST_F(ZeichnenFenster, EveryControlIsFoundByItsName) {
    const char* const namen[] = {"PCEigenschaften",
                                 "TSLayout",
                                 "CBTrennlinien",
                                 "ESpaltenabstand",
                                 "UDSpaltenabstand",
                                 "EZeilenabstand",
                                 "UDZeilenabstand",
                                 "CBNurRechnung",
                                 "TSLayout2",
                                 "CBSchriftlich",
                                 "CBRechenkaestchen",
                                 "GBAusrichtung",
                                 "RBZentriert",
                                 "RBRechtsbuendig",
                                 "CBGespensterAufgaben",
                                 "CBX",
                                 "CBFragezeichen",
                                 "TSNummerierung",
                                 "CBNummerierung",
                                 "EAbstNummerAufgabe",
                                 "UDAbstNummerierungAufgabe",
                                 "CBVertikalNummerieren",
                                 "BNumSchrift",
                                 "BNummerierungsart",
                                 "TSRaender",
                                 "RandEdits[1]",
                                 "RandEdits[4]",
                                 "RandUpDowns[2]",
                                 "RandLabels[3]",
                                 "TSSchriften",
                                 "BAufgabenschrift",
                                 "BLoesungsschrift",
                                 "Button1",
                                 "BUeberschrift",
                                 "BArbeitsanweisungschrift",
                                 "TSRechnungsAnzahl",
                                 "RBSeiteFuellen",
                                 "RBGenauFestlegen",
                                 "EZeilen",
                                 "UDZeilen",
                                 "ESpalten",
                                 "UDSpalten",
                                 "TSKinderzeichen",
                                 "ESBreite",
                                 "UDSBreite",
                                 "ESHoehe",
                                 "UDShoehe",
                                 "TSUeberschrift",
                                 "BUeberschrifteditieren",
                                 "TSLoesungen",
                                 "CBLoesungaufPlatzhalter",
                                 "CBQuersumme",
                                 "EQuersumme",
                                 "CBLoesungen",
                                 "CBLoesungenDurcheinander",
                                 "TSHilfe",
                                 "Label15",
                                 "ZoomBox",
                                 "BHauptformular",
                                 "BNeueAufgabe",
                                 "Button2",
                                 "BDrucken",
                                 "SBOpen",
                                 "SpeedButton2",
                                 "PaintBox",
                                 "ScrollBarHor",
                                 "ScrollBarVert",
                                 "Oeffnen",
                                 "Speichern",
                                 "Drucken1",
                                 "StandardeinstellungenSpeichern1",
                                 "Schliessen",
                                 "Kopieren1",
                                 "Aufgabenartwhlen1",
                                 "Aufgabenneusuchen1",
                                 "Info"};
    for (const char* name : namen)
        EXPECT_TRUE(z->findChild<QObject*>(QString::fromLatin1(name))) << name;
}

struct Tastenfall {
    Qt::KeyboardModifiers umschalter;
    int taste;
    bool neueSeite;
};

TEST_F(ZeichnenFenster, CtrlNWithAnyOtherModifiersMakesOneNewPage) {
    const Tastenfall faelle[] = {
        {Qt::ControlModifier, Qt::Key_N, true},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_N, true},
        {Qt::ControlModifier | Qt::AltModifier, Qt::Key_N, true},
        {Qt::AltModifier, Qt::Key_N, false},
        {Qt::ShiftModifier, Qt::Key_N, false},
        {Qt::NoModifier, Qt::Key_N, false},
        {Qt::ControlModifier, Qt::Key_Control, false},
        {Qt::ControlModifier, Qt::Key_X, false},
    };
    z->EQuersumme->setFocus();
    for (const Tastenfall& f : faelle) {
        SCOPED_TRACE(QKeySequence(f.taste | f.umschalter).toString().toStdString());
        const auto vorher = z->Seitenstand();
        // The line edit ignores Ctrl+N, so the press travels on to its parents: still one page.
        QTest::keyPress(z->EQuersumme, static_cast<Qt::Key>(f.taste), f.umschalter);
        EXPECT_EQ(z->Seitenstand(), vorher + (f.neueSeite ? 1 : 0));
    }
}

TEST_F(ZeichnenFenster, ShortcutKeysStillReachTheFocusedControl) {
    z->EQuersumme->setFocus();
    z->EQuersumme->selectAll();
    QApplication::clipboard()->clear();
    QTest::keyClick(z->EQuersumme, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(z->EQuersumme, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Quersumme"));
}

TEST_F(ZeichnenFenster, FormKeyDownServesTheFiveLetters) {
    for (int taste : {Qt::Key_C, Qt::Key_N, Qt::Key_O, Qt::Key_P, Qt::Key_S})
        EXPECT_TRUE(z->FormKeyDown(taste, Qt::ControlModifier)) << taste;
    EXPECT_FALSE(z->FormKeyDown(Qt::Key_C, Qt::AltModifier));
    EXPECT_FALSE(z->FormKeyDown(Qt::Key_Q, Qt::ControlModifier));
}

// The menus show the keys that run their commands, and those keys run each command once.
TEST_F(ZeichnenFenster, MenusShowTheirShortcuts) {
    const std::pair<QAction*, QKeySequence> faelle[] = {
        {z->Oeffnen, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {z->Speichern, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {z->Drucken1, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {z->Schliessen, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {z->Kopieren1, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {z->Aufgabenneusuchen1, QKeySequence(Qt::CTRL | Qt::Key_N)},
    };
    for (const auto& [aktion, taste] : faelle)
        EXPECT_EQ(aktion->shortcut().toString(), taste.toString())
            << aktion->objectName().toStdString();

    ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));
    const auto vorher = z->Seitenstand();
    QTest::keySequence(z.get(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(z->Seitenstand(), vorher + 1) << "the shortcut and the window's own key: once";
}

TEST_F(ZeichnenFenster, CtrlQQuitsThroughTheUnsavedChangesQuestion) {
    int gefragt = 0;
    QMessageBox::StandardButton antwort = QMessageBox::Cancel;
    z->AenderungenFragen = [&](const QString&) {
        ++gefragt;
        return antwort;
    };
    int geschlossen = 0;
    QObject::connect(z.get(), &TZeichnen::Geschlossen, [&] { ++geschlossen; });
    z->CBTrennlinien->click(); // something to lose
    ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));
    QTest::keySequence(z.get(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(z->isVisible()) << "Cancel keeps the window";
    EXPECT_EQ(geschlossen, 0);

    // From the settings window as well: the program's own key, not the main window's.
    antwort = QMessageBox::Discard;
    einstellungen->ZeigenUeber(z.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(einstellungen.get()));
    QTest::keySequence(einstellungen.get(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(gefragt, 2);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_FALSE(z->isVisible());
}

TEST_F(ZeichnenFenster, NoNewPageWhileAWorksheetIsRead) {
    const auto vorher = z->Seitenstand();
    z->Dokument().Ladevorgang = true;
    QTest::keyClick(z->focusWidget() ? z->focusWidget() : z.get(), Qt::Key_N, Qt::ControlModifier);
    z->BNeueAufgabeClick();
    z->Dokument().Ladevorgang = false;
    EXPECT_EQ(z->Seitenstand(), vorher);
}

TEST_F(ZeichnenFenster, PreferredCountControlsFollowTheRadiosAndKeepTheirValues) {
    EXPECT_FALSE(z->UDZeilen->isEnabled());
    EXPECT_FALSE(z->UDSpalten->isEnabled());
    z->RBGenauFestlegen->setChecked(true);
    ASSERT_TRUE(z->UDZeilen->isEnabled());
    ASSERT_TRUE(z->UDSpalten->isEnabled());
    z->UDZeilen->stepBy(2);
    z->UDSpalten->stepBy(1);
    EXPECT_EQ(z->Seite->Zeilenzahl, 3);
    EXPECT_EQ(z->Seite->Spaltenzahl, 2);

    z->RBSeiteFuellen->setChecked(true);
    EXPECT_FALSE(z->UDZeilen->isEnabled());
    EXPECT_FALSE(z->UDSpalten->isEnabled());
    EXPECT_EQ(z->EZeilen->text(), QStringLiteral("3"));
    EXPECT_EQ(z->ESpalten->text(), QStringLiteral("2"));
    EXPECT_FALSE(z->Seite->AnzahlFest);
    EXPECT_GT(z->Seite->Zeilenzahl, 3);
}

struct Warnfall {
    bool mal, geteilt;
    int warnungen;
};

TEST_F(ZeichnenFenster, WrittenFormWarnsOnceWithMultiplicationOrDivision) {
    const Warnfall faelle[] = {
        {false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 1}};
    for (const Warnfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.mal << f.geteilt);
        z->CBSchriftlich->setChecked(false);
        einstellungen->CBPluskommtvor->setChecked(true);
        einstellungen->CBMalkommtvor->setChecked(f.mal);
        einstellungen->CBGeteiltkommtvor->setChecked(f.geteilt);
        warnungen = 0;
        z->CBSchriftlich->setChecked(true);
        EXPECT_EQ(warnungen, f.warnungen);
        EXPECT_TRUE(z->Seite->Schriftlich) << "the page is laid out again";
    }
}

TEST_F(ZeichnenFenster, UncheckingWrittenFormDisablesItsBoxesButKeepsTheirStates) {
    z->CBSchriftlich->setChecked(true);
    z->CBRechenkaestchen->setChecked(true);
    z->CBGespensterAufgaben->setChecked(true);
    EXPECT_TRUE(z->CBX->isEnabled());
    EXPECT_FALSE(z->RBZentriert->isEnabled());

    z->CBSchriftlich->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{z->CBRechenkaestchen, z->CBGespensterAufgaben,
                                                      z->CBX, z->CBFragezeichen})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(z->RBRechtsbuendig->isEnabled());
    EXPECT_TRUE(z->CBRechenkaestchen->isChecked());
    EXPECT_TRUE(z->Seite->Rechenkaestchen);
    EXPECT_TRUE(z->Seite->Gespensteraufgaben);
    EXPECT_TRUE(z->Seite->MitX);
}

TEST_F(ZeichnenFenster, ShuffleBoxShowsOnlyWithTheResultsColumn) {
    EXPECT_TRUE(z->CBLoesungenDurcheinander->isHidden());
    z->CBLoesungen->setChecked(true);
    EXPECT_FALSE(z->CBLoesungenDurcheinander->isHidden());
    z->CBLoesungenDurcheinander->setChecked(true);
    z->CBLoesungen->setChecked(false);
    EXPECT_TRUE(z->CBLoesungenDurcheinander->isHidden());
    EXPECT_TRUE(z->Seite->LoesungenDurcheinander) << "a hidden box still reaches the page";
}

// The window's controls are one page-settings value: it starts as the built-in defaults, and
// each control's change shows in its field and nowhere else.
TEST_F(ZeichnenFenster, ControlsMakeOnePageSettingsValue) {
    ASSERT_EQ(z->Seitenwahl(), TSeitenwahl{});
    struct Fall {
        const char* Name;
        std::function<void(TZeichnen&)> Bedienen;
        std::function<void(TSeitenwahl&)> Erwartet;
    };
    const Fall faelle[] = {
        {"CBTrennlinien", [](TZeichnen& f) { f.CBTrennlinien->click(); },
         [](TSeitenwahl& w) { w.CBTrennlinien = true; }},
        {"RBRechtsbuendig", [](TZeichnen& f) { f.RBRechtsbuendig->click(); },
         [](TSeitenwahl& w) { w.RBRechtsbuendig = true; }},
        {"CBX", [](TZeichnen& f) { f.CBX->setChecked(false); },
         [](TSeitenwahl& w) { w.CBX = false; }},
        {"RBGenauFestlegen and rows",
         [](TZeichnen& f) {
             f.RBGenauFestlegen->click();
             f.UDZeilen->setValue(4);
         },
         [](TSeitenwahl& w) {
             w.RBGenauFestlegen = true;
             w.UDZeilen = 4;
         }},
        {"left margin", [](TZeichnen& f) { f.RandUDCLick(1, true); },
         [](TSeitenwahl& w) { w.RandWerte[1] += 0.1; }},
        {"EQuersumme", [](TZeichnen& f) { f.EQuersumme->setText("Summe"); },
         [](TSeitenwahl& w) { w.EQuersumme = "Summe"; }},
        {"typed columns",
         [](TZeichnen& f) {
             f.ESpalten->setText(QStringLiteral("6"));
             QTest::keyClick(f.ESpalten, Qt::Key_Return);
         },
         [](TSeitenwahl& w) { w.UDSpalten = 6; }},
        {"RBZentriert", [](TZeichnen& f) { f.RBZentriert->click(); },
         [](TSeitenwahl& w) { w.RBRechtsbuendig = false; }},
        {"RBSeiteFuellen", [](TZeichnen& f) { f.RBSeiteFuellen->click(); },
         [](TSeitenwahl& w) { w.RBGenauFestlegen = false; }},
        {"CBLoesungenDurcheinander", [](TZeichnen& f) { f.CBLoesungenDurcheinander->click(); },
         [](TSeitenwahl& w) { w.CBLoesungenDurcheinander = true; }},
        {"results font colour",
         [](TZeichnen& f) {
             f.FarbeWaehlen = [](const QColor&, const QString&) { return QColor(Qt::red); };
             f.FarbeCLick(2);
         },
         [](TSeitenwahl& w) { w.Schriften[2].Schrift.Farbe = 0xFF; }},
    };
    for (const Fall& f : faelle) {
        TSeitenwahl erwartet = z->Seitenwahl();
        f.Erwartet(erwartet);
        f.Bedienen(*z);
        EXPECT_EQ(z->Seitenwahl(), erwartet) << f.Name;
    }
    ueberschrift->MUeberschrift->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(z->Seitenwahl().MUeberschrift, (std::vector<std::string>{"Zeile 1", "Zeile 2"}));
}

// The value is the only source: a control changed behind the window's back (no action ran)
// reaches neither the page nor a saved worksheet, and the next action starts from the value.
TEST_F(ZeichnenFenster, AControlChangedWithoutAnActionIsNotReadBack) {
    const TSeitenwahl vorher = z->Seitenwahl();
    const struct {
        const char* Name;
        std::function<void(TZeichnen&)> Verstellen;
    } faelle[] = {
        {"check box", [](TZeichnen& f) { f.CBQuersumme->setChecked(true); }},
        {"radio button", [](TZeichnen& f) { f.RBRechtsbuendig->setChecked(true); }},
        {"count", [](TZeichnen& f) { f.UDSpalten->setValue(7); }},
        {"caption", [](TZeichnen& f) { f.EQuersumme->setText(QStringLiteral("Summe")); }},
    };
    const auto still = [this](bool an) {
        for (QWidget* k : std::initializer_list<QWidget*>{
                 z->CBQuersumme, z->RBRechtsbuendig, z->RBZentriert, z->UDSpalten, z->EQuersumme})
            k->blockSignals(an);
    };
    for (const auto& f : faelle) {
        still(true);
        f.Verstellen(*z);
        still(false);
        z->BNeueAufgabeClick();
        EXPECT_EQ(z->Seitenwahl(), vorher) << f.Name;
        EXPECT_FALSE(z->Seite->MitQuersumme) << f.Name;
        EXPECT_FALSE(z->Seite->Rechtsbuendig) << f.Name;
        EXPECT_EQ(z->Seite->SpaltenWunsch, 1) << f.Name;
        EXPECT_EQ(z->Seite->QuersummeText, QStringLiteral("Quersumme")) << f.Name;
        z->SeitenwahlZeigen(vorher); // the controls show the value again
        EXPECT_FALSE(z->CBQuersumme->isChecked()) << f.Name;
        EXPECT_TRUE(z->RBZentriert->isChecked()) << f.Name;
    }
    // An action on one control changes its own field only.
    still(true);
    z->CBQuersumme->setChecked(true);
    still(false);
    z->CBTrennlinien->click();
    TSeitenwahl erwartet = vorher;
    erwartet.CBTrennlinien = true;
    EXPECT_EQ(z->Seitenwahl(), erwartet);
}

// A page-settings value shown in the window comes back whole.
TEST_F(ZeichnenFenster, AValueShownComesBackAsItWas) {
    TSeitenwahl w;
    w.MUeberschrift = {"Rechnen", ""};
    w.MArbeitsanweisung = {"Rechne aus."};
    for (int k = 1; k <= 5; ++k)
        w.Schriften[k].Schrift = TSchrift{"Liberation Serif", 9 + k, k % 4, 0x10 * k, 0};
    for (int i = 1; i <= 9; ++i)
        w.RandWerte[i] = 0.5 + 0.25 * i;
    w.CBTrennlinien = w.CBNurRechnung = w.CBSchriftlich = w.CBRechenkaestchen = true;
    w.RBRechtsbuendig = w.CBGespensterAufgaben = w.CBVertikalNummerieren = true;
    w.CBX = w.CBFragezeichen = false;
    w.CBNummerierung = w.CBLoesungen = w.CBLoesungenDurcheinander = true;
    w.NummerierungMitZiffern = false;
    w.ZeichenNachNummer = ")";
    w.RBGenauFestlegen = true;
    w.UDZeilen = 5;
    w.UDSpalten = 2;
    w.CBLoesungaufPlatzhalter = w.CBQuersumme = true;
    w.EQuersumme = "Summe";
    w.PlusKlammern = true;
    w.Platzhalterart = TPlatzhalterlinie::doppelt;
    z->SeitenwahlZeigen(w);
    EXPECT_EQ(z->Seitenwahl(), w);
    EXPECT_FALSE(z->RBZentriert->isEnabled()) << "enabled states follow the value";
    EXPECT_TRUE(z->EZeilen->isEnabled());
    EXPECT_TRUE(z->Seite->Gespensteraufgaben) << "and the page gets it";
    z->SeitenwahlZeigen(TSeitenwahl{});
    EXPECT_EQ(z->Seitenwahl(), TSeitenwahl{});
}

// The problems row by row; rows keep their problems when the arrangement changes.
std::vector<std::vector<TGSAufgabe>> Zeilenweise(const TSeite& seite, int spalten) {
    std::vector<std::vector<TGSAufgabe>> z;
    for (int r = 0; r < seite.Zeilenzahl; ++r) {
        z.emplace_back();
        for (int s = 0; s < spalten; ++s)
            z.back().push_back(seite.Zeilen[r]->Aufgabenliste[s]->Daten);
    }
    return z;
}

TEST_F(ZeichnenFenster, LayoutSettingsKeepTheProblemsNewSetReplacesThem) {
    const int spalten = z->Seite->Spaltenzahl;
    const auto vorher = Zeilenweise(*z->Seite, spalten);
    z->RandUDCLick(5, true);
    z->RandUDCLick(3, false);
    ASSERT_LE(vorher.size(), z->Seite->Zeilen.size());
    for (std::size_t r = 0; r < vorher.size(); ++r)
        for (int s = 0; s < spalten; ++s)
            EXPECT_EQ(z->Seite->Zeilen[r]->Aufgabenliste[s]->Daten, vorher[r][s]) << r << "/" << s;
    z->BNeueAufgabe->click();
    EXPECT_NE(Zeilenweise(*z->Seite, spalten), vorher);
}

TEST_F(ZeichnenFenster, NumberingDialogIsTakenOverHoweverItCloses) {
    modal = [this](QDialog&) {
        nummerierung->RBabc->setChecked(true);
        nummerierung->EZeichennachderNummer->setText(QStringLiteral(")"));
        return int(QDialog::Rejected); // the close box
    };
    z->BNummerierungsart->click();
    EXPECT_FALSE(z->Seitenwahl().NummerierungMitZiffern);
    EXPECT_EQ(QString::fromStdString(z->Seitenwahl().ZeichenNachNummer), QStringLiteral(")"));
    EXPECT_FALSE(z->Seite->NummerierungMitZiffern);
    EXPECT_EQ(z->Seite->ZeichenNachNummer, QStringLiteral(")"));
}

TEST_F(ZeichnenFenster, SettingsChangesRenewThePageOnlyWhileTheWindowIsShown) {
    auto vorher = z->Seitenstand();
    einstellungen->CBNullKommtVor->toggle();
    EXPECT_GT(z->Seitenstand(), vorher);

    z->hide();
    vorher = z->Seitenstand();
    einstellungen->CBNullKommtVor->toggle();
    EXPECT_EQ(z->Seitenstand(), vorher);
}

TEST_F(ZeichnenFenster, ChooseProblemTypeAndBackSwitchBetweenTheWindows) {
    z->BHauptformular->click();
    EXPECT_TRUE(einstellungen->isVisible());
    z->hide();
    einstellungen->BitBtn1->click();
    EXPECT_TRUE(z->isVisible());
    EXPECT_TRUE(z->Seite);
}

// Shown again it comes up over the main window wherever it was left; while it is shown, the
// place the teacher gave it stays.
TEST_F(ZeichnenFenster, SettingsWindowIsCentredOnTheMainWindowWhenShown) {
    const auto mittig = [this] {
        return TMainForm::MittigUeber(einstellungen->frameGeometry(), z->frameGeometry(),
                                      z->screen()->availableGeometry())
            .topLeft();
    };
    einstellungen->move(300, 250);
    z->BHauptformular->click();
    ASSERT_TRUE(einstellungen->isVisible());
    EXPECT_EQ(einstellungen->frameGeometry().topLeft(), mittig());
    EXPECT_NE(einstellungen->pos(), QPoint(300, 250));

    einstellungen->move(120, 80);
    z->Aufgabenartwhlen1->trigger();
    EXPECT_EQ(einstellungen->pos(), QPoint(120, 80));

    einstellungen->hide();
    z->Aufgabenartwhlen1->trigger();
    EXPECT_EQ(einstellungen->frameGeometry().topLeft(), mittig());
}

TEST_F(ZeichnenFenster, HeadingDialogFollowsEveryKeystrokeAndSetsItsFonts) {
    z->BUeberschrifteditieren->click();
    EXPECT_TRUE(ueberschrift->isVisible());
    QTest::keyClicks(ueberschrift->MUeberschrift, QStringLiteral("Ab"));
    EXPECT_EQ(z->Seite->Ueberschrift, QStringList{QStringLiteral("Ab")});

    QFont f(QStringLiteral("Liberation Serif"));
    f.setPointSize(30);
    schriftAntwort = f;
    ueberschrift->BAaSchrift->click();
    EXPECT_EQ(z->Seitenwahl().Schriften[5].Schrift.Groesse, 30);
    EXPECT_EQ(z->Seite->SchriftAnweisung.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(z->Seitenwahl().Schriften[3].Schrift.Groesse, 24)
        << "the other font button is the heading's";
}

// On every tab Tab goes from the tab strip through the tab's controls as they read, then along
// the command row; disabled controls are switched on for the walk, so that every one is met.
TEST_F(ZeichnenFenster, TabFollowsTheReadingOrderOnEveryTab) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));
    for (QWidget* w : z->findChildren<QWidget*>())
        w->setEnabled(true);
    for (int i = 0; i < z->PCEigenschaften->count(); ++i) {
        SCOPED_TRACE(z->PCEigenschaften->tabText(i).toStdString());
        z->PCEigenschaften->setCurrentIndex(i);
        z->PCEigenschaften->tabBar()->setFocus();
        EXPECT_TRUE(lesefolge::FolgtDerLesefolge(z.get()));
    }
}

} // namespace
