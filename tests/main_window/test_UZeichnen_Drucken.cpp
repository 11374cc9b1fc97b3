// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pdfseiten.h"
#include "Zeichnenfenster.h"

#include "UDrucken.h"
#include "UInfo.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

namespace {

// Prints worksheets from the drawing window into a PDF, or copies them to the clipboard, then
// reads the result back and checks it along with the state the window is left in. DruckTest calls
// PdfDrucken directly and works in a temporary folder; DruckDialogTest builds on it and goes
// through the print dialog, with handlers on z and in modal standing in for the user and the
// printer. KopierTest is separate and compares the clipboard's SVG with its image. Both printing
// fixtures need the base SetUp to run first, because their own steps rely on what it prepares.
class DruckTest : public Zeichnenfenster {
protected:
    void SetUp() override {
        Zeichnenfenster::SetUp();
        ASSERT_TRUE(ordner.isValid());
        pdf = ordner.filePath("blaetter.pdf");
    }

    // A page of exactly zeilen x spalten problems.
    void Fest(int zeilen, int spalten) {
        // Fixed counts must be switched on and both values set before the single click, which has
        // to apply rows and columns together. A failing ASSERT here leaves only Fest, not the test
        // that called it.
        z->RBGenauFestlegen->setChecked(true);
        z->UDZeilen->setValue(zeilen);
        z->UDSpalten->setValue(spalten);
        z->UDZeilenClick();
        ASSERT_EQ(z->Seite->Zeilenzahl, zeilen);
        ASSERT_EQ(z->Seite->Spaltenzahl, spalten);
    }

    // Prints to the same path on each call, so pages from an earlier call are replaced and must be
    // kept by value if a test still needs them. A failed print is reported without stopping, and
    // the file is then read anyway.
    std::vector<Druckseite> Drucken(int blaetter, int exemplare, bool nummern, bool loesungen) {
        EXPECT_TRUE(z->PdfDrucken(pdf, blaetter, exemplare, nummern, loesungen));
        return Seiten(pdf);
    }

