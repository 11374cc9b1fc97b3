// SPDX-License-Identifier: GPL-3.0-or-later
#include "Einstellungsbild.h"
#include "Zeichnenfenster.h"

#include "Arbeitsblattdatei.h"
#include "Dateizugriff.h"
#include "LadenSpeichern.h"
#include "UVorlagen.h"
#include "Version.h"
#include "Vorlagen.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Gives the bytes of a file, or the text "<missing>" when DateiLesen returns no value. Tests
// compare with that text to learn whether a file was written, so a missing file is an ordinary
// result here and does not end the test.
std::string Lesen(const QString& datei) {
    return DateiLesen(QFile::encodeName(datei).toStdString()).value_or("<missing>");
}

// Returns void because ASSERT_EQ leaves its function with a plain return. A failed write therefore
// ends only this helper: the failure is recorded, and the calling test goes on with its next line.
void Schreiben(const QString& datei, const std::string& bytes) {
    ASSERT_EQ(DateiSicherSchreiben(QFile::encodeName(datei).toStdString(), bytes).Englisch(), "");
}

// The main window with its dialogs, a temporary folder for worksheets, and the file dialogs
// and the information box replaced by recorders.
class Arbeitsblatt : public Zeichnenfenster {
protected:
    // Created with the fixture and deleted with it, so each test starts with an empty folder. It
    // also outlives Neustart, which replaces the windows only; a file saved before the restart can
    // be opened after it.
    QTemporaryDir ordner;
    QString speichernAntwort; // what the save dialog answers; empty: Cancel
    QString oeffnenAntwort;
    // The names the window proposed, one entry per dialog shown, in order. The entry is made
    // before the answer is given, so a cancelled dialog counts too.
    QStringList speichernVorschlaege, oeffnenVorschlaege;
    QStringList hinweise;

    // The base class comes first because Ersetzen writes into z, which has to exist by then.
    void SetUp() override {
        Zeichnenfenster::SetUp();
        Ersetzen();
    }

    // Puts the recorders into the window object that z points to at the moment, so it has to run
    // again whenever z is replaced, as Neustart does. The lambdas read the answers when the dialog
    // is asked for, not when they are installed; a test can change speichernAntwort or
    // oeffnenAntwort between two clicks.
    void Ersetzen() {
        z->SpeichernDialogZeigen = [this](const QString& v) {
            speichernVorschlaege << v;
            return speichernAntwort;
        };
        z->OeffnenDialogZeigen = [this](const QString& v) {
            oeffnenVorschlaege << v;
            return oeffnenAntwort;
        };
        // Title and text are kept as one entry with "|" between them, which lets a test check both
        // with one comparison.
        z->HinweisZeigen = [this](const QString& titel, const QString& text) {
            hinweise << titel + "|" + text;
        };
    }

    // The program as after a restart: new windows with their built-in defaults and another
    // random sequence, so that no problem comes back by chance.
    void Neustart() {
        // The calls name Zeichnenfenster so that a derived fixture's own SetUp and TearDown do not
        // run again here. What those set up on the window, such as the question hook of Dokument,
        // is not put back: Ersetzen restores just the three hooks it knows.
        Zeichnenfenster::TearDown();
        Zeichnenfenster::SetUp();
        Ersetzen();
        // The start value has to be set before the click, since the click draws the new problems
        // from the random sequence.
        ZufallFesterStartwert(777);
        z->BNeueAufgabeClick();
    }

    // Only builds the path inside the temporary folder. Neither the file nor a folder within the
    // name is created.
    QString Datei(const QString& name) const { return ordner.filePath(name); }

    // The current worksheet as a record, changed by aendern and written as bytes.
    std::string Abgewandelt(const std::function<void(TArbeitsblattDatei&)>& aendern) {
        // The record comes from a real save and re-read, so it matches the windows as they stand
        // at the call, and a test has to set up the windows first. Each call overwrites gut.zkb.
        // Because the change is made to the record and not in the windows, it can hold values the
        // windows would not offer, such as an operator code of 7.
        const QString gut = Datei("gut.zkb");
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function
        // returning a string does not allow.
        EXPECT_TRUE(z->SaveFile(gut));
        TLeseErgebnis r = parse(Lesen(gut));
        EXPECT_TRUE(r.Datei.has_value());
        aendern(*r.Datei);
        return serialize(*r.Datei);
    }

    // Many settings of all three windows away from their defaults.
    void VielesAendern() {
        TMainForm& f = *einstellungen;
        f.CBMalkommtvor->setChecked(true);
        f.CBGeteiltkommtvor->setChecked(false);
        f.RBZRbis100->setChecked(true);
        f.RBImmerZU->setChecked(true);
        f.RBOhneHU->setChecked(true);
        f.CBNullKommtVor->setChecked(true);
        f.CBMalReihe[13]->setChecked(true);
        f.CBMalReihe[2]->setChecked(false);
        f.CBGeteiltReihe[4]->setChecked(true);
        // Set to the opposite of its present state, so the box differs from its default whichever
        // default it has. The place value box below is treated the same way.
        f.CBOperandenkombination[3][2]->setChecked(!f.CBOperandenkombination[3][2]->isChecked());
        f.CBNurFolgendeOperanden->setChecked(true);
        f.CBStellenwert[1][1][2]->setChecked(!f.CBStellenwert[1][1][2]->isChecked());
        f.RBEplusZE->setChecked(true);
        f.RGPlatzhalterart->SetzeItemIndex(1);
        f.CBQuadrataufgaben->setChecked(true);
        f.EQuadrataufgabenBis->setText("15");
        // setText does not make the field lose the focus, so the handler for leaving it is called
        // by hand. The same holds for the minimum value below.
        f.EQuadrataufgabenBisExit();
        f.CBMinimalWert->setChecked(true);
        f.EMinimalwert->setText("7");
        f.EMinimalwertExit();
        f.CBKeine10HochN->setChecked(true);
        f.CBErgZehner->setChecked(true);
        f.RBFaktorenInnerhalbVonIntervallen->setChecked(true);
        f.UDIntFaktor1Von->stepBy(2);
        f.UdIntFaktor2Bis->stepBy(-3);
        f.UDStellenIntervall[2]->Pfeil(true);
        f.UDStellenIntervall[14]->Pfeil(true);
        f.EMinErgDivision->setText("3");
        f.RBPlusMinusmitNegative->setChecked(true);
        f.CBPositiveZahlenKlammernPM->setChecked(true);
        f.CBPlatzhalterOp2->setChecked(true);
        f.CBPlatzhaleraddsub->setChecked(true);
        f.RBRestJa->setChecked(true);

        // Brackets, a colon, underscores, a backslash and a letter outside ASCII: the heading has
        // to come back from the file with all of them unchanged.
        ueberschrift->setUeberschriftZeilen({"Week 3 [revision]", "Name: ____ \\ Übung"});
        ueberschrift->setArbeitsanweisungZeilen({"Solve all problems."});

        z->CBTrennlinien->setChecked(true);
        z->CBNummerierung->setChecked(true);
        z->CBVertikalNummerieren->setChecked(true);
        z->CBQuersumme->setChecked(true);
        z->CBLoesungen->setChecked(true);
        z->CBLoesungenDurcheinander->setChecked(true);
        z->CBNurRechnung->setChecked(true);
        z->RBRechtsbuendig->setChecked(true);
        z->CBSchriftlich->setChecked(true); // with multiplication on: one warning
        z->CBRechenkaestchen->setChecked(true);
        z->CBGespensterAufgaben->setChecked(true);
        z->CBX->setChecked(false);
        z->RBGenauFestlegen->setChecked(true);
        z->UDZeilen->setValue(4);
        z->UDSpalten->setValue(3);
        z->UDZeilenClick();
        // The round trip test looks for this step by its text: after opening, RandEdits[1] has to
        // read "1.10cm".
        z->RandUDCLick(1, true);
        z->RandUDCLick(8, false);
        z->RandUDCLick(6, true);
        SeitenwahlAendern(*z, [](TSeitenwahl& w) {
            w.NummerierungMitZiffern = false;
            w.ZeichenNachNummer = ")";
        });
        QFont serif("Liberation Serif", 20);
        serif.setBold(true);
        serif.setItalic(true);
        // The font a click is to receive has to be in schriftAntwort before that click. Two
        // different fonts go to two different entries, so a mix-up between entries would show. The
        // reset at the end keeps the last font from answering a later click.
        schriftAntwort = serif;
        z->SchriftCLick(3);
        QFont mono("Liberation Mono", 11);
        mono.setUnderline(true);
        schriftAntwort = mono;
        z->SchriftCLick(2);
        schriftAntwort.reset();
    }
};