    // Only the finished file is left in the folder: no temporary file.
    QStringList Dateien() const {
        // Hidden files are listed too, so that a leftover temporary file whose name starts with a
        // dot would also be noticed.
        return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir ordner;
    QString pdf;
};

// The order the print dialog's counts and boxes give, page by page: 'A' a problem sheet, 'L'
// its solution sheet, each with the sheet number it carries ("" for none).
TEST_F(DruckTest, PagesComeInTheOrderOfSheetsCopiesAndSolutions) {
    // A sheet takes one page per copy plus one if solutions are wanted, so 2 sheets with 3 copies
    // give 2 x (3 + 1) = 8 pages. In these rows the solution sheet comes just before the last
    // copy, and with numbers on only those two carry the number.
    const struct {
        int blaetter, exemplare;
        bool nummern, loesungen;
        std::vector<std::pair<char, QString>> seiten;
    } faelle[] = {
        {1, 1, false, false, {{'A', ""}}},
        {1, 2, true, true, {{'A', ""}, {'L', "1"}, {'A', "1"}}},
        {2,
         3,
         true,
         true,
         {{'A', ""},
          {'A', ""},
          {'L', "1"},
          {'A', "1"},
          {'A', ""},
          {'A', ""},
          {'L', "2"},
          {'A', "2"}}},
        {1, 2, false, true, {{'A', ""}, {'L', ""}, {'A', ""}}},
        // Without solution sheets every copy carries its sheet's number.
        {2, 2, true, false, {{'A', "1"}, {'A', "1"}, {'A', "2"}, {'A', "2"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.blaetter << " x " << f.exemplare << " numbers "
                                        << f.nummern << " solutions " << f.loesungen);
        const std::vector<Druckseite> s = Drucken(f.blaetter, f.exemplare, f.nummern, f.loesungen);
        ASSERT_EQ(s.size(), f.seiten.size());
        // A problem sheet of each sheet is the reference: solutions add the answers' digits.
        const int proBlatt = static_cast<int>(s.size()) / f.blaetter;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Integer division finds the first page of the same sheet: with 4 pages per sheet,
            // page index 6 gives 6 / 4 * 4 = 4. That page can serve as the reference because each
            // row above starts its sheets with a problem sheet, so a new row must do so too.
            const Druckseite& erste = s[i / proBlatt * proBlatt];
            EXPECT_EQ(s[i].Nummer.toStdString(), f.seiten[i].second.toStdString())
                << "page " << i + 1;
            // A solution sheet can't be compared by text, so it only has to show more digits.
            // Copies must match exactly even where the last one is numbered and the first is not,
            // which holds only while Text leaves the sheet number out.
            if (f.seiten[i].first == 'L')
                EXPECT_GT(s[i].Ziffern, erste.Ziffern) << "page " << i + 1;
            else
                EXPECT_EQ(s[i].Text, erste.Text) << "page " << i + 1;
        }
        // In both rows with two sheets the first and last pages are problem sheets, so a
        // difference between them comes from the problems and not from printed answers.
        if (f.blaetter == 2) {
            EXPECT_NE(s.front().Text, s.back().Text) << "each sheet has its own problems";
        }
        // Printing changes solution display and sheet number for single pages. Both must be back
        // at their resting values, with -1 for no number, or the next row of the table would start
        // from a changed window.
        EXPECT_FALSE(z->CBLoesungaufPlatzhalter->isChecked());
        EXPECT_FALSE(z->Seite->LoesungAufPlatzhalter);
        EXPECT_EQ(z->Seite->Blattnummer, -1);
        EXPECT_EQ(Dateien(), QStringList{"blaetter.pdf"});
    }
}

TEST_F(DruckTest, OneSheetKeepsItsProblemsAndItsPage) {
    const std::vector<TGSAufgabe> vorher = Aufgaben();
    // Seitenstand moves on with new sets, so an equal value shows that none was made, even one
    // that happened to look the same. The operands are compared as well, in case the page was
    // altered in place.
    const auto stand = z->Seitenstand();
    Drucken(1, 2, true, true);
    EXPECT_EQ(z->Seitenstand(), stand) << "no new set for a single sheet";
    const std::vector<TGSAufgabe> nachher = Aufgaben();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        EXPECT_EQ(nachher[i].Operand1, vorher[i].Operand1) << i;
        EXPECT_EQ(nachher[i].Operand2, vorher[i].Operand2) << i;
        EXPECT_EQ(nachher[i].Rechenart, vorher[i].Rechenart) << i;
    }
}

TEST_F(DruckTest, WithResultsAlreadyShownSolutionAndProblemSheetsPrintAlike) {
    z->CBLoesungaufPlatzhalter->setChecked(true);
    const std::vector<Druckseite> s = Drucken(1, 2, false, true);
    // Two copies and one solution sheet make three pages, with the solution in the middle.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Text, s[1].Text);
    EXPECT_EQ(s[1].Text, s[2].Text);
    // The box has to return to the value it had before the run. Simply clearing it after printing
    // would pass the other tests but fail here.
    EXPECT_TRUE(z->CBLoesungaufPlatzhalter->isChecked());
}

// Between different sheets new sets are made until one has the first sheet's rows and
// columns: one try when the count is fixed, all fifty when the shape has changed meanwhile.
TEST_F(DruckTest, NewSetsAreTriedUntilTheFirstSheetsShapeComesBack) {
    Fest(3, 2);
    auto stand = z->Seitenstand();
    Drucken(3, 1, false, false);
    // Three sheets have only two gaps between them, yet three sets are counted, because one is
    // also made after the last sheet.
    EXPECT_EQ(z->Seitenstand() - stand, 3u) << "one new set after each sheet";

    stand = z->Seitenstand();
    // The callback runs while printing is under way, so the row count changes after page 1 of 4,
    // when the first sheet's shape of three rows is already settled. Returning true lets the run
    // go on.
    z->Druckfortschritt = [this](int gedruckt, int) {
        if (gedruckt == 1) {
            z->UDZeilen->setValue(4); // every set from now on has four rows
            z->UDZeilenClick();
        }
        return true;
    };
    const std::vector<Druckseite> s = Drucken(2, 2, false, false);
    EXPECT_EQ(s.size(), 4u);
    // No set can have three rows any more, so the fifty tries are used up after each of the two
    // sheets: 2 x 50 = 100. The limit keeps the search from running forever.
    EXPECT_EQ(z->Seitenstand() - stand, 100u);
    EXPECT_EQ(z->Seite->Zeilenzahl, 4) << "the last set is used";
}

// The new sets of further sheets exist only for the printer: the page the teacher edited by
// hand comes back, and a save afterwards stores the page that was shown.
TEST_F(DruckTest, SeveralSheetsGiveThePreviewBackAsItWas) {
    for (const bool loesungen : {false, true}) {
        // The reference is fetched anew in each pass and not used after printing, since printing
        // exchanges the page's problems.
        TAufgabe& p = z->Seite->Aufgabe(0, 0);
        p.Daten.Operand1 = 77;
        p.Daten.Operand2 = 3;
        p.Daten.Rechenart = TRechenart::Mal;
        p.Daten.Ergebnis = 231;
        // Called after the four fields are set so that it works from the new values. The result is
        // entered by hand and must fit the operands: 77 x 3 = 231.
        p.QuersummeBerechnen();
        const std::vector<TGSAufgabe> vorher = Aufgaben();
        ASSERT_TRUE(z->SaveFile(ordner.filePath("vorher.zkb")));

        const std::vector<Druckseite> s = Drucken(3, 1, false, loesungen);
        ASSERT_EQ(s.size(), loesungen ? 6u : 3u);
        // The edited problem must appear on the first page: sheet one is the page as shown, and
        // only later sheets get new sets.
        EXPECT_TRUE(s.front().Text.contains("77")) << s.front().Text.toStdString();
        EXPECT_NE(s.front().Text, s.back().Text);

        EXPECT_EQ(Aufgaben(), vorher) << "with solution sheets: " << loesungen;
        ASSERT_TRUE(z->SaveFile(ordner.filePath("nachher.zkb")));
        QFile a(ordner.filePath("vorher.zkb")), b(ordner.filePath("nachher.zkb"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Comparing the saved bytes also covers what a save stores besides the problems that
        // Aufgaben returns.
        EXPECT_EQ(a.readAll(), b.readAll());
    }
}

TEST_F(DruckTest, ACancelledRunLeavesNoFileAndThePageAsItWas) {
    QFile alt(pdf);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("the user's old file");
    alt.close();

    std::vector<int> gefragt;
    // Two sheets of two copies and one solution make 2 x 3 = 6 pages. The callback answers true
    // after page 1 and false after page 2, and must not be asked again after that.
    z->Druckfortschritt = [&](int gedruckt, int gesamt) {
        gefragt.push_back(gedruckt);
        EXPECT_EQ(gesamt, 6);
        return gedruckt < 2;
    };
    EXPECT_FALSE(z->PdfDrucken(pdf, 2, 2, true, true));
    EXPECT_EQ(gefragt, (std::vector<int>{1, 2}));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    // An existing file may be replaced only by a finished run, so output must not go straight into
    // the target while pages are still being printed.
    EXPECT_EQ(alt.readAll(), QByteArray("the user's old file"));
    EXPECT_EQ(Dateien(), QStringList{"blaetter.pdf"});
    // By the page order tested above, page 2 is the solution sheet with number 1. The run
    // therefore stops just where solutions and number are in use, and cancelling must reset both.
    EXPECT_FALSE(z->CBLoesungaufPlatzhalter->isChecked());
    EXPECT_EQ(z->Seite->Blattnummer, -1);
}

TEST_F(DruckTest, AFileThatCannotBeWrittenIsNamedInTheError) {
    // The folder "missing" is never created, so the file can't be opened for writing.
    const QString datei = ordner.filePath("missing/blaetter.pdf");
    // Caught by hand rather than with EXPECT_THROW because the message must be checked too: it has
    // to carry the full path as UTF-8.
    try {
        z->PdfDrucken(datei, 1, 1, false, false);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(datei)) << e.what();
    }
    EXPECT_TRUE(Dateien().isEmpty());
}

// The PDF's pages have the paper the preview shows, whichever paper that is.
TEST_F(DruckTest, ThePdfHasThePaperOfThePreview) {
    const struct {
        QPageSize::PageSizeId papier;
        QPageLayout::Orientation lage;
        QSizeF punkte;
    } faelle[] = {
        {QPageSize::A4, QPageLayout::Portrait, {595.3, 841.9}},
        {QPageSize::Letter, QPageLayout::Portrait, {612, 792}},
        {QPageSize::A5, QPageLayout::Landscape, {595.3, 419.5}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QPageSize(f.papier).name().toStdString());
        // The margins are left, top, right and bottom in millimetres, all different. They take 1 +
        // 3 = 4 mm from the width and 2 + 4 = 6 mm from the height, so mixed-up sides would show.
        z->Druckerwahl.Papier = QPageLayout(QPageSize(f.papier), f.lage, QMarginsF(1, 2, 3, 4),
                                            QPageLayout::Millimeter);
        z->SetPrinter();
        // The writer holds its printable area in whole points.
        constexpr double punkt = 2.54 / 72;
        // PapierBreite is the printable width in centimetres. For A4, 595.3 points x 2.54 / 72 is
        // 21.0 cm, less 0.4 gives 20.6; the tolerance of 1.5 points is about 0.05 cm.
        EXPECT_NEAR(z->Blatt->PapierBreite, f.punkte.width() * punkt - 0.4, 1.5 * punkt);
        EXPECT_NEAR(z->Blatt->PapierHoehe, f.punkte.height() * punkt - 0.6, 1.5 * punkt);
        const auto zeilen = z->Seite->Zeilenzahl;
        const auto spalten = z->Seite->Spaltenzahl;
        const std::vector<Druckseite> s = Drucken(1, 2, false, false);
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].Text, s[1].Text);
        // The PDF's page is the whole sheet of paper in points, so no margins are taken off here.
        for (const QSizeF& g : Seitengroessen(pdf)) {
            EXPECT_NEAR(g.width(), f.punkte.width(), 1);
            EXPECT_NEAR(g.height(), f.punkte.height(), 1);
        }
        EXPECT_EQ(z->Seite->Zeilenzahl, zeilen) << "printing keeps the preview's layout";
        EXPECT_EQ(z->Seite->Spaltenzahl, spalten);
    }
}

// Without a printer the preview and the PDF take the paper of the user's locale.
TEST_F(DruckTest, WithoutAPrinterPreviewAndPdfHaveTheLocalesPaper) {
    // In the first, third and fourth rows LANG stands for the other paper size, so the expected
    // one can only come from LC_PAPER or LC_ALL. The second row takes Letter from LANG itself.
    const struct {
        const char *lcPaper, *lcAll, *lang;
        QSizeF punkte;
    } faelle[] = {
        {"en_US.UTF-8", "", "de_DE.UTF-8", {612, 792}},
        {"", "", "en_CA.UTF-8", {612, 792}},
        {"de_DE.UTF-8", "", "en_US.UTF-8", {595.3, 841.9}},
        {"", "fr_FR.UTF-8", "en_US.UTF-8", {595.3, 841.9}},
    };
    const char* namen[] = {"LC_PAPER", "LC_ALL", "LANG"};
    // The flag is kept beside the value because qgetenv returns an empty array both for an unset
    // variable and for an empty one.
    std::vector<std::pair<QByteArray, bool>> vorher;
    for (const char* n : namen)
        vorher.emplace_back(qgetenv(n), qEnvironmentVariableIsSet(n));
    // The environment belongs to the whole process, so later tests would see these locales. The
    // guard restores it even when an ASSERT leaves the test early, and it must stay declared after
    // vorher, which it reads.
    const auto zurueck = qScopeGuard([&] {
        for (int i = 0; i < 3; ++i)
            vorher[i].second ? qputenv(namen[i], vorher[i].first) : qunsetenv(namen[i]);
    });
    z->DruckerVorhanden = [] { return false; };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.lcPaper << " " << f.lcAll << " " << f.lang);
        qputenv("LC_PAPER", f.lcPaper);
        qputenv("LC_ALL", f.lcAll);
        qputenv("LANG", f.lang);
        // Must follow the three qputenv calls, since the paper checked below has to come from this
        // row's locale.
        z->DruckerlisteAbwarten();
        constexpr double punkt = 2.54 / 72;
        // Here the printable area is 20 points smaller than the paper in each direction: Letter's
        // 612 points leave 592, or about 20.9 cm.
        EXPECT_NEAR(z->Blatt->PapierBreite + 20 * punkt, f.punkte.width() * punkt, 1.5 * punkt);
        EXPECT_NEAR(z->Blatt->PapierHoehe + 20 * punkt, f.punkte.height() * punkt, 1.5 * punkt);
        Drucken(1, 1, false, false);
        const std::vector<QSizeF> groessen = Seitengroessen(pdf);
        ASSERT_EQ(groessen.size(), 1u);
        EXPECT_NEAR(groessen[0].width(), f.punkte.width(), 1);
        EXPECT_NEAR(groessen[0].height(), f.punkte.height(), 1);
    }
}

// The print dialog on a machine without a printer: OK asks for a PDF file.
class DruckDialogTest : public DruckTest {
protected:
    void SetUp() override {
        DruckTest::SetUp();
        z->DruckerVorhanden = [] { return false; };
        // The answer is read when the question is asked, so a test can set it after SetUp. Left
        // unset, it stands for a cancelled file dialog.
        z->PdfDateiFragen = [this] {
            ++gefragt;
            return antwort;
        };
    }

    // Runs the print dialog, sets it up with einrichten and presses OK.
    void OkDruecken(const std::function<void(TFDrucken&)>& einrichten = {}) {
        // Takes the place of the user while the dialog is open. The cast to a reference throws if
        // some other dialog appears. Since einrichten is captured by reference, the handler may be
        // used only until OkDruecken returns.
        modal = [&](QDialog& d) {
            auto& drucken = dynamic_cast<TFDrucken&>(d);
            if (einrichten)
                einrichten(drucken);
            drucken.BOKClick();
            return drucken.result();
        };
        z->BDruckenClick();
    }

    int gefragt = 0;
    QString antwort;
};

TEST_F(DruckDialogTest, OkPrintsIntoTheFileTheUserNames) {
    antwort = ordner.filePath("blaetter"); // the suffix is added
    OkDruecken([](TFDrucken& d) {
        d.EVerschBlaetter->Eingabe()->setText("2");
        d.CBLoesungsblaetter->setChecked(true);
    });
    EXPECT_EQ(gefragt, 1);
    // Two sheets, each with one copy and one solution sheet, make 2 x 2 = 4 pages.
    EXPECT_EQ(Seiten(pdf).size(), 4u);
    EXPECT_TRUE(z->DruckDialog->LDruckziel->text().contains("No printer"))
        << z->DruckDialog->LDruckziel->text().toStdString();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
}