// Takes a picture of all settings and the problems, saves, restarts, opens the file and compares.
// The restart gives windows that know nothing of the earlier state, so whatever matches afterwards
// has come out of the file.
TEST_F(Arbeitsblatt, RoundTripThroughFreshWindowsRestoresEverySettingAndTheProblems) {
    VielesAendern();
    const auto vorher = Einstellungsbild(*z);
    const auto aufgaben = Aufgaben();
    ASSERT_TRUE(z->SaveFile(Datei("voll.zkb")));

    Neustart();
    // Both checks guard the test itself. If the restarted windows already had the old settings or
    // problems, the comparisons after opening would succeed without the file having done anything.
    ASSERT_NE(Unterschiede(vorher, Einstellungsbild(*z)), "");
    ASSERT_NE(Aufgaben(), aufgaben);
    // Counted after the restart because VielesAendern can raise the warning as well. What is
    // measured is the one warning that opening adds.
    const int warnungenVorher = warnungen;
    ASSERT_TRUE(z->OpenFile(Datei("voll.zkb")));

    EXPECT_EQ(Unterschiede(vorher, Einstellungsbild(*z)).toStdString(), "");
    EXPECT_EQ(Aufgaben(), aufgaben);
    EXPECT_EQ(warnungen, warnungenVorher + 1) << "written form met multiplication on opening";
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    EXPECT_EQ(z->Dokument().Dateiversion, 11);
    EXPECT_EQ(z->Dezimaltrenner, QChar('.'));
    EXPECT_EQ(z->RandEdits[1]->text(), "1.10cm");
    EXPECT_FALSE(z->Dokument().Ladevorgang);

    // Saving right away writes the same settings and the rows the page shows again.
    ASSERT_TRUE(z->SaveFile(Datei("wieder.zkb")));
    // The two files are compared as records, part by part, and not as bytes: settings, texts and
    // main window have to be equal in full, the page only in the rows shown.
    const TLeseErgebnis zuerst = parse(Lesen(Datei("voll.zkb")));
    const TLeseErgebnis wieder = parse(Lesen(Datei("wieder.zkb")));
    ASSERT_TRUE(zuerst.Datei && wieder.Datei);
    EXPECT_EQ(wieder.Datei->Einstellungen, zuerst.Datei->Einstellungen);
    EXPECT_EQ(wieder.Datei->Texte, zuerst.Datei->Texte);
    EXPECT_EQ(wieder.Datei->Hauptfenster, zuerst.Datei->Hauptfenster);
    // The page keeps its rows, so the rows read come first and the page's own follow.
    const auto& zeilen = zuerst.Datei->Seite.Zeilen;
    const auto& nochmal = wieder.Datei->Seite.Zeilen;
    // The size checks have to stop the test here, because std::equal below reads four rows from
    // both lists without looking at their ends. Four is the number of rows VielesAendern sets.
    ASSERT_GE(zeilen.size(), 4u);
    ASSERT_GE(nochmal.size(), 4u);
    EXPECT_TRUE(std::equal(zeilen.begin(), zeilen.begin() + 4, nochmal.begin()));
}

// The page shows 3 x 4 = 12 problems, but each row in the file has one more than is shown. The
// test pins down both sides: five problems per stored row, and the same twelve on the page after a
// restart and reopening.
TEST_F(Arbeitsblatt, ThreeRowsByFourColumnsAreWrittenAsThreeRowsOfFiveAndReopenAlike) {
    NurPlusMinus();
    z->RBGenauFestlegen->setChecked(true);
    z->UDZeilen->setValue(3);
    z->UDSpalten->setValue(4);
    z->BNeueAufgabeClick();
    const auto gezeigt = Aufgaben();
    ASSERT_EQ(gezeigt.size(), 12u);
    ASSERT_TRUE(z->SaveFile(Datei("dreimalvier.zkb")));

    const TLeseErgebnis r = parse(Lesen(Datei("dreimalvier.zkb")));
    ASSERT_TRUE(r.Datei);
    ASSERT_EQ(r.Datei->Seite.Zeilen.size(), 3u);
    // Aufgaben() lists the shown problems row by row, so position s of a row is found at zeile * 4
    // + s; row 2, position 1 is entry 9. The fifth stored problem has no partner in that list and
    // is left out of the comparison.
    for (std::size_t zeile = 0; zeile < 3; ++zeile) {
        ASSERT_EQ(r.Datei->Seite.Zeilen[zeile].size(), 5u) << "the fifth is measured, not shown";
        for (std::size_t s = 0; s < 4; ++s)
            EXPECT_EQ(r.Datei->Seite.Zeilen[zeile][s], gezeigt[zeile * 4 + s]);
    }

    Neustart();
    ASSERT_TRUE(z->OpenFile(Datei("dreimalvier.zkb")));
    EXPECT_EQ(Aufgaben(), gezeigt);
}

// A worksheet in the layout of an older version: rank 0 ("Ziffernkorb 2.0") or rank 10
// ("Ziffernkorb 3.0"), with the groups that rank holds. Multiplication in written form, the
// heading "Old", and one row holding 12 + 5 = 17 and 7 - 3 = 4 with the result as the blank.
std::string AlteDatei(int rang) {
    // The values are written one after another without names, so a reader can tell them apart only
    // by order and number. Each group therefore has to stay in its place and keep its count. The
    // rank conditions add up: rank 10 passes all of them, rank 0 none, which leaves the basic
    // groups. The title is chosen by zero or not zero and so fits just the two ranks named above.
    TLoadSave ls;
    ls.WriteString(rang == 0 ? "Ziffernkorb 2.0" : "Ziffernkorb 3.0");
    ls.NewLine();
    // Writes n flags and sets those whose position, counted from 0, is in the list. For example
    // bools({4}, 20) writes twenty flags with only the fifth one true, and bools({}, 2) writes two
    // false ones.
    const auto bools = [&](std::initializer_list<int> an, int n) {
        for (int i = 0; i < n; ++i)
            ls.WriteBool(std::find(an.begin(), an.end(), i) != an.end());
    };
    bools({0, 1, 2, 18, 19, 21}, 28);              // B1: plus, minus, times and mirrors
    bools({2, 9, 11, 14, 17, 19, 21, 24, 27}, 30); // B2: 100, with carry, written form ...
    for (int i = 0; i < 4; ++i)                    // B3
        for (int v : {2, 3, 0, 1})
            ls.WriteInt(v);
    bools({1, 2, 3}, 20); // B4
    ls.NewLine();
    bools({4}, 20); // B5
    ls.NewLine();
    for (int i = 1; i <= 7; ++i) { // B6
        bools({0}, i);
        ls.NewLine();
    }
    ls.WriteString("100"); // B7
    ls.WriteString("2");
    ls.NewLine();
    ls.NewLine();
    if (rang >= 1) {
        ls.WriteBool(true); // B8
        ls.NewLine();
        for (int i = 0; i < 4; ++i) { // B9
            bools({0}, 7);
            ls.NewLine();
        }
    }
    if (rang >= 2)
        bools({2}, 3); // B10: both orders
    if (rang >= 3)
        ls.WriteBool(true); // B11
    // The values from here to B15 differ from what the windows start with, so that the rank 10
    // test can recognise them: item 1 for the placeholder look, then 12 as the limit of the square
    // problems and 4 as the minimum value.
    if (rang >= 5)
        ls.WriteInt(1); // B12
    if (rang >= 6) {
        ls.WriteBool(true); // B13
        ls.WriteInt(12);
    }
    if (rang >= 7) {
        ls.WriteBool(true); // B14
        ls.WriteInt(4);
        ls.WriteBool(true);
    }
    if (rang >= 8)
        bools({0, 1}, 2); // B15
    // A text block is its number of lines followed by the lines. The 1 announces the single line
    // "Old"; the 0 further down announces a second block without lines.
    ls.WriteInt(1);       // C: heading "Old", nothing below it
    ls.NewLine();
    ls.WriteString("Old");
    ls.NewLine();
    ls.WriteInt(0);
    ls.NewLine();
    ls.NewLine();
    ls.NewLine();
    ls.NewLine();
    for (int k = 1; k <= 5; ++k) // D1
        ls.WriteFont({"Arial", 14, 0, 0, 1});
    for (double v : {1.0, 1.0, 2.0, 2.0, 0.8, 0.5, 0.7, 0.3, 0.4}) // D2
        ls.WriteReal(v);
    bools({}, 2);   // D3
    ls.WriteInt(3); // D4
    ls.WriteInt(4);
    bools({0}, 3); // D5
    ls.WriteString(".");
    bools({}, 3); // D7
    if (rang >= 4)
        ls.WriteBool(false); // D8
    if (rang >= 7)
        bools({}, 2); // D9
    if (rang >= 9)
        bools({}, 2); // D10
    if (rang >= 10)
        bools({}, 3); // D11
    ls.NewLine();
    ls.NewLine();
    // The number of rows, then the number of problems in the row. Both have to agree with what
    // follows, as the end of the page is not marked in any other way.
    ls.WriteInt(1); // E: one row of two problems
    ls.WriteInt(2);
    ls.NewLine();
    // The first four numbers are first operand, operator code, second operand and result: 12, 0,
    // 5, 17 is 12 + 5 = 17. The sixth, 3, puts the blank at the result. In the second problem the
    // operator code 1 stands for minus: 7, 1, 3, 4 is 7 - 3 = 4.
    for (int v : {12, 0, 5, 17, 0, 3, 8})
        ls.WriteInt(v);
    // Rank 10 adds the digit map to each problem. The rank 10 test finds these two numbers again
    // as Ziffernwahl[1] and Ziffernwahl[2] of the first problem; the second problem has only one
    // such number.
    if (rang >= 10)
        for (int v : {2, 2})
            ls.WriteInt(v);
    ls.NewLine();
    for (int v : {7, 1, 3, 4, 0, 3, 4})
        ls.WriteInt(v);
    if (rang >= 10)
        ls.WriteInt(2);
    ls.NewLine();
    ls.NewLine();
    return ls.Text();
}