TEST_F(DruckDialogTest, CancelOfTheFileDialogPrintsNothing) {
    OkDruecken();
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(Dateien().isEmpty());
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(DruckDialogTest, APrintingErrorReachesTheUserAsAMessage) {
    antwort = ordner.filePath("missing/blaetter.pdf");
    OkDruecken();
    // PdfDrucken throws for such a path. On the way through the dialog the exception has to become
    // exactly one message, still naming the file.
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains(antwort)) << fehler[0].toStdString();
}

TEST_F(DruckDialogTest, TheDialogIsMadeOnceAndKeepsItsValues) {
    modal = [](QDialog& d) {
        auto& drucken = dynamic_cast<TFDrucken&>(d);
        drucken.EExemplare->setValue(7);
        drucken.BAbbruchClick();
        return drucken.result();
    };
    z->BDruckenClick();
    TFDrucken* erster = z->DruckDialog;
    ASSERT_NE(erster, nullptr);
    // This second handler leaves the dialog untouched, so the 7 found below can only have survived
    // from the first run.
    modal = [](QDialog& d) { return d.result(); };
    z->BDruckenClick();
    EXPECT_EQ(z->DruckDialog, erster);
    EXPECT_EQ(z->DruckDialog->EExemplare->value(), 7);
    EXPECT_EQ(gefragt, 0) << "Cancel prints nothing";
}

// Cancel still re-measures: the preview follows the paper chosen for the printer.
TEST_F(DruckDialogTest, CancelLaysThePageOutForTheChosenPaper) {
    const double breite = z->Blatt->PapierBreite;
    z->Druckerwahl.Papier = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, {});
    modal = [](QDialog& d) {
        dynamic_cast<TFDrucken&>(d).BAbbruchClick();
        return d.result();
    };
    z->BDruckenClick();
    // A5 is 14.8 cm wide, about 0.7 of A4 or Letter, so the factor 0.8 leaves room for differing
    // margins.
    EXPECT_LT(z->Blatt->PapierBreite, breite * 0.8);
    // The measured paper alone isn't enough: the problems must also have been laid out again to
    // fit the narrower width.
    EXPECT_LE(z->Seite->Satzbreite, z->Blatt->PapierBreite);
}

class KopierTest : public Zeichnenfenster {
protected:
    // The picture on the clipboard after a copy: its SVG, the SVG's size and its image.
    void Kopieren() {
        z->Kopieren1Click();
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(daten, nullptr);
        ASSERT_TRUE(daten->hasFormat("image/svg+xml"));
        ASSERT_TRUE(daten->hasImage());
        svg = daten->data("image/svg+xml");
        bild = qvariant_cast<QImage>(daten->imageData());
        QSvgRenderer leser(svg);
        ASSERT_TRUE(leser.isValid());
        svgGroesse = leser.viewBox().size();
    }