// Groups missing from an old file fall into two kinds: some go back to fixed values, others keep
// what the windows show. The test moves settings of both kinds away from their defaults, opens the
// file and checks which ones moved back.
TEST_F(Arbeitsblatt, RankZeroFileResetsOrKeepsTheGroupsItLacks) {
    TMainForm& f = *einstellungen;
    // Away from what a rank-0 file leaves behind.
    f.CBNurFolgendeOperanden->setChecked(true);
    f.RGPlatzhalterart->SetzeItemIndex(1);
    f.CBQuadrataufgaben->setChecked(true);
    f.EQuadrataufgabenBis->setText("15");
    f.EQuadrataufgabenBisExit();
    f.CBMinimalWert->setChecked(true);
    f.EMinimalwert->setText("5");
    f.EMinimalwertExit();
    f.CBErgZehner->setChecked(true);
    f.CBErgHunderter->setChecked(true);
    f.RBPlusMinusmitNegative->setChecked(true);
    f.CBPositiveZahlenKlammernMG->setChecked(true);
    // Groups a rank-0 file leaves unchanged.
    const bool stelle = !f.CBStellenwert[2][1][3]->isChecked();
    // Turned to the opposite of its start value. Had opening reset this box to its default, the
    // later comparison with stelle would fail.
    f.CBStellenwert[2][1][3]->setChecked(stelle);
    f.RBEplusZE->setChecked(true);
    z->CBVertikalNummerieren->setChecked(true);
    z->RBRechtsbuendig->setChecked(true);
    z->CBGespensterAufgaben->setChecked(true);

    // The page as it stands: its first row's objects and their hidden digits.
    const TSeite* seite = z->Seite.get();
    // Plain addresses, noted before opening. They are compared afterwards to show that the file's
    // problems were written into these same objects and that the page was not built anew.
    const TAufgabe* objekte[] = {z->Seite->Zeilen[0]->Aufgabenliste[0].get(),
                                 z->Seite->Zeilen[0]->Aufgabenliste[1].get()};
    // Copies and not references, because opening the file works on the very objects they come
    // from.
    const auto ziffern = std::array{objekte[0]->Daten.Ziffernwahl, objekte[1]->Daten.Ziffernwahl};
    // With an empty digit map the later check that the digits were kept would hold even if they
    // had been cleared, so the test stops here in that case.
    ASSERT_NE(ziffern[0], decltype(ziffern[0]){}) << "a page of written problems hides digits";

    Schreiben(Datei("alt.zkb"), AlteDatei(0));
    ASSERT_TRUE(z->OpenFile(Datei("alt.zkb"))) << fehler.join('\n').toStdString();

    EXPECT_EQ(z->Dokument().Dateiversion, 0);
    EXPECT_FALSE(f.CBNurFolgendeOperanden->isChecked());
    EXPECT_EQ(f.RGPlatzhalterart->ItemIndex(), 0);
    EXPECT_FALSE(f.CBQuadrataufgaben->isChecked());
    // The value in use and the text in the field are checked separately: after the reset from 15
    // both have to say 10, or the window would show a limit other than the one it works with.
    EXPECT_EQ(f.Wahl().QuadrataufgabenBis, 10);
    EXPECT_EQ(f.EQuadrataufgabenBis->text(), "10");
    EXPECT_FALSE(f.CBMinimalWert->isChecked());
    EXPECT_EQ(f.Wahl().Minimalwert, 0);
    EXPECT_FALSE(f.CBErgZehner->isChecked());
    EXPECT_FALSE(f.CBErgHunderter->isChecked());
    EXPECT_FALSE(f.CBPositiveZahlenKlammernMG->isChecked());
    EXPECT_FALSE(f.CBPositiveZahlenKlammernPM->isChecked());
    EXPECT_EQ(f.CBStellenwert[2][1][3]->isChecked(), stelle);
    EXPECT_TRUE(f.RBEplusZE->isChecked());
    EXPECT_TRUE(z->CBVertikalNummerieren->isChecked());
    EXPECT_TRUE(z->RBRechtsbuendig->isChecked());
    EXPECT_TRUE(z->CBGespensterAufgaben->isChecked());
    // What the file holds is applied.
    EXPECT_TRUE(f.RBZRbis100->isChecked());
    EXPECT_EQ(f.Wahl().Zahlenraum, 100);
    EXPECT_TRUE(f.RBSchriftlich->isChecked());
    EXPECT_EQ(ueberschrift->UeberschriftZeilen(), QStringList{"Old"});
    EXPECT_EQ(z->Seitenwahl().Schriften[1].Schrift.Groesse, 14);
    EXPECT_TRUE(z->CBNummerierung->isChecked());

    // The stored problems without a digit map go into the page's own problem objects, which
    // keep the hidden digits they held; the rest of the row gets new problems.
    EXPECT_EQ(z->Seite.get(), seite);
    const auto& zeile = z->Seite->Zeilen[0]->Aufgabenliste;
    ASSERT_GT(zeile.size(), 2u);
    // Each entry lists first operand, operator code, second operand, result and position of the
    // blank, so the second one reads 7 - 3 = 4 with the blank at 3, the result. Everything is
    // turned into int because an array holds a single type.
    for (const auto& [i, erwartet] :
         {std::pair{0, std::array{12, 0, 5, 17, 3}}, std::pair{1, std::array{7, 1, 3, 4, 3}}}) {
        const TGSAufgabe& a = zeile[i]->Daten;
        EXPECT_EQ(zeile[i].get(), objekte[i]);
        EXPECT_EQ((std::array{a.Operand1, static_cast<int>(a.Rechenart), a.Operand2, a.Ergebnis,
                              static_cast<int>(a.PlatzhalterPos)}), // as the file lists them
                  erwartet);
        EXPECT_EQ(a.Ziffernwahl, ziffern[i]);
    }
    // The file has two problems for this row, so the third position has to be filled by the
    // program. Zero for both the first operand and the result is taken as the sign that it was
    // left empty.
    EXPECT_FALSE(zeile[2]->Daten.Operand1 == 0 && zeile[2]->Daten.Ergebnis == 0)
        << "a position beyond the stored problems gets a new one";
}