    // The image is the SVG's picture at 300 dpi: as large on paper, and saying so.
    void BildPasstZumSvg() const {
        // Dividing by SchirmBasisX turns SVG units into centimetres, by 2.54 into inches, and 300
        // gives pixels. With a base of 96 dpi, or 37.8 units per centimetre, the factor would be
        // 300 / 96 = 3.125.
        const double mass = 300 / (z->Blatt->SchirmBasisX * 2.54);
        EXPECT_EQ(bild.size(), QSize(std::lrint(svgGroesse.width() * mass),
                                     std::lrint(svgGroesse.height() * mass)));
        // 300 dots per inch are 300 / 0.0254 = 11811 dots per metre, rounded to a whole number.
        EXPECT_EQ(bild.dotsPerMeterX(), 11811);
        EXPECT_EQ(bild.dotsPerMeterY(), 11811);
    }

    QByteArray svg;
    QSize svgGroesse;
    QImage bild;
};

TEST_F(KopierTest, ThePictureIsCutToTheDrawnExtentAndItsImageIsAt300Dpi) {
    const QByteArray svgVorher = [this] {
        Kopieren();
        return svg;
    }();
    // A reference to the live sheet, so the checks after later copies see the frame values of the
    // latest one.
    const TBlatt& b = *z->Blatt;
    // The frame is in centimetres, and the picture reaches 0.4 cm past its right and bottom edges.
    const QSize erwartet(std::lrint((b.RahmenRechts + 0.4 - b.RahmenLinks) * b.SchirmPunkteX),
                         std::lrint((b.RahmenUnten + 0.4 - b.RahmenOben) * b.SchirmPunkteY));
    EXPECT_EQ(svgGroesse, erwartet);
    BildPasstZumSvg();
    // At 100 % the image is the drawn extent at 300 dpi: an A4 page of 21 cm is 2480 pixels
    // wide, its extent a little less.
    EXPECT_NEAR(bild.width(), (b.RahmenRechts + 0.4 - b.RahmenLinks) / 2.54 * 300, 4);
    // The extent is first rounded to whole SVG units and then scaled up, so a few pixels of
    // difference are normal.
    EXPECT_NEAR(bild.height(), (b.RahmenUnten + 0.4 - b.RahmenOben) / 2.54 * 300, 4);
    EXPECT_GT(bild.width(), 1500);
    EXPECT_EQ(bild.format(), QImage::Format_Grayscale8) << "a page in black keeps less memory";
    // What a word processor gets: a PNG of that size that says 300 dpi.
    QByteArray png;
    {
        // The inner block ends the buffer's life before its bytes are read back.
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(bild.save(&puffer, "PNG"));
    }
    const QImage gelesen = QImage::fromData(png, "PNG");
    EXPECT_EQ(gelesen.size(), bild.size());
    EXPECT_EQ(gelesen.dotsPerMeterX(), 11811);
    // Copying draws through the same sheet object as the preview, so the output flags and the
    // shift must be cleared again afterwards.
    EXPECT_FALSE(b.Ausgabe);
    EXPECT_FALSE(b.AlsMetadatei);
    EXPECT_EQ(b.VerschiebungX, 0);
    const QSize ganz = bild.size();

    // One problem at the top-left margin: a picture only as large as that problem.
    z->RBGenauFestlegen->setChecked(true);
    Kopieren();
    BildPasstZumSvg();
    EXPECT_EQ(z->Seite->Zeilenzahl * z->Seite->Spaltenzahl, 1);
    EXPECT_LT(bild.width(), ganz.width() / 2);
    EXPECT_LT(bild.height(), ganz.height() / 4);
    EXPECT_NEAR(b.RahmenLinks, z->Seitenwahl().RandWerte[1], 0.5);
    EXPECT_NEAR(b.RahmenOben, z->Seitenwahl().RandWerte[3], 0.5);
    // The problem is in it, and the preview's scale holds: twice the zoom, twice the size.
    const QImage grau = bild.convertToFormat(QImage::Format_Grayscale8);
    int dunkel = 0;
    // Size checks alone would accept a blank picture, so pixels darker than mid-grey are counted.
    for (int y = 0; y < grau.height(); ++y)
        for (int x = 0; x < grau.width(); ++x)
            dunkel += qGray(grau.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dunkel, 200);
    const QSize klein = svgGroesse;
    z->ZoomGewaehlt(4);
    Kopieren();
    // Both widths are rounded to whole units. Doubling the first can double its error of 0.5 to 1,
    // and the second adds up to 0.5, so 2 is enough.
    EXPECT_NEAR(svgGroesse.width(), 2 * klein.width(), 2);
    BildPasstZumSvg();
}

TEST_F(KopierTest, AColouredTextKeepsItsColourInTheImage) {
    // The lowest byte of Farbe is red, so 0x0000FF must come out as red and not as blue.
    SeitenwahlAendern(*z, [](TSeitenwahl& w) { w.Schriften[1].Schrift.Farbe = 0x0000FF; });
    z->BNeueAufgabeClick();
    Kopieren();
    ASSERT_NE(bild.format(), QImage::Format_Grayscale8);
    bool rot = false;
    // Looks at every second pixel of every second row and stops at the first red one. The loose
    // limits also accept red that smoothing has blended slightly with the paper.
    for (int y = 0; y < bild.height() && !rot; y += 2)
        for (int x = 0; x < bild.width() && !rot; x += 2) {
            const QColor c = bild.pixelColor(x, y);
            rot = c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_TRUE(rot);
}

TEST_F(KopierTest, TheAboutHintComesAtMostOncePerRun) {
    auto* info = new TFInfo(z.get());
    z->FensterSetzen({einstellungen.get(), info, ueberschrift, nummerierung, edit});
    z->RBGenauFestlegen->setChecked(true); // a small page copies fast
    int gezeigt = 0;
    modal = [&](QDialog& d) {
        EXPECT_EQ(&d, info);
        ++gezeigt;
        return int(QDialog::Accepted);
    };
    // The count must be exactly one, so the hint has to appear somewhere within these 150 copies
    // and must not return in the rest.
    for (int i = 0; i < 150; ++i)
        z->Kopieren1Click();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(z->KopierHinweisGezeigt);
}

} // namespace