// The layout of rank 10 has no factor intervals, so these have to stay as the user left them,
// while the kind of multiplication is in the file and replaces the one chosen here.
TEST_F(Arbeitsblatt, RankTenFileKeepsTheFactorIntervalsAndTakesItsMultiplicationKind) {
    TMainForm& f = *einstellungen;
    f.RBFaktorenInnerhalbVonIntervallen->setChecked(true);
    // Stepped as the user steps them, from 1, 10, 1, 10.
    f.UDIntFaktor1Von->stepBy(4);
    f.UDIntFaktor1Bis->stepBy(-4);
    f.UDIntFaktor2Von->stepBy(6);
    f.UdIntFaktor2Bis->stepBy(-2);

    Schreiben(Datei("drei.zkb"), AlteDatei(10));
    ASSERT_TRUE(z->OpenFile(Datei("drei.zkb"))) << fehler.join('\n').toStdString();

    EXPECT_EQ(z->Dokument().Dateiversion, 10);
    EXPECT_TRUE(f.RBSchriftlich->isChecked());
    EXPECT_FALSE(f.RBFaktorenInnerhalbVonIntervallen->isChecked());
    EXPECT_EQ(f.UDIntFaktor1Von->value(), 5);
    EXPECT_EQ(f.UDIntFaktor1Bis->value(), 6);
    EXPECT_EQ(f.UDIntFaktor2Von->value(), 7);
    EXPECT_EQ(f.UdIntFaktor2Bis->value(), 8);
    // The groups up to rank 10 are read.
    EXPECT_TRUE(f.CBNurFolgendeOperanden->isChecked());
    EXPECT_EQ(f.RGPlatzhalterart->ItemIndex(), 1);
    EXPECT_EQ(f.Wahl().QuadrataufgabenBis, 12);
    EXPECT_EQ(f.Wahl().Minimalwert, 4);
    EXPECT_TRUE(f.CBErgZehner->isChecked());
    EXPECT_TRUE(f.RBPlusArtenbeide->isChecked());
    const TGSAufgabe& plus = z->Seite->Zeilen[0]->Aufgabenliste[0]->Daten;
    EXPECT_EQ(plus.Ziffernwahl[1], 2);
    EXPECT_EQ(plus.Ziffernwahl[2], 2);
}

// One case of the table below: a name, a change to the saved record and a check of the windows
// after the changed file was opened. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct Anwendung {
    const char* name;
    std::function<void(TArbeitsblattDatei&)> aendern;
    std::function<void(const TZeichnen&, const TMainForm&, const TFUeberschrift&)> pruefen;
};

class Angewendet : public Arbeitsblatt, public ::testing::WithParamInterface<Anwendung> {};

// The setup gives the cases something to change: with the exact layout chosen and a heading
// present, a file that says otherwise has a visible effect. It has to come before Abgewandelt,
// which saves the windows as they are and hands that record to the case.
TEST_P(Angewendet, ValueOfTheFileReachesTheWindows) {
    z->RBGenauFestlegen->setChecked(true);
    ueberschrift->setUeberschriftZeilen({"Before"});
    Schreiben(Datei("a.zkb"), Abgewandelt(GetParam().aendern));
    ASSERT_TRUE(z->OpenFile(Datei("a.zkb"))) << fehler.join('\n').toStdString();
    GetParam().pruefen(*z, *einstellungen, *ueberschrift);
}

// Writes all eight range flags, so exactly the one passed in is true afterwards, whatever was set
// before. The comparison is between pointers to members; a flag that is not in the list would
// leave all eight false.
void NurBereich(TAufgabenEinstellungen& e, bool TAufgabenEinstellungen::*bereich) {
    for (auto k :
         {&TAufgabenEinstellungen::RBZRbis10, &TAufgabenEinstellungen::RBZRbis20,
          &TAufgabenEinstellungen::RBZRbis100, &TAufgabenEinstellungen::RBZRbis1000,
          &TAufgabenEinstellungen::RBZRbis10000, &TAufgabenEinstellungen::RBZRbis100000,
          &TAufgabenEinstellungen::RBZRbis1000000, &TAufgabenEinstellungen::RBManuelleEingabe})
        e.*k = k == bereich;
}

INSTANTIATE_TEST_SUITE_P(
    Datei, Angewendet,
    ::testing::Values(
        Anwendung{"RangeButtonWinsOverTheText",
                  [](TArbeitsblattDatei& d) {
                      // Button and text contradict each other on purpose. The range in use has to
                      // be 1000, while the 250 stays in its field as text.
                      NurBereich(d.Einstellungen, &TAufgabenEinstellungen::RBZRbis1000);
                      d.Einstellungen.EZahlenraumbis = "250";
                  },
                  [](const TZeichnen&, const TMainForm& f, const TFUeberschrift&) {
                      EXPECT_EQ(f.Wahl().Zahlenraum, 1000);
                      EXPECT_EQ(f.EZahlenraumbis->text(), "250");
                  }},
        Anwendung{"OtherTakesTheText",
                  [](TArbeitsblattDatei& d) {
                      NurBereich(d.Einstellungen, &TAufgabenEinstellungen::RBManuelleEingabe);
                      d.Einstellungen.EZahlenraumbis = "250";
                  },
                  [](const TZeichnen&, const TMainForm& f, const TFUeberschrift&) {
                      EXPECT_TRUE(f.RBManuelleEingabe->isChecked());
                      EXPECT_EQ(f.Wahl().Zahlenraum, 250);
                  }},
        Anwendung{"FillThePageWhenTheChoiceIsFalse",
                  [](TArbeitsblattDatei& d) { d.Hauptfenster.RBGenauFestlegen = false; },
                  [](const TZeichnen& z, const TMainForm&, const TFUeberschrift&) {
                      // The file stores only the flag for the exact layout. When it is false the
                      // other button has to be switched on, or neither way of filling the page
                      // would be chosen.
                      EXPECT_TRUE(z.RBSeiteFuellen->isChecked());
                      EXPECT_FALSE(z.RBGenauFestlegen->isChecked());
                  }},
        Anwendung{"NoHeadingLinesEmptyTheMemo",
                  [](TArbeitsblattDatei& d) { d.Texte.MUeberschrift.clear(); },
                  [](const TZeichnen&, const TMainForm&, const TFUeberschrift& u) {
                      EXPECT_TRUE(u.MUeberschrift->toPlainText().isEmpty());
                  }},
        Anwendung{"PlaceholderLookOutsideTheGroupTakesTheNearerItem",
                  [](TArbeitsblattDatei& d) { d.Einstellungen.RGPlatzhalterart = 7; },
                  [](const TZeichnen& z, const TMainForm& f, const TFUeberschrift&) {
                      // The 7 lies beyond the items of the group. It ends at item 1, and the page
                      // choice has to follow the button with the double line, so the window and
                      // the page agree.
                      EXPECT_EQ(f.RGPlatzhalterart->ItemIndex(), 1);
                      EXPECT_EQ(z.Seitenwahl().Platzhalterart, TPlatzhalterlinie::doppelt);
                  }},
        Anwendung{"FontColourAndCharacterSetAreKeptForSaving",
                  [](TArbeitsblattDatei& d) {
                      // Name, size, style, colour and character set. The style 3 stands for bold
                      // and italic together, which is why both are checked below.
                      d.Hauptfenster.Schriften[4] = {"Arial", 9, 3, 255, 0};
                  },
                  [](const TZeichnen& z, const TMainForm&, const TFUeberschrift&) {
                      EXPECT_EQ(z.Seitenwahl().Schriften[4].Schrift.Groesse, 9);
                      EXPECT_TRUE(SeitenQFont(z.Seitenwahl().Schriften[4]).bold());
                      EXPECT_TRUE(SeitenQFont(z.Seitenwahl().Schriften[4]).italic());
                      EXPECT_EQ(z.Seitenwahl().Schriften[4].Schrift.Farbe, 255);
                      EXPECT_EQ(z.Seitenwahl().Schriften[4].Schrift.Zeichensatz, 0);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// One damaged file. The function gets the bytes of a good save and the running fixture, so a case
// can write its own text, cut the good bytes or change the record. The message has to contain
// erwartet, which ties the case to its own reason and not just to any failure.
struct Kaputt {
    const char* name;
    std::function<std::string(const std::string& gut, Arbeitsblatt&)> bytes;
    const char* erwartet; // part of the message
};

class Unlesbar : public Arbeitsblatt, public ::testing::WithParamInterface<Kaputt> {
public:
    // Abgewandelt is protected, and the lambdas of the table stand outside the class. This public
    // member gives them a way to it.
    std::string Mit(const std::function<void(TArbeitsblattDatei&)>& aendern) {
        return Abgewandelt(aendern);
    }
};

// Opening has to be all or nothing: a file that fails anywhere leaves settings and problems as
// they were and gives exactly one message with the path and the reason.
TEST_P(Unlesbar, ChangesNothingAndSaysWhatWasWrong) {
    ueberschrift->setUeberschriftZeilen({"Mine"});
    const QString gut = Datei("gut.zkb");
    ASSERT_TRUE(z->SaveFile(gut));
    const std::string bytes = GetParam().bytes(Lesen(gut), *this);
    const QString datei = Datei("kaputt.zkb");
    Schreiben(datei, bytes);
    // Taken after the damaged file was made, because making it can save the windows through
    // Abgewandelt. From here on only OpenFile can change anything. For the same reason the
    // messages are cleared just before it.
    const auto vorher = Einstellungsbild(*z);
    const auto aufgaben = Aufgaben();
    fehler.clear();

    EXPECT_FALSE(z->OpenFile(datei));

    EXPECT_EQ(Unterschiede(vorher, Einstellungsbild(*z)).toStdString(), "");
    EXPECT_EQ(Aufgaben(), aufgaben);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains(datei)) << fehler[0].toStdString();
    EXPECT_TRUE(fehler[0].contains(GetParam().erwartet)) << fehler[0].toStdString();
    // The mark for loading has to be taken back on the failing path too. The call below then gives
    // the same failure as a status, where a file that is not there gives NichtLesbar.
    EXPECT_FALSE(z->Dokument().Ladevorgang);
    EXPECT_EQ(z->DateiOeffnen(datei).Status, TZeichnen::TDateiErgebnis::Fehlerhaft);
}

INSTANTIATE_TEST_SUITE_P(
    Datei, Unlesbar,
    ::testing::Values(Kaputt{"ForeignText",
                             [](const std::string&, Arbeitsblatt&) {
                                 return std::string(
                                     "Dear parents,\r\nthe outing is on Friday.\r\n");
                             },
                             "Line "},
                      Kaputt{"CutBeforeThePage",
                             [](const std::string& gut, Arbeitsblatt&) {
                                 // The fonts stand before the page in the layout, so cutting at
                                 // the first "Arial" takes away all fonts and all problems. The
                                 // case relies on the default fonts containing that name: without
                                 // a match substr would return the whole file.
                                 return gut.substr(0, gut.find("Arial"));
                             },
                             "the file ends here"},
                      Kaputt{"UnknownOperator",
                             [](const std::string&, Arbeitsblatt& a) {
                                 // The cast holds because the test that calls this function passes
                                 // its own fixture, which is an Unlesbar. The operator code exists
                                 // only in the record that is written; no window offers it.
                                 return static_cast<Unlesbar&>(a).Mit([](TArbeitsblattDatei& d) {
                                     d.Seite.Zeilen[0][0].Rechenart = static_cast<TRechenart>(7);
                                 });
                             },
                             "operator code"},
                      Kaputt{"OtherRangeThatIsNoNumber",
                             [](const std::string&, Arbeitsblatt& a) {
                                 return static_cast<Unlesbar&>(a).Mit([](TArbeitsblattDatei& d) {
                                     NurBereich(d.Einstellungen,
                                                &TAufgabenEinstellungen::RBManuelleEingabe);
                                     d.Einstellungen.EZahlenraumbis = "twelve";
                                 });
                             },
                             "\"twelve\""},
                      Kaputt{"NegativeRowSpacing",
                             [](const std::string&, Arbeitsblatt& a) {
                                 return static_cast<Unlesbar&>(a).Mit([](TArbeitsblattDatei& d) {
                                     d.Hauptfenster.RandWerte[8] = -5;
                                 });
                             },
                             "minimum row spacing"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two ways of opening differ here: OpenFile just returns false and shows nothing, while
// DateiOeffnen reports the status NichtLesbar with a text that names the file, leaving it to the
// caller what to show.
TEST_F(Arbeitsblatt, MissingFileChangesNothingWithoutAMessage) {
    const auto vorher = Einstellungsbild(*z);
    const auto aufgaben = Aufgaben();
    EXPECT_FALSE(z->OpenFile(Datei("fehlt.zkb")));
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_EQ(Unterschiede(vorher, Einstellungsbild(*z)).toStdString(), "");
    EXPECT_EQ(Aufgaben(), aufgaben);
    const TZeichnen::TDateiErgebnis e = z->DateiOeffnen(Datei("fehlt.zkb"));
    EXPECT_EQ(e.Status, TZeichnen::TDateiErgebnis::NichtLesbar);
    EXPECT_TRUE(e.Fehler.contains("fehlt.zkb")) << e.Fehler.toStdString();
}

TEST_F(Arbeitsblatt, SavingWhereNoFileCanBeWrittenSaysSo) {
    // The folders kein and ordner do not exist and saving does not create them, so the write has
    // to fail and leave nothing behind.
    const QString datei = Datei("kein/ordner/a.zkb");
    EXPECT_FALSE(z->SaveFile(datei));
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains("a.zkb")) << fehler[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(datei));
}

TEST_F(Arbeitsblatt, DialogsProposeTheirOwnLastNameAndCancelDoesNothing) {
    speichernAntwort = Datei("erste.zkb");
    z->SpeichernClick();
    const std::string gespeichert = Lesen(Datei("erste.zkb"));
    ASSERT_NE(gespeichert, "<missing>");

    // Cancel after an earlier save writes nothing.
    ueberschrift->setUeberschriftZeilen({"Changed"});
    speichernAntwort.clear();
    z->SpeichernClick();
    EXPECT_EQ(Lesen(Datei("erste.zkb")), gespeichert);
    // The cancelled save must not leave a second file either, so the folder is listed as a whole.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"erste.zkb"});

    // Cancel in the open dialog leaves the sheet as it is.
    const auto vorher = Einstellungsbild(*z);
    const auto aufgaben = Aufgaben();
    z->OeffnenClick();
    EXPECT_EQ(Unterschiede(vorher, Einstellungsbild(*z)).toStdString(), "");
    EXPECT_EQ(Aufgaben(), aufgaben);

    // Confirming opens; each dialog proposes the name last chosen in it.
    oeffnenAntwort = Datei("erste.zkb");
    z->OeffnenClick();
    // The file was saved before the heading became "Changed", so opening it brings back the empty
    // heading.
    EXPECT_EQ(ueberschrift->UeberschriftZeilen(), QStringList{});
    z->OeffnenClick();
    // The save dialog was shown twice: first without a name, then with erste.zkb from the first
    // save. The open dialog was shown three times. Its second proposal is still empty, because the
    // first one was cancelled and the name from the save dialog is not carried over; only the
    // third proposes erste.zkb.
    EXPECT_EQ(speichernVorschlaege, (QStringList{"", Datei("erste.zkb")}));
    EXPECT_EQ(oeffnenVorschlaege, (QStringList{"", "", Datei("erste.zkb")}));
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_TRUE(hinweise.isEmpty());
}

// The default-settings file lives in a temporary configuration folder.
class Standardeinstellungen : public Arbeitsblatt {
protected:
    // Null when the variable was not set at all, which is different from set but empty. TearDown
    // needs the difference to either remove the variable or write the old value back.
    QByteArray altesXdg;

    void SetUp() override {
        altesXdg = qgetenv("XDG_CONFIG_HOME");
        Arbeitsblatt::SetUp();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Datei("konfiguration")));
    }
    void TearDown() override {
        // The windows go first, while the variable still names the temporary folder. Put back
        // earlier, it would send whatever they store while closing to the real configuration.
        Arbeitsblatt::TearDown();
        if (altesXdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", altesXdg);
    }

    // A worksheet whose heading names it.
    void Ablegen(const QString& datei, const QString& kopf) {
        // The heading serves as a label: after opening, a test reads the heading to learn which
        // file was taken. The folder of datei has to exist, because the write does not create it.
        Schreiben(datei, Abgewandelt([&](TArbeitsblattDatei& d) {
                      d.Texte.MUeberschrift = {kopf.toStdString()};
                  }));
    }
};

// The test does not create the folder konfiguration/ziffernkorb, so saving the defaults has to do
// it. Afterwards the user's own file is also the one chosen at the start.
TEST_F(Standardeinstellungen, SavedInTheUsersConfigurationWithAConfirmation) {
    z->StandardeinstellungenSpeichern1Click();
    const QString datei = Datei("konfiguration/ziffernkorb/Standard.zkb");
    EXPECT_EQ(TZeichnen::StandardeinstellungenDatei(), datei);
    EXPECT_NE(Lesen(datei), "<missing>");
    EXPECT_EQ(hinweise, QStringList{"Default settings...|Current settings have been saved as "
                                    "default settings."});
    EXPECT_EQ(TZeichnen::StartStandarddatei(), datei);
}

TEST_F(Standardeinstellungen, NoConfirmationWhenTheFolderCannotBeWritten) {
    // An ordinary file takes the name of the folder, so the folder cannot be created and the save
    // fails. The user then has to see one error and no confirmation.
    Schreiben(Datei("konfiguration"), "a file where the folder should be");
    z->StandardeinstellungenSpeichern1Click();
    EXPECT_TRUE(hinweise.isEmpty());
    EXPECT_EQ(fehler.size(), 1);
}

TEST_F(Standardeinstellungen, WithoutTheUsersOwnTheOneBesideTheProgramIsOpened) {
    EXPECT_EQ(TZeichnen::StartStandarddatei(),
              QCoreApplication::applicationDirPath() + "/Standard.zkb");
}

struct Start {
    const char* name;
    QStringList argumente; // "<named>" stands for the named worksheet's path
    const char* kopf;      // the heading afterwards
};

class ErstesOeffnen : public Standardeinstellungen, public ::testing::WithParamInterface<Start> {};

TEST_P(ErstesOeffnen, OpensTheNamedOrTheDefaultWorksheet) {
    // Both files are written directly, so the configuration folder has to be made first. Each file
    // gets its own heading, and "Running" marks the state in which no file was opened.
    QDir().mkpath(Datei("konfiguration/ziffernkorb"));
    Ablegen(TZeichnen::StandardeinstellungenDatei(), "Default");
    Ablegen(Datei("Named.ZKB"), "Named");
    ueberschrift->setUeberschriftZeilen({"Running"});
    QStringList argumente = GetParam().argumente;
    // The table of cases is built before the temporary folder exists, so it can hold only marks
    // for the paths. They are replaced here, where the folder is known.
    argumente.replaceInStrings("<named>", Datei("Named.ZKB"));
    argumente.replaceInStrings("<missing>", Datei("Missing.zkb"));
    z->OpenFirst(argumente);
    EXPECT_EQ(ueberschrift->UeberschriftZeilen(), QStringList{GetParam().kopf});
    EXPECT_TRUE(fehler.isEmpty());
}

// Only the first argument decides. If it is empty or no worksheet by its ending, the default opens
// even when a good worksheet follows. If it has the ending but the file is gone, nothing opens:
// the default does not step in, the heading stays "Running" and no error is shown.
INSTANTIATE_TEST_SUITE_P(
    Datei, ErstesOeffnen,
    ::testing::Values(Start{"NoArgument", {}, "Default"},
                      Start{"CapitalExtension", {"<named>"}, "Named"},
                      Start{"OnlyTheFirstArgumentCounts", {"notes.txt", "<named>"}, "Default"},
                      Start{"TextFile", {"notes.txt"}, "Default"},
                      Start{"EmptyArgument", {"", "<named>"}, "Default"},
                      Start{"MissingWorksheetOpensNothing", {"<missing>"}, "Running"}),
    [](const auto& info) { return std::string(info.param.name); });

// A worksheet laid out as 3 rows by 4 columns whose file holds five rows of five problems.
// The problem at row r, position k reads 1000 * r + k + 0 = 1000 * r + k, so every one is
// easy to find in the bytes; reading stops after row 3, where the layout stops.
class Abgebrochen : public Arbeitsblatt {
protected:
    std::string gut;
    std::vector<std::vector<TGSAufgabe>> zeilen;

    void SetUp() override {
        Arbeitsblatt::SetUp();
        // The layout has to be set before Abgewandelt saves it, since the file carries the layout
        // that later decides how many rows are read. The five rows of five are put into the record
        // afterwards and so do not change the layout of 3 by 4.
        NurPlusMinus();
        z->RBGenauFestlegen->setChecked(true);
        z->UDZeilen->setValue(3);
        z->UDSpalten->setValue(4);
        z->UDZeilenClick();
        gut = Abgewandelt([this](TArbeitsblattDatei& d) {
            d.Seite.Zeilen.assign(5, std::vector<TGSAufgabe>(5));
            for (int r = 1; r <= 5; ++r)
                for (int k = 1; k <= 5; ++k) {
                    TGSAufgabe& a = d.Seite.Zeilen[r - 1][k - 1];
                    // The second operand and the operator keep the zero they start with, so the
                    // problem is a sum with itself as result: row 2, position 5 is 2005 + 0 =
                    // 2005.
                    a.Operand1 = a.Ergebnis = 1000 * r + k;
                    a.PlatzhalterPos = TPlatzhalterPos::Ergebnis;
                }
            zeilen = d.Seite.Zeilen;
        });
    }

    // The record of the problem at row r, position k as the file writes it.
    static std::string Datensatz(int r, int k) {
        // Each number is written between blanks, which makes two blanks between neighbours: row 2,
        // position 5 is " 2005  0  0  2005 ". The blanks at both ends keep the search from
        // matching part of a longer number.
        const std::string n = std::to_string(1000 * r + k);
        return " " + n + "  0  0  " + n + " ";
    }
    // The bytes with the problem at row r, position k given the operator code 7.
    std::string Beschaedigt(int r, int k) const {
        std::string b = gut;
        const std::size_t stelle = b.find(Datensatz(r, k));
        EXPECT_NE(stelle, std::string::npos);
        // The new text is as long as the old one, since only the operator digit changes from 0 to
        // 7. All other bytes stay at their places, and so do the line numbers a message gives.
        b.replace(stelle, Datensatz(r, k).size(),
                  " " + std::to_string(1000 * r + k) + "  7  0  " + std::to_string(1000 * r + k) +
                      " ");
        return b;
    }
    // The shown problems of row r (1-based) as records.
    std::vector<std::int32_t> Gezeigt(int r) const {
        // Takes r counted from 1, as the numbers of the problems do, and turns it into the index
        // from 0. Only the shown columns are returned; the fifth, measured one is not part of it.
        std::vector<std::int32_t> v;
        for (int k = 0; k < z->Seite->Spaltenzahl; ++k)
            v.push_back(z->Seite->Aufgabe(r - 1, k).Daten.Operand1);
        return v;
    }
};

// The damage is in row 5 and the layout ends at row 3. The same damage in a used row makes opening
// fail, as the next test shows, so success here means that reading really stopped before it.
TEST_F(Abgebrochen, DamageAfterTheRowsTheLayoutUsesIsNeverRead) {
    Schreiben(Datei("a.zkb"), Beschaedigt(5, 2));
    ASSERT_TRUE(z->OpenFile(Datei("a.zkb"))) << fehler.join('\n').toStdString();
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_TRUE(hinweise.isEmpty());
    ASSERT_EQ(z->Seite->Zeilenzahl, 3);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(Gezeigt(r),
                  (std::vector{1000 * r + 1, 1000 * r + 2, 1000 * r + 3, 1000 * r + 4}));
}

TEST_F(Abgebrochen, DamageInARowTheLayoutUsesChangesNothingAndNamesTheLine) {
    const std::string bytes = Beschaedigt(2, 5); // the measured fifth problem is read too
    Schreiben(Datei("a.zkb"), bytes);
    const auto vorher = Einstellungsbild(*z);
    const auto aufgaben = Aufgaben();
    EXPECT_FALSE(z->OpenFile(Datei("a.zkb")));
    EXPECT_EQ(Unterschiede(vorher, Einstellungsbild(*z)).toStdString(), "");
    EXPECT_EQ(Aufgaben(), aufgaben);
    ASSERT_EQ(fehler.size(), 1);
    const auto zeile = 1 + std::count(bytes.begin(), bytes.begin() + bytes.find(" 2005  7 "), '\n');
    EXPECT_TRUE(fehler[0].contains(QString("Line %1, column").arg(zeile)))
        << fehler[0].toStdString();
    EXPECT_TRUE(fehler[0].contains("operator code")) << fehler[0].toStdString();
}

// A file that merely ends too early is treated more mildly than a damaged one. Complete problems
// are kept, the gap is filled with new ones and a notice names the row; OpenFile still returns
// true.
TEST_F(Abgebrochen, FileCutShortInAUsedRowOpensWithNewProblemsAndANotice) {
    // Three bytes of the record remain, " 30" from " 3003", so the file ends in the middle of a
    // number. The two problems before it in row 3 are complete and have to be kept.
    Schreiben(Datei("kurz.zkb"), gut.substr(0, gut.find(Datensatz(3, 3)) + 3));
    ASSERT_TRUE(z->OpenFile(Datei("kurz.zkb"))) << fehler.join('\n').toStdString();
    EXPECT_TRUE(fehler.isEmpty());
    ASSERT_EQ(hinweise.size(), 1);
    EXPECT_TRUE(hinweise[0].contains(Datei("kurz.zkb"))) << hinweise[0].toStdString();
    EXPECT_TRUE(hinweise[0].contains("row 3")) << hinweise[0].toStdString();
    EXPECT_EQ(Gezeigt(1), (std::vector{1001, 1002, 1003, 1004}));
    EXPECT_EQ(Gezeigt(2), (std::vector{2001, 2002, 2003, 2004}));
    const auto dritte = Gezeigt(3);
    EXPECT_EQ(dritte[0], 3001);
    EXPECT_EQ(dritte[1], 3002);
    EXPECT_NE(dritte[2], 3003) << "the cut problem is a new one";

    // Cut after the rows the layout uses: nothing to tell.
    hinweise.clear();
    // Now the cut is at the start of row 4. The layout needs three rows and all are there, so the
    // short file has to open like a whole one, without a notice.
    Schreiben(Datei("kurz.zkb"), gut.substr(0, gut.find(Datensatz(4, 1))));
    ASSERT_TRUE(z->OpenFile(Datei("kurz.zkb")));
    EXPECT_TRUE(hinweise.isEmpty());
    EXPECT_EQ(Gezeigt(3), (std::vector{3001, 3002, 3003, 3004}));
}

// Byte 26 ends a file for every reader: a heading pasted with it (or any control character)
// must not make the worksheet unreadable.
TEST_F(Arbeitsblatt, ControlCharactersPastedIntoTheHeadingAreDroppedSoTheFileOpensAgain) {
    // Each control character meets its own rule: byte 26, byte 1 and U+0085 (C2 85 in UTF-8)
    // vanish, the tab becomes a blank and the line break starts a new line. When changing the
    // text, mind that a \x escape goes on for as long as hex digits follow.
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8("Week\x1A 3\tTimes\x01\r\nName: \xC2\x85___"));
    ueberschrift->MUeberschrift->paste();
    EXPECT_EQ(ueberschrift->UeberschriftZeilen(), (QStringList{"Week 3 Times", "Name: ___"}));
    ASSERT_TRUE(z->SaveFile(Datei("steuer.zkb")));
    EXPECT_EQ(Lesen(Datei("steuer.zkb")).find('\x1A'), std::string::npos);

    // Another heading is set first, so the expected lines can only come from the file.
    ueberschrift->setUeberschriftZeilen({"Other"});
    ASSERT_TRUE(z->OpenFile(Datei("steuer.zkb"))) << fehler.join('\n').toStdString();
    EXPECT_EQ(ueberschrift->UeberschriftZeilen(), (QStringList{"Week 3 Times", "Name: ___"}));
}

TEST_F(Arbeitsblatt, TheHeadingTakesAtMostItsLimitFromTypingAndPasting) {
    const int grenze = TFUeberschrift::HoechsteTextlaenge;
    // 500 characters too many are pasted: the field has to take the part that fits and show the
    // note, not refuse the whole text. Typing into the full field then changes nothing.
    QGuiApplication::clipboard()->setText(QString(grenze + 500, u'x'));
    ueberschrift->MArbeitsanweisung->paste();
    EXPECT_EQ(ueberschrift->MArbeitsanweisung->toPlainText().size(), grenze);
    // isHidden asks about the label alone. isVisible would also depend on whether its window is on
    // the screen.
    EXPECT_FALSE(ueberschrift->LZuLang->isHidden());
    QTest::keyClicks(ueberschrift->MArbeitsanweisung, "yz");
    EXPECT_EQ(ueberschrift->MArbeitsanweisung->toPlainText(), QString(grenze, u'x'));
    QTest::keyClick(ueberschrift->MArbeitsanweisung, Qt::Key_Backspace);
    EXPECT_TRUE(ueberschrift->LZuLang->isHidden()) << "the note goes with the next change";

    // A text from a file is never cut; it only cannot grow.
    ueberschrift->setUeberschriftZeilen({QString(grenze + 10, u'h')});
    // Setting the lines from the program goes past the limit that holds for typing and pasting, so
    // all of the ten extra characters stay and no note appears.
    EXPECT_EQ(ueberschrift->MUeberschrift->toPlainText().size(), grenze + 10);
    EXPECT_TRUE(ueberschrift->LZuLang->isHidden());
}

TEST_F(Arbeitsblatt, AWorksheetTooLargeToOpenAgainIsNotSavedAndTheOldFileStays) {
    ASSERT_TRUE(z->SaveFile(Datei("alt.zkb")));
    const std::string alt = Lesen(Datei("alt.zkb"));
    // Nine megabytes of dots in a single setting take the file over the limit of 8 MB. The size
    // has to be checked before the old file is touched, which the last line confirms by comparing
    // its bytes.
    SeitenwahlAendern(*z, [](TSeitenwahl& w) { w.ZeichenNachNummer.assign(9 * 1024 * 1024, '.'); });
    EXPECT_FALSE(z->SaveFile(Datei("alt.zkb")));
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains(Datei("alt.zkb"))) << fehler[0].toStdString();
    EXPECT_TRUE(fehler[0].contains("more than the 8 MB")) << fehler[0].toStdString();
    EXPECT_EQ(Lesen(Datei("alt.zkb")), alt);
}

} // namespace

// What a desktop user expects of a document: the question before unsaved work would go, the
// file name and the changed mark in the caption, Open Recent, and where the dialogs start.
class Dokument : public Arbeitsblatt {
protected:
    QStringList fragen; // the names the unsaved-changes question named
    // Cancel is the starting answer, so a test that sets none keeps its work and its window.
    QMessageBox::StandardButton antwort = QMessageBox::Cancel;

    // Installed after the base class has made the window. The answer is read when the question is
    // asked, so a test can change it between two steps.
    void SetUp() override {
        Arbeitsblatt::SetUp();
        z->AenderungenFragen = [this](const QString& name) {
            fragen << name;
            return antwort;
        };
    }
    // A change the teacher made by hand.
    void Aendern() { z->CBTrennlinien->click(); }
};

TEST_F(Dokument, UnsavedWorkIsAskedForBeforeItWouldGo) {
    const QString titel = Version::Hauptfenstertitel();
    EXPECT_FALSE(z->Dokument().Geaendert()) << "the first page holds nothing the teacher made";
    EXPECT_EQ(z->windowTitle(), titel);
    ASSERT_TRUE(z->SaveFile(Datei("b.zkb")));
    oeffnenAntwort = Datei("b.zkb");

    const struct {
        const char* was;
        std::function<void()> tun;
    } wege[] = {
        {"open", [this] { z->OeffnenClick(); }},
        {"new", [this] { z->NeuClick(); }},
        {"recent", [this] { z->ZuletztOeffnen(Datei("b.zkb")); }},
        {"close", [this] { z->close(); }},
    };
    // Every way is tried twice: with Cancel nothing may happen, with Discard it goes through.
    // "close" has to stay last in the table, because its second try hides the window and the
    // checks of a further way need it visible.
    for (const auto& weg : wege) {
        // Cancel: the page stays as it is, the window open and the work unsaved.
        Aendern();
        EXPECT_TRUE(z->windowTitle().contains('*')) << weg.was;
        const auto aufgaben = Aufgaben();
        // Worked out before the way is tried, since going through with it can give the document
        // another name or none.
        const QString name = z->Dokument().Dateiname.isEmpty()
                                 ? QStringLiteral("Untitled")
                                 : QFileInfo(z->Dokument().Dateiname).fileName();
        fragen.clear();
        antwort = QMessageBox::Cancel;
        weg.tun();
        EXPECT_EQ(fragen, QStringList{name}) << weg.was;
        EXPECT_EQ(Aufgaben(), aufgaben) << weg.was;
        EXPECT_TRUE(z->isVisible()) << weg.was;
        EXPECT_TRUE(z->Dokument().Geaendert()) << weg.was;

        // Discard: it goes on, and nothing is written.
        antwort = QMessageBox::Discard;
        weg.tun();
        EXPECT_FALSE(QFileInfo::exists(Datei("gesichert.zkb"))) << weg.was;
        if (QString(weg.was) == "close") {
            EXPECT_FALSE(z->isVisible());
        } else {
            EXPECT_FALSE(z->Dokument().Geaendert()) << weg.was;
        }
    }
}

TEST_F(Dokument, SaveInTheQuestionWritesFirstAndAFailedSaveKeepsTheWork) {
    ASSERT_TRUE(z->SaveFile(Datei("a.zkb")));
    // With a name set, Save in the question writes to that file directly. Below, the name is
    // cleared and the same answer leads to the save dialog instead.
    z->Dokument().Dateiname = Datei("a.zkb");
    Aendern();
    // The change is made in the window but not yet on disk, so these are the old bytes. They have
    // to differ from the file after closing.
    const std::string vorher = Lesen(Datei("a.zkb"));
    antwort = QMessageBox::Save;
    z->close();
    EXPECT_EQ(fragen, QStringList{"a.zkb"});
    EXPECT_FALSE(z->isVisible());
    EXPECT_NE(Lesen(Datei("a.zkb")), vorher) << "the change was saved before closing";
    EXPECT_FALSE(z->Dokument().Geaendert());

    // Untitled work asks for a name; Cancel there keeps the window open.
    z->show();
    z->Dokument().Dateiname.clear();
    Aendern();
    // The empty answer is Cancel in the save dialog. Although the user chose Save, nothing was
    // written, so closing has to stop and the work has to stay marked as changed.
    speichernAntwort.clear();
    z->close();
    EXPECT_TRUE(z->isVisible());
    EXPECT_TRUE(z->Dokument().Geaendert());
    speichernAntwort = Datei("neu.zkb");
    z->close();
    EXPECT_FALSE(z->isVisible());
    EXPECT_NE(Lesen(Datei("neu.zkb")), "<missing>");
}

// The mark stands directly behind the file name, before the program's title. Saving removes it and
// keeps the name; a new sheet has no name, so only the title is left.
TEST_F(Dokument, TheCaptionStartsWithTheFileAndShowsTheChangedMark) {
    const QString titel = Version::Hauptfenstertitel();
    speichernAntwort = Datei("Rechnen 3b.zkb");
    z->SpeichernClick();
    EXPECT_EQ(z->windowTitle(), "Rechnen 3b.zkb - " + titel);
    Aendern();
    EXPECT_EQ(z->windowTitle(), "Rechnen 3b.zkb* - " + titel);
    z->SpeichernClick();
    EXPECT_EQ(z->windowTitle(), "Rechnen 3b.zkb - " + titel);
    antwort = QMessageBox::Discard;
    z->NeuClick();
    EXPECT_EQ(z->windowTitle(), titel);
}

TEST_F(Dokument, OpenRecentKeepsTheLastEightAndDropsOneThatIsGone) {
    // Ten saves are two more than the list holds, so b1 and b2 drop out and b10 to b3 remain, the
    // newest first.
    for (int i = 1; i <= 10; ++i) {
        speichernAntwort = Datei(QStringLiteral("b%1.zkb").arg(i));
        z->SpeichernClick();
    }
    oeffnenAntwort = Datei("b3.zkb");
    z->OeffnenClick();
    QStringList erwartet{Datei("b3.zkb")};
    // Opening b3 moves it from the end to the front without a second entry: b3 and then b10 down
    // to b4, which is 1 + 7 = 8 names.
    for (int i = 10; i >= 4; --i)
        erwartet << Datei(QStringLiteral("b%1.zkb").arg(i));
    EXPECT_EQ(z->Zuletzt(), erwartet);
    // The menu lists them by name, newest first.
    emit z->ZuletztGeoeffnet->aboutToShow();
    // The signal above is sent by hand because the menu is not really opened here; it is what
    // brings the entries up to date.
    ASSERT_EQ(z->ZuletztGeoeffnet->actions().size(), 8);
    EXPECT_EQ(z->ZuletztGeoeffnet->actions().front()->text(), "&1 b3.zkb");

    ASSERT_TRUE(QFile::remove(Datei("b9.zkb")));
    const auto aufgaben = Aufgaben();
    // The entry is still listed but its file is gone. The user gets a notice, not an error, the
    // page stays, and the name is taken out of the list so that it is not offered again.
    z->ZuletztOeffnen(Datei("b9.zkb"));
    ASSERT_EQ(hinweise.size(), 1);
    EXPECT_TRUE(hinweise[0].contains("b9.zkb")) << hinweise[0].toStdString();
    EXPECT_EQ(Aufgaben(), aufgaben);
    erwartet.removeAll(Datei("b9.zkb"));
    EXPECT_EQ(z->Zuletzt(), erwartet);
    EXPECT_TRUE(fehler.isEmpty());
}

// Goes through the three choices in turn: without a file and without an earlier folder the
// documents folder, after saving the folder of that file, and after starting a new sheet the
// folder used before.
TEST_F(Dokument, DialogsStartInTheWorksheetsFolderElseTheLastUsedElseTheDocuments) {
    EXPECT_EQ(z->DialogOrdner(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Saving does not create folders, so this one has to exist before the click.
    QDir(ordner.path()).mkdir("klasse2");
    speichernAntwort = Datei("klasse2/a.zkb");
    z->SpeichernClick();
    EXPECT_EQ(z->DialogOrdner(), Datei("klasse2"));
    antwort = QMessageBox::Discard;
    z->NeuClick();
    EXPECT_EQ(z->DialogOrdner(), Datei("klasse2")) << "the folder used last";
}

TEST_F(Dokument, NewFromAReadyMadeWorksheetStartsAnUnsavedOne) {
    ASSERT_TRUE(z->SaveFile(Datei("b.zkb")));
    // Gives the window a file name, so that the later check shows it being removed. With the name
    // still in place, the next save would write the new sheet over b.zkb.
    z->Dokument().Dateiname = Datei("b.zkb");
    int klassen = 0, blaetter = 0;
    // Stands in for the user while the dialog is open. Any other dialog is turned down. Each
    // return is converted to int so that the compiler finds one and the same return type for the
    // lambda.
    modal = [&](QDialog& d) {
        auto* v = qobject_cast<TFVorlagen*>(&d);
        if (!v)
            return int(QDialog::Rejected);
        // The tree has two levels, school classes and below them the worksheets. Counting the
        // children of all classes has to give as many as Vorlagen() holds, so no worksheet is left
        // out of the list or shown twice in place of another.
        klassen = v->Liste->topLevelItemCount();
        for (int k = 0; k < klassen; ++k)
            for (int i = 0; i < v->Liste->topLevelItem(k)->childCount(); ++i) {
                ++blaetter;
                EXPECT_FALSE(v->Liste->topLevelItem(k)->child(i)->icon(0).isNull());
            }
        EXPECT_TRUE(v->Waehlen("class2-times-2-5-10"));
        return int(QDialog::Accepted);
    };
    z->VorlageClick();
    EXPECT_EQ(klassen, 4);
    EXPECT_EQ(blaetter, static_cast<int>(Vorlagen().size()));
    EXPECT_TRUE(z->Dokument().Dateiname.isEmpty());
    EXPECT_FALSE(z->Dokument().Geaendert());
    EXPECT_EQ(ueberschrift->UeberschriftZeilen(), QStringList{"Times tables of 2, 5 and 10"});
    EXPECT_TRUE(einstellungen->CBMalkommtvor->isChecked());
    EXPECT_FALSE(einstellungen->CBPluskommtvor->isChecked());
    // The fixed factor may stand on either side: 5 x 7 and 7 x 5 both pass, 3 x 7 does not.
    for (const TGSAufgabe& a : Aufgaben()) {
        EXPECT_EQ(a.Rechenart, TRechenart::Mal);
        EXPECT_TRUE(a.Operand1 == 2 || a.Operand1 == 5 || a.Operand1 == 10 || a.Operand2 == 2 ||
                    a.Operand2 == 5 || a.Operand2 == 10)
            << a.Operand1 << " x " << a.Operand2;
    }
    EXPECT_EQ(z->windowTitle(), Version::Hauptfenstertitel());

    // Cancel in the dialog changes nothing.
    const auto aufgaben = Aufgaben();
    // Replaces the earlier handler, which would choose a worksheet again.
    modal = [](QDialog&) { return int(QDialog::Rejected); };
    z->VorlageClick();
    EXPECT_EQ(Aufgaben(), aufgaben);
}
