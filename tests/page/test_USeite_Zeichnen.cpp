// SPDX-License-Identifier: GPL-3.0-or-later
#include "seite_fixture.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>

namespace {

// The words whose box lies within [oben, unten) and [links, rechts), left to right, joined.
QString Text(const std::vector<Wort>& woerter, double oben, double unten, double links = -1,
             double rechts = 100) {
    // A word counts by its vertical middle, so in adjoining bands it falls into exactly one, even
    // when its box sticks out a little. Across the page just its left edge decides, so a word may
    // reach beyond rechts. The default limits, -1 and 100, are in centimetres and leave the full
    // width open.
    std::vector<Wort> auswahl;
    for (const Wort& w : woerter) {
        const double mitte = (w.y + w.y2) / 2;
        if (mitte >= oben && mitte < unten && w.x >= links && w.x < rechts)
            auswahl.push_back(w);
    }
    // Sorting looks at x alone. A band that covers several lines therefore mixes their words, so
    // callers that compare whole strings pass a band one line high.
    std::sort(auswahl.begin(), auswahl.end(),
              [](const Wort& a, const Wort& b) { return a.x < b.x; });
    // Nothing is put between the words, which is why the expected strings in the tests read like
    // "1)2)3)4)".
    QString s;
    for (const Wort& w : auswahl)
        s += w.text;
    return s;
}

// Picks words by their last character and keeps their order. The tests tell problem numbers by ")"
// and answers by ";", so a word with a blank before that sign would be split and only its last
// piece found.
std::vector<Wort> MitEndung(const std::vector<Wort>& woerter, QChar ende) {
    std::vector<Wort> auswahl;
    std::copy_if(woerter.begin(), woerter.end(), std::back_inserter(auswahl),
                 [ende](const Wort& w) { return w.text.endsWith(ende); });
    return auswahl;
}

// Black has the gray value 0 and silver 192, so silver writing does not count as dark. Pure red
// has 255 * 11 / 32 = 87 and does count, so a spot the page leaves unpainted in a preview looks
// like ink here.
bool Dunkel(const QImage& bild, int x, int y) {
    return qGray(bild.pixel(x, y)) < 100;
}

// Adds painting into an image to the page fixture. Vorschau sets zoom and offset on the shared
// blatt and leaves them there, and Px and Py ask that same blatt to turn centimetres into pixels.
// They therefore fit the image painted last; call them after Vorschau, not before it.
class ZeichnenTest : public SeiteTest {
protected:
    // Paints the page as the preview does, at zoom, with (vx, vy) cm at the top-left corner.
    QImage Vorschau(double zoom, double vx, double vy, int breite, int hoehe) {
        blatt.Zoom = zoom;
        blatt.PapierMessen(breite, hoehe);
        blatt.VersatzX = vx;
        blatt.VersatzY = vy;
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        // A new QImage has undefined contents, so it gets a definite colour before the page is
        // painted over it.
        bild.fill(Qt::red);
        QPainter maler(&bild);
        // blatt works with the local painter between these two calls. Abschliessen has to come
        // while that painter still exists, before the function returns.
        blatt.Vorbereiten(maler);
        seite->SeiteZeichnen();
        blatt.Abschliessen();
        return bild;
    }
    // At zoom 1 without offset. 800 by 1130 pixels have nearly the proportions of an A4 sheet.
    QImage GanzeSeite() { return Vorschau(1.0, 0, 0, 800, 1130); }
    int Px(double x) const { return blatt.XPixel(true, x); }
    int Py(double y) const { return blatt.YPixel(true, y); }
};

// Eight entries are given for six cells. The grid is filled row by row, so the error lands in row
// 0, column 1, with proper problems on both sides of it.
TEST_F(ZeichnenTest, RectanglesFollowTheColumnsAndErrorsHaveNone) {
    Fest(2, 3);
    Menge({Aufgabe(1, 2), Fehler("Choose problem type!"), Aufgabe(33, 4), Aufgabe(5, 6),
           Aufgabe(7, 8), Aufgabe(9, 10), Aufgabe(11, 12), Aufgabe(13, 14)});
    seite->Ueberschrift = QStringList{"Rechnen"};
    seite->Anordnen(true);
    // The page is painted before the rectangles are read; the image itself is not used.
    GanzeSeite();
    // The distance from the top of one row to the top of the next.
    const double zeile = seite->Zeilenhoehe + seite->Zeilenluecke;
    for (int i = 0; i < 2; ++i) {
        double links = seite->RandLinks;
        for (int j = 0; j < 3; ++j) {
            const TAufgabe& p = seite->Aufgabe(i, j);
            const double gesamt = seite->Spaltenmaxima[j]->Gesamtbreite;
            // An error has an empty rectangle, but its column keeps its width: links moves on
            // below in either case, so the problem to its right must stand where it would stand
            // beside a proper one.
            if (p.IstFehler()) {
                EXPECT_EQ(p.Links, 0);
                EXPECT_EQ(p.Rechts, 0);
                EXPECT_EQ(p.Unten, 0);
            } else {
                EXPECT_NEAR(p.Links, links, 1e-9) << i << j;
                EXPECT_NEAR(p.Rechts, links + gesamt, 1e-9);
                EXPECT_NEAR(p.Oben, seite->RandOben + seite->Kopfhoehe + i * zeile, 1e-9);
                EXPECT_NEAR(p.Unten, p.Oben + seite->Zeilenhoehe, 1e-9);
            }
            links += gesamt; // fixed counts keep the minimum spacing
        }
    }
    // The test sets a heading and no text below it, so the head ends with the heading's height.
    EXPECT_DOUBLE_EQ(seite->KopfEnde, seite->RandOben + seite->Ueberschrifthoehe);
    const auto woerter = PdfWoerter(blatt, *seite);
    // The message is printed although the error's rectangle is empty. The band of 0 to 30 cm takes
    // in the words of all rows.
    EXPECT_TRUE(Text(woerter, 0, 30).contains("Error!"));
}

// No counts are fixed here, so the layout chooses the columns and spreads them over the type area.
TEST_F(ZeichnenTest, MaximisedColumnsEndAtTheRightMargin) {
    Menge(Verschiedene(300));
    seite->Anordnen(true);
    GanzeSeite();
    // Keeps the index Spaltenzahl - 1 valid and makes sure there is a gap between columns that can
    // be widened.
    ASSERT_GE(seite->Spaltenzahl, 2);
    const TAufgabe& letzte = seite->Aufgabe(0, seite->Spaltenzahl - 1);
    // Rechts includes the space after the column. For the last column that space hangs over the
    // margin, so it is taken off before comparing.
    EXPECT_NEAR(letzte.Rechts - seite->Spaltenabstand, seite->RandLinks + seite->Satzbreite, 1e-9);
    EXPECT_GT(seite->Spaltenbreitensumme, 0);
}

// Three rows of four columns. Across, row 2 begins with 2 * 4 + 1 = 9. Downwards, neighbours in a
// row differ by the three rows: 1, 4, 7, 10 in row 0 and 3, 6, 9, 12 in row 2.
TEST_F(ZeichnenTest, NumberingAcrossAndDownwards) {
    Fest(3, 4);
    seite->MitNummerierung = true;
    seite->ZeichenNachNummer = ")";
    const struct {
        bool abwaerts;
        const char* zeile0;
        const char* zeile2;
    } faelle[] = {{false, "1)2)3)4)", "9)10)11)12)"}, {true, "1)4)7)10)", "3)6)9)12)"}};
    for (const auto& f : faelle) {
        seite->VertikalNummerieren = f.abwaerts;
        Menge(Verschiedene(20, 1, 1));
        seite->Anordnen(true);
        const auto woerter = PdfWoerter(blatt, *seite);
        const auto nummern = MitEndung(woerter, ')');
        // Read after PdfWoerter has drawn the page, so that the bands belong to the same drawing
        // as the words.
        const double y0 = seite->Aufgabe(0, 0).Oben, y2 = seite->Aufgabe(2, 0).Oben;
        const double h = seite->Zeilenhoehe;
        EXPECT_EQ(Text(nummern, y0, y0 + h), f.zeile0);
        EXPECT_EQ(Text(nummern, y2, y2 + h), f.zeile2);
    }
}

// The seventh problem, with the sum 31, has no cell in the 2 by 3 grid, and its answer must not
// turn up in the results column.
TEST_F(ZeichnenTest, ResultsColumnPlainAndShuffledInAlignedColumns) {
    Fest(2, 3);
    seite->MitLoesungsspalte = true;
    // Shown: row 0 has the sums 2, 12, 103 and row 1 the sums 3, 22, 203.
    const std::vector<TGSAufgabe> menge = {Aufgabe(1, 1), Aufgabe(10, 2), Aufgabe(100, 3),
                                           Aufgabe(2, 1), Aufgabe(20, 2), Aufgabe(200, 3),
                                           Aufgabe(30, 1)};
    const struct {
        bool gemischt;
        const char* zeile0;
        const char* zeile1;
    } faelle[] = {{false, "2;12;103;", "3;22;203;"}, {true, "3;2;203;", "12;22;103;"}};
    for (const auto& f : faelle) {
        seite->LoesungenDurcheinander = f.gemischt;
        Menge(menge);
        seite->Anordnen(true);
        // Replaces the order chosen by Anordnen, so it has to follow that call. Entries count from
        // 1 and entry 0 stands for no place. Place 1 takes problem 4 with the sum 3, place 2
        // problem 1 with 2, place 3 problem 6 with 203, giving "3;2;203;". Places 4 to 6 take
        // problems 2, 5 and 3, giving "12;22;103;".
        seite->Mischung = {0, 4, 1, 6, 2, 5, 3};
        const auto woerter = PdfWoerter(blatt, *seite);
        const auto antworten = MitEndung(woerter, ';');
        const double y0 = seite->Aufgabe(0, 0).Oben, y1 = seite->Aufgabe(1, 0).Oben;
        const double h = seite->Zeilenhoehe;
        EXPECT_EQ(Text(antworten, y0, y0 + h), f.zeile0);
        EXPECT_EQ(Text(antworten, y1, y1 + h), f.zeile1);

        // The answers of both rows start at the same places.
        const auto anfaenge = [&](double oben) {
            // Collects the left edges of one row's answers and sorts them, so that entry k is the
            // k-th answer column whatever the order of the words in the PDF.
            std::vector<double> x;
            for (const Wort& w : antworten)
                if ((w.y + w.y2) / 2 > oben && (w.y + w.y2) / 2 < oben + h)
                    x.push_back(w.x);
            std::sort(x.begin(), x.end());
            return x;
        };
        const auto x0 = anfaenge(y0), x1 = anfaenge(y1);
        // Stops the test before the loop below would read past the end of a shorter vector.
        ASSERT_EQ(x0.size(), 3u);
        ASSERT_EQ(x1.size(), 3u);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(x0[k], x1[k], 0.005) << f.gemischt << " answer " << k;
    }
}

// Preview, problem sheet and solution sheet show the answers in one order, and the same
// problems read again from a file show it too; other problems or columns give another.
TEST_F(ZeichnenTest, ShuffledAnswersKeepTheirOrderWhileProblemsAndColumnsStay) {
    Fest(3, 4);
    seite->MitLoesungsspalte = true;
    seite->LoesungenDurcheinander = true;
    // The first sums are 11, 12, 13, 14 and so on. Unshuffled, the first row of answers would read
    // "11;12;13;14;", which is what the check further down excludes.
    Menge(Verschiedene(60, 10, 1));
    seite->Anordnen(true);
    // The answers of each row, left to right.
    const auto antworten = [&](TSeite& s) {
        // Words are limited to the right of the last problem column, so just the results column is
        // read. The lambda takes the page as an argument but draws it on the shared blatt.
        const auto woerter = MitEndung(PdfWoerter(blatt, s), ';');
        QStringList zeilen;
        for (int i = 0; i < s.Zeilenzahl; ++i)
            zeilen << Text(woerter, s.Aufgabe(i, 0).Oben, s.Aufgabe(i, 0).Oben + s.Zeilenhoehe,
                           s.Aufgabe(i, s.Spaltenzahl - 1).Rechts);
        return zeilen;
    };
    // A copy, because later layouts write to seite->Mischung and the first order is still needed
    // for comparison.
    const std::vector<std::int32_t> mischung = seite->Mischung;
    const QStringList vorschau = antworten(*seite);
    ASSERT_EQ(vorschau.size(), 3);
    // Three rows of four answers, each closed by one semicolon, make 12.
    EXPECT_EQ(vorschau.join(QString()).count(';'), 12);
    EXPECT_NE(vorschau[0], "11;12;13;14;") << "the answers are shuffled";

    // No new set is handed over before this call, so the same problems are laid out a second time
    // and the order must survive that.
    seite->Anordnen(false);
    EXPECT_EQ(antworten(*seite), vorschau) << "the problem sheet";
    seite->LoesungAufPlatzhalter = true;
    seite->Anordnen(false);
    EXPECT_EQ(antworten(*seite), vorschau) << "the solution sheet";
    seite->LoesungAufPlatzhalter = false;

    // Copies the plain data of the problems row by row, the form in which AnordnenGeladen takes
    // them. The copies do not depend on the page that the later calls lay out anew.
    std::vector<std::vector<TGSAufgabe>> gelesen;
    for (const auto& zeile : seite->Zeilen) {
        gelesen.emplace_back();
        for (const auto& a : zeile->Aufgabenliste)
            gelesen.back().push_back(a->Daten);
    }
    // Both rounds build a new page on the same generator object. An order that came from the
    // generator's running state could match once by luck but would hardly do so twice.
    for (int mal = 0; mal < 2; ++mal) {
        TSeite wieder(generator, blatt);
        wieder.EinstellungenSetzen(*seite);
        wieder.AnordnenGeladen(gelesen);
        wieder.Anordnen(false);
        EXPECT_EQ(wieder.Mischung, mischung) << "opened again, time " << mal + 1;
    }

    // Same grid, other numbers: the order has to depend on the problems themselves.
    Menge(Verschiedene(60, 100, 1));
    seite->Anordnen(true);
    EXPECT_NE(seite->Mischung, mischung) << "another set";
    Fest(3, 3);
    seite->Anordnen(false);
    // One entry for each of the 3 * 3 cells plus entry 0, which stands for no place.
    EXPECT_EQ(seite->Mischung.size(), 10u) << "other columns";
}

// The last cell of the single row is an error. Even the sound problem before it, 10 + 1, then gets
// no answer, so no semicolon may appear on the page.
TEST_F(ZeichnenTest, RowEndingInAnErrorGetsNoResults) {
    Fest(1, 2);
    seite->MitLoesungsspalte = true;
    Menge({Aufgabe(10, 1), Fehler("Choose problem type!"), Aufgabe(1, 1)});
    seite->Anordnen(true);
    const auto woerter = PdfWoerter(blatt, *seite);
    EXPECT_FALSE(Text(woerter, 0, 30).contains(';'));
}

TEST_F(ZeichnenTest, WrittenFormHidesChosenDigits) {
    Fest(1, 1);
    seite->Schriftlich = true;
    seite->Gespensteraufgaben = true;
    TGSAufgabe p = Aufgabe(345, 67);
    // The index is the digit place counted from the units, the value the line that hides its
    // digit: 0 the first number, 1 the second, 2 the result. For 345 + 67 = 412 this hides the 5
    // of 345 and the 1 of 412, hence "34?" and "4?2". In the hundreds the choice falls on 67,
    // which has no digit there.
    p.Ziffernwahl[1] = 0;
    p.Ziffernwahl[2] = 2;
    p.Ziffernwahl[3] = 1;
    const double bh = seite->Kaestchenhoehe;
    const struct {
        bool loesungen;
        const char* zeile1;
        const char* zeile3;
    } faelle[] = {{false, "34?", "4?2"}, {true, "345", "412"}};
    for (const auto& f : faelle) {
        seite->LoesungAufPlatzhalter = f.loesungen;
        Menge({p, Aufgabe(1, 1)});
        seite->Anordnen(true);
        // A reference into the page: its rectangle is read after PdfWoerter below has drawn the
        // page.
        const TAufgabe& a = seite->Aufgabe(0, 0);
        const auto woerter = PdfWoerter(blatt, *seite);
        // The result line lies one blank's width lower than two boxes, which leaves room for the
        // bar.
        const double y = a.Oben, y3 = y + 2 * bh + seite->Leerbreite;
        EXPECT_EQ(Text(woerter, y, y + bh, a.Links, a.Rechts), f.zeile1);
        // The operator stands in front of the digit places, at the left end of the problem. The
        // extra 0.1 cm keeps a small deviation of its left edge from dropping it.
        EXPECT_EQ(Text(woerter, y + bh, y + 2 * bh, a.Links - 0.1, a.Rechts), "+67");
        EXPECT_EQ(Text(woerter, y3, y3 + bh, a.Links, a.Rechts), f.zeile3);

        // The empty hundreds place of 67 is crossed out: its box's diagonals meet in the middle.
        const QImage bild = Vorschau(4.0, a.Links - 0.5, a.Oben - 0.5, 600, 700);
        // The digit places begin after a strip of Gleichbreite that holds the operator. The
        // hundreds of a three-digit problem are the first place, so the middle of its box is half
        // a box further on.
        const double x0 = a.Links + seite->Gleichbreite;
        // The crossed box on the second line is a little taller than the others, by 0.4 of a
        // blank, and its middle moves down with it.
        const double d = bh + 0.4 * seite->Leerbreite;
        const int mx = Px(x0 + seite->Kaestchenbreite / 2), my = Py(y + bh + d / 2);
        bool kreuz = false;
        // Looks at 5 by 5 pixels, since rounding to whole pixels can shift the crossing point
        // slightly.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                kreuz = kreuz || Dunkel(bild, mx + dx, my + dy);
        EXPECT_TRUE(kreuz) << f.loesungen;

        // The units place of the first line: a silver "?" or, with the results, a black 5.
        int silber = 0;
        bool schwarz = false;
        // The units are the third place, so they begin two boxes after x0. The strip goes half a
        // box beyond the place to take in a glyph that reaches over its right edge.
        const int links = Px(x0 + 2 * seite->Kaestchenbreite);
        const int rechts = Px(x0 + 3.5 * seite->Kaestchenbreite);
        for (int yy = Py(y); yy < Py(y + bh); ++yy)
            for (int xx = links; xx < rechts; ++xx) {
                silber += bild.pixel(xx, yy) == qRgb(192, 192, 192);
                schwarz = schwarz || Dunkel(bild, xx, yy);
            }
        EXPECT_EQ(schwarz, f.loesungen);
        // The smoothed edge of a black digit can contain a few pixels of exactly this gray, so
        // more than 50 are required before the silver sign counts as present.
        EXPECT_EQ(silber > 50, !f.loesungen) << silber;
    }
}

TEST_F(ZeichnenTest, BoxesGridWithOneCentredDigitEach) {
    Fest(1, 1);
    seite->Schriftlich = true;
    seite->Rechenkaestchen = true;
    Menge({Aufgabe(4444, 1111), Aufgabe(1, 1)});
    seite->Anordnen(true);
    const TAufgabe& a = seite->Aufgabe(0, 0);
    // 4444, 1111 and their sum 5555 all have four digits, so the grid has four boxes per line. The
    // numbers 4 and 5 below rest on this.
    ASSERT_EQ(seite->Spaltenmaxima[0]->Stellen, 4);
    const QImage bild = Vorschau(4.0, a.Links - 0.5, a.Oben - 0.5, 900, 900);
    const double bw = seite->Kaestchenbreite, bh = seite->Kaestchenhoehe, sp = seite->Leerbreite;
    const double xl = a.Links + seite->Gleichbreite;

    // Below the second line only the grid's vertical lines cross.
    const int y = Py(a.Oben + 2 * bh + 0.25 * sp);
    int linien = 0;
    // Counts changes from light to dark, so a line several pixels wide counts once. Four boxes
    // side by side have five vertical lines. The scan begins and ends 10 pixels outside so that
    // the outer lines are met from the light side.
    for (int x = Px(xl) - 10; x < Px(xl + 4 * bw) + 10; ++x)
        if (Dunkel(bild, x, y) && !Dunkel(bild, x - 1, y))
            ++linien;
    EXPECT_EQ(linien, 5);

    // One digit centred in each box, with no gap after the thousands.
    std::vector<int> abstand;
    for (int k = 0; k < 4; ++k) {
        // Leaves out a few pixels on each side, so that the grid lines are not taken for the
        // digit's ink.
        const int links = Px(xl + k * bw) + 4, rechts = Px(xl + (k + 1) * bw) - 3;
        // Starts at the right end: a box without ink yields a distance far too large and fails the
        // checks below.
        int tinte = rechts;
        for (int yy = Py(a.Oben) + 4; yy < Py(a.Oben + bh) - 4; ++yy)
            for (int xx = links; xx < rechts; ++xx)
                if (Dunkel(bild, xx, yy))
                    tinte = std::min(tinte, xx);
        abstand.push_back(tinte - Px(xl + k * bw));
    }
    // TextBreite measures in the font set last, so the problems' font has to be chosen first.
    blatt.MessSchriftSetzen(seite->SchriftAufgaben, seite->GroesseAufgaben);
    // The free space left of a centred digit, turned from centimetres into pixels.
    const double rand = (bw - blatt.TextBreite("4")) / 2 * blatt.SchirmPunkteX;
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(abstand[k], abstand[0], 1.5) << k;
    // Ink may begin up to a pixel early through rounding, and somewhat late because a glyph has
    // blank space of its own on its left side.
    EXPECT_GT(abstand[0], rand - 1);
    EXPECT_LT(abstand[0], rand + 0.2 * sp * blatt.SchirmPunkteX);
}

TEST_F(ZeichnenTest, DigitGroupsKeepTheirGapOnlyWithoutBoxes) {
    Fest(1, 1);
    seite->Schriftlich = true;
    for (const bool kaestchen : {false, true}) {
        seite->Rechenkaestchen = kaestchen;
        Menge({Aufgabe(1234567, 1), Aufgabe(1, 1)});
        seite->Anordnen(true);
        const TAufgabe& a = seite->Aufgabe(0, 0);
        const PdfSeite pdf = PdfLesen(blatt, *seite);
        std::vector<double> ursprung;
        // Takes the digits of the first line alone, by ink that lies fully inside its box. Origins
        // are compared rather than ink edges, because a 1 and a 4 begin at different distances
        // from their origins.
        for (const Glyphe& g : pdf.glyphen)
            if (g.y > a.Oben && g.y2 < a.Oben + seite->Kaestchenhoehe)
                ursprung.push_back(g.ursprung);
        std::sort(ursprung.begin(), ursprung.end());
        ASSERT_EQ(ursprung.size(), 7u);
        // 1 234 567: half a blank more after the millions and the thousands.
        for (int k = 1; k < 7; ++k) {
            // Step k leads from digit k - 1 to digit k. In 1 234 567 the gaps are therefore at k =
            // 1, before the 2, and k = 4, before the 5. With boxes the digits stand at even steps.
            const bool luecke = !kaestchen && (k == 1 || k == 4);
            EXPECT_NEAR(ursprung[k] - ursprung[k - 1],
                        seite->Kaestchenbreite + (luecke ? 0.5 * seite->Leerbreite : 0.0), 0.005)
                << kaestchen << " " << k;
        }
    }
}

TEST_F(ZeichnenTest, PlaceholderLinesAndPrintedResults) {
    Fest(1, 1);
    const struct {
        TPlatzhalterPos pos;
        TPlatzhalterlinie art;
        bool loesungen;
        bool ergebnisGezeigt;
    } faelle[] = {
        {TPlatzhalterPos::Ergebnis, TPlatzhalterlinie::einfach, true,
         true}, // "print results" writes above the line
        {TPlatzhalterPos::Ergebnis, TPlatzhalterlinie::einfach, false, false}, // a blank
        {TPlatzhalterPos::Operand2, TPlatzhalterlinie::doppelt, false,
         true}, // double line under the second operand
    };
    for (const auto& f : faelle) {
        seite->Platzhalterart = f.art;
        seite->LoesungAufPlatzhalter = f.loesungen;
        seite->MitQuersumme = true;
        Menge({Aufgabe(12, 345, TRechenart::Plus, f.pos), Aufgabe(1, 1)});
        seite->Anordnen(true);
        const TAufgabe& a = seite->Aufgabe(0, 0);
        // The widths of the parts come from the column's maxima, not from the problem itself.
        const TAufgabe& m = *seite->Spaltenmaxima[0];
        const double sp = seite->Leerbreite;
        const auto woerter = PdfWoerter(blatt, *seite);
        EXPECT_EQ(
            Text(woerter, a.Oben, a.Oben + seite->Aufgabenhoehe, a.Links, a.Rechts).contains("357"),
            f.ergebnisGezeigt);
        // The digit sum belongs to the number that is left out: 357 gives 3 + 5 + 7 = 15, and 345
        // gives 3 + 4 + 5 = 12.
        const double summe = f.pos == TPlatzhalterPos::Ergebnis ? 15 : 12;
        EXPECT_TRUE(Text(woerter, a.Oben + seite->Kaestchenhoehe, a.Unten + 0.5)
                        .contains(QString("Quersumme:%1").arg(summe)));

        // Walks over the parts left of the missing number. One blank stands between neighbouring
        // parts: two before the second operand, four before the result.
        double slot = a.Links, breite = m.PlatzErgebnis;
        if (f.pos == TPlatzhalterPos::Operand2) {
            slot += m.Platz1 + sp + m.PlatzZeichen + sp;
            breite = m.Platz2;
        } else {
            slot += m.Platz1 + m.PlatzZeichen + m.Platz2 + seite->Gleichbreite + 4 * sp;
        }
        const QImage bild = Vorschau(4.0, a.Links - 0.5, a.Oben - 0.5, 1600, 700);
        const double linie = a.Oben + seite->Kaestchenhoehe;
        // A line counts as unbroken if every column of pixels between the ends has ink within one
        // pixel of the expected height. Two pixels at each end are left out because the end points
        // are rounded.
        const auto durchgehend = [&](double yl) {
            const int yy = Py(yl);
            for (int x = Px(slot) + 2; x < Px(slot + breite) - 2; ++x)
                if (!Dunkel(bild, x, yy) && !Dunkel(bild, x, yy - 1) && !Dunkel(bild, x, yy + 1))
                    return false;
            return true;
        };
        SCOPED_TRACE(static_cast<int>(f.pos));
        EXPECT_TRUE(durchgehend(linie));
        // The second line of a double rule lies 0.4 of a blank below the first. With a single
        // line, that height must show a gap.
        EXPECT_EQ(durchgehend(linie + 0.4 * sp), f.art == TPlatzhalterlinie::doppelt);
    }
}

TEST_F(ZeichnenTest, SeparatingLinesBetweenColumnsAndBeforeTheResults) {
    Fest(2, 3);
    seite->MitTrennlinien = true;
    for (const bool loesungen : {false, true}) {
        seite->MitLoesungsspalte = loesungen;
        Menge(Verschiedene(10));
        seite->Anordnen(true);
        const QImage bild = GanzeSeite();
        // Halfway between rows 0 and 1 there is no text, so all the ink found at this height comes
        // from separating lines.
        const int y = Py(seite->Aufgabe(0, 0).Unten + seite->Zeilenluecke / 2);
        int linien = 0;
        for (int x = Px(seite->RandLinks); x < Px(blatt.PapierBreite) - 2; ++x)
            if (Dunkel(bild, x, y) && !Dunkel(bild, x - 1, y))
                ++linien;
        // Three columns have two lines between them, and the results column adds one before
        // itself.
        EXPECT_EQ(linien, loesungen ? 3 : 2);
        // The line stands in the middle of the space between two columns. Two pixels above its
        // lower end it must still be there, which shows that it reaches down to TrennlinienEnde.
        EXPECT_TRUE(Dunkel(bild, Px(seite->Aufgabe(0, 1).Links - seite->Spaltenabstand / 2),
                           Py(seite->TrennlinienEnde) - 2));
    }
}

TEST_F(ZeichnenTest, HeadingCentredSheetNumberAndNoColumns) {
    seite->Ueberschrift = QStringList{"Rechnen"};
    seite->Arbeitsanweisung = QStringList{"Rechne"};
    seite->Blattnummer = 3;
    seite->RandLinks = 2;
    // With 2 cm on the left this leaves a type area of 5 cm whatever the paper's width.
    seite->RandRechts = blatt.PapierBreite - 7; // too narrow for any problem
    Menge(Verschiedene(20, 1000000, 1000000));
    seite->Anordnen(true);
    ASSERT_EQ(seite->Spaltenzahl, 0);
    ASSERT_EQ(seite->Hinweise.size(), 1);
    EXPECT_TRUE(
        seite->Hinweise[0].startsWith(QStringLiteral("No problem fits between the margins")))
        << seite->Hinweise[0].toStdString();
    const auto woerter = PdfWoerter(blatt, *seite);
    // Heading, instruction and sheet number are printed even though there is no column of
    // problems.
    ASSERT_EQ(woerter.size(), 3u);
    std::map<QString, Wort> nach;
    // The key is cut to seven characters, the length of "Rechnen". A missing word makes at()
    // throw, which fails the test.
    for (const Wort& w : woerter)
        nach.emplace(w.text.left(7), w);
    const Wort& titel = nach.at("Rechnen");
    EXPECT_NEAR((titel.x + titel.x2) / 2, seite->RandLinks + seite->Satzbreite / 2, 0.05);
    EXPECT_GE(nach.at("Rechne").y, seite->RandOben + seite->Ueberschrifthoehe - 0.05);
    // The sheet number stands near the paper's edge, outside the type area that begins at 2 cm.
    EXPECT_NEAR(nach.at("3").x, 0.4, 0.05);
    blatt.MessSchriftSetzen(seite->SchriftAnweisung, seite->GroesseAnweisung);
    // One line of instruction adds 1.1 times the height of "Mg" in its own font, so that font is
    // set for measuring just before.
    EXPECT_DOUBLE_EQ(seite->KopfEnde,
                     seite->RandOben + seite->Ueberschrifthoehe + 1.1 * blatt.TextHoehe("Mg"));
}

// A heading line wider than the type area is wrapped into it: at blanks, within a word only
// where the word alone is wider, each piece centred; the heading's height counts every piece,
// and the layout says which line it wrapped. Lines that fit stay as they are.
TEST_F(ZeichnenTest, HeadingLinesWiderThanTheTypeAreaAreWrappedIntoIt) {
    const QString satz =
        QStringLiteral("Addiere die Zahlen und schreibe jedes Ergebnis auf die Linie daneben");
    const struct {
        const char* fall;
        QStringList ueberschrift, anweisung;
        const char* hinweis; // the start of the note; none when everything fits
    } faelle[] = {
        {"lines that fit", {"Rechnen", "Klasse 2"}, {"Viel Erfolg"}, nullptr},
        {"a sentence", {"Rechnen", satz}, {"Viel Erfolg"}, "Line 2 of the heading, \"Addiere"},
        {"one long word", {QString(60, u'W')}, {}, "Line 1 of the heading, \"WWWW"},
        {"the text below", {"Rechnen"}, {satz + satz}, "Line 1 of the text below the heading"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // A new page for each case, so that no margins, texts or notes of the previous case
        // remain.
        seite = std::make_unique<TSeite>(generator, blatt);
        seite->RandLinks = 2;
        seite->RandRechts = 3;
        seite->Ueberschrift = f.ueberschrift;
        seite->Arbeitsanweisung = f.anweisung;
        Menge(Verschiedene(100));
        seite->Anordnen(true);
        if (!f.hinweis) {
            EXPECT_TRUE(seite->Hinweise.isEmpty());
            // UeberschriftGesetzt and AnweisungGesetzt hold the lines as they are printed; the
            // texts that were entered stay in their own lists.
            EXPECT_EQ(seite->UeberschriftGesetzt, f.ueberschrift);
            EXPECT_EQ(seite->AnweisungGesetzt, f.anweisung);
        } else {
            ASSERT_EQ(seite->Hinweise.size(), 1);
            EXPECT_TRUE(seite->Hinweise[0].startsWith(f.hinweis))
                << seite->Hinweise[0].toStdString();
            EXPECT_GT(seite->UeberschriftGesetzt.size() + seite->AnweisungGesetzt.size(),
                      f.ueberschrift.size() + f.anweisung.size());
        }
        blatt.MessSchriftSetzen(seite->SchriftUeberschrift, seite->GroesseUeberschrift);
        const double zeile = 1.1 * blatt.TextHoehe("Mg");
        // Every printed piece takes a full line, and half the height of an "m" follows the last
        // one as a gap.
        EXPECT_NEAR(seite->Ueberschrifthoehe,
                    seite->UeberschriftGesetzt.size() * zeile + blatt.TextHoehe("m") / 2, 1e-9);

        const PdfSeite pdf = PdfLesen(blatt, *seite);
        const double oben = seite->RandOben + seite->Kopfhoehe;
        const double links = seite->RandLinks, rechts = links + seite->Satzbreite;
        // Every glyph of the heading inks within the type area.
        int kopfglyphen = 0;
        for (const Glyphe& g : pdf.glyphen) {
            // Glyphs that reach below the head belong to the rows of problems.
            if (g.y2 > oben)
                continue;
            ++kopfglyphen;
            EXPECT_GE(g.x, links - 0.01);
            EXPECT_LE(g.x2, rechts + 0.01);
        }
        // All of it is there, in order, and no two lines overlap; the rows start below it.
        std::vector<Wort> kopf;
        for (const Wort& w : pdf.woerter)
            if (w.y2 <= oben + 0.01)
                kopf.push_back(w);
        // Orders the words as they are read: differences of up to 0.1 cm in height count as the
        // same line, and within a line x decides.
        std::stable_sort(kopf.begin(), kopf.end(), [](const Wort& a, const Wort& b) {
            return a.y + 0.1 < b.y || (std::abs(a.y - b.y) <= 0.1 && a.x < b.x);
        });
        QString gelesen;
        for (const Wort& w : kopf)
            gelesen += w.text;
        // Blanks fall away at the places where a line is wrapped, so they are removed from the
        // expected text too.
        EXPECT_EQ(gelesen, (f.ueberschrift + f.anweisung).join(QString()).remove(u' '));
        // Words break only where one alone is wider than the type area.
        const QStringList ganze = (f.ueberschrift + f.anweisung).join(u' ').split(u' ');
        if (ganze.size() > 1) {
            for (const Wort& w : kopf)
                EXPECT_TRUE(ganze.contains(w.text)) << w.text.toStdString();
        }
        // One glyph for each character shows that nothing was drawn twice or lost at a break.
        EXPECT_EQ(kopfglyphen, gelesen.size());
        for (std::size_t i = 0; i < kopf.size(); ++i)
            for (std::size_t k = i + 1; k < kopf.size(); ++k)
                EXPECT_FALSE(kopf[i].x < kopf[k].x2 && kopf[k].x < kopf[i].x2 &&
                             kopf[i].y < kopf[k].y2 && kopf[k].y < kopf[i].y2)
                    << kopf[i].text.toStdString() << " on " << kopf[k].text.toStdString();
        EXPECT_GE(seite->Aufgabe(0, 0).Oben, oben - 1e-9);
    }
}

// Preferred counts are laid out as chosen even where they run past the paper; the layout then
// says how many rows and columns lie outside it (the results column one of them), and only then.
TEST_F(ZeichnenTest, RowsAndColumnsOutsideThePaperAreCounted) {
    const struct {
        const char* fall;
        int zeilen, spalten;
        bool loesungen;
        double randRechts;
        bool nurLoesungenDraussen; // the problems end just inside the paper
    } faelle[] = {
        {"40 x 7", 40, 7, false, 1, false},
        {"40 x 7 with results", 40, 7, true, 1, false},
        {"past the margins only", 3, 3, false, 10, false},
        {"only the results column", 2, 3, true, 1, true},
        {"a few", 5, 2, true, 1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        seite = std::make_unique<TSeite>(generator, blatt);
        seite->RandRechts = f.randRechts;
        seite->MitLoesungsspalte = f.loesungen;
        Fest(f.zeilen, f.spalten);
        // One column's worth of problems more than the grid shows, up to 300. That is still enough
        // for the largest grid with its 40 * 7 = 280 cells.
        Menge(Verschiedene(std::min(300, f.zeilen * (f.spalten + 1))));
        seite->Anordnen(true);
        const auto ende = [&](int j) {
            // Takes off the space after the column: that space may lie outside the paper without
            // the column counting as outside.
            return seite->Aufgabe(0, j).Rechts - seite->Spaltenabstand;
        };
        if (f.nurLoesungenDraussen) {
            PdfWoerter(blatt, *seite); // the rectangles
            // The bracket is the width from the left margin to the end of the last problem. The
            // new margin puts that end 0.05 cm inside the paper, so the results column after it
            // has no room left. The layout is repeated with the same problems, since others could
            // have other widths.
            seite->RandLinks = blatt.PapierBreite - (ende(f.spalten - 1) - seite->RandLinks) - 0.05;
            seite->Anordnen(false);
        }
        const PdfSeite pdf = PdfLesen(blatt, *seite);
        ASSERT_EQ(seite->Zeilenzahl, f.zeilen);
        ASSERT_EQ(seite->Spaltenzahl, f.spalten);
        const double breite = blatt.PapierBreite, hoehe = blatt.PapierHoehe;
        int zeilenAus = 0, spaltenAus = 0;
        for (int i = 0; i < f.zeilen; ++i)
            zeilenAus += seite->Aufgabe(i, 0).Unten > hoehe;
        for (int j = 0; j < f.spalten; ++j)
            spaltenAus += ende(j) > breite;
        // Makes sure that the case with the wide right margin really runs past the type area;
        // otherwise it would show nothing about the absence of a note.
        if (f.randRechts > 1) {
            EXPECT_GT(ende(f.spalten - 1), seite->RandLinks + seite->Satzbreite);
        }
        // What the PDF shows agrees: the problems ("=") of the rows and columns inside.
        int gleich = 0;
        for (const Wort& w : pdf.woerter)
            gleich += w.text == u'=' && w.x2 <= breite && w.y2 <= hoehe;
        // At least, not exactly: a column that crosses the paper's edge counts as outside although
        // its "=" may still lie on the paper.
        EXPECT_GE(gleich, (f.zeilen - zeilenAus) * (f.spalten - spaltenAus));
        // The answers of row 0 on the paper: the results column is outside when some are not.
        int antworten = 0;
        for (const Wort& w : pdf.woerter)
            antworten +=
                w.text.endsWith(u';') && w.y2 < seite->Aufgabe(0, 0).Unten && w.x2 <= breite;
        // The results column counts as one more column outside as soon as a single answer of row 0
        // is missing from the paper.
        spaltenAus += f.loesungen && antworten < f.spalten;
        if (f.nurLoesungenDraussen) {
            EXPECT_EQ(spaltenAus, 1);
            EXPECT_EQ(zeilenAus, 0);
        }
        if (zeilenAus == 0 && spaltenAus == 0) {
            EXPECT_TRUE(seite->Hinweise.isEmpty()) << seite->Hinweise.join(u' ').toStdString();
            continue;
        }
        EXPECT_EQ(
            seite->Hinweise,
            QStringList{QStringLiteral("The page does not fit on the paper: %1 of the %2 rows "
                                       "and %3 of the %4 columns lie outside it.")
                            .arg(zeilenAus)
                            .arg(f.zeilen)
                            .arg(spaltenAus)
                            .arg(f.spalten + f.loesungen)});
    }
    // The default page fits.
    seite = std::make_unique<TSeite>(generator, blatt);
    Menge(Verschiedene(300));
    seite->Anordnen(true);
    EXPECT_TRUE(seite->Hinweise.isEmpty());
}

// The glyphs whose ink middle lies inside the box, by their origin from the left.
std::vector<Glyphe> GlyphenIn(const PdfSeite& pdf, double links, double oben, double rechts,
                              double unten) {
    // The middle of the ink decides, so a glyph that reaches slightly over a border still belongs
    // to one box. The borders themselves are excluded.
    std::vector<Glyphe> v;
    for (const Glyphe& g : pdf.glyphen) {
        const double mx = (g.x + g.x2) / 2, my = (g.y + g.y2) / 2;
        if (mx > links && mx < rechts && my > oben && my < unten)
            v.push_back(g);
    }
    std::sort(v.begin(), v.end(),
              [](const Glyphe& a, const Glyphe& b) { return a.ursprung < b.ursprung; });
    return v;
}

TEST_F(ZeichnenTest, HorizontalTextStandsInTheMiddleOfATallBox) {
    Fest(2, 2);
    const struct {
        const char* name;
        int punkte;
        double breite, hoehe;
        bool mitte;
    } faelle[] = {
        {"default boxes keep the text at the top", 16, 0.5, 0.7, false},
        {"a box lower than its text grows to it", 48, 0.5, 0.7, false},
        {"big boxes", 16, 1.0, 1.2, true},
        {"a small font in very tall boxes", 8, 0.5, 2.5, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        seite->GroesseAufgaben = f.punkte;
        seite->Kaestchenbreite = f.breite;
        seite->Kaestchenhoehe = f.hoehe;
        Menge({Aufgabe(7, 5, TRechenart::Mal), Aufgabe(8, 4, TRechenart::Mal),
               Aufgabe(6, 3, TRechenart::Mal), Aufgabe(9, 2, TRechenart::Mal), Aufgabe(1, 1)});
        seite->Anordnen(true);
        const PdfSeite pdf = PdfLesen(blatt, *seite);
        blatt.MessSchriftSetzen(seite->SchriftAufgaben, seite->GroesseAufgaben);
        const double oberlaenge = blatt.TextOberlaenge();
        for (int i = 0; i < 2; ++i) {
            const TAufgabe& a = seite->Aufgabe(i, 0);
            // The lower edge of the box as laid out. Zellenhoehe is used instead of Kaestchenhoehe
            // because the box can grow: text of 48 points, about 1.7 cm, does not fit into 0.7 cm.
            const double linie = a.Oben + seite->Zellenhoehe;
            const auto glyphen = GlyphenIn(pdf, a.Links, a.Oben, a.Rechts, a.Unten);
            ASSERT_EQ(glyphen.size(), 4u); // 7 x 5 =, the result is a blank
            for (const Glyphe& g : glyphen) {
                EXPECT_LT(g.y2, linie);
                EXPECT_NEAR(g.grundlinie, glyphen[0].grundlinie, 0.002);
            }
            // The first digit serves as the measure, because the signs for times and equals do not
            // fill the height of a digit.
            const Glyphe& ziffer = glyphen[0];
            if (f.mitte) {
                EXPECT_NEAR((ziffer.y + ziffer.y2) / 2, a.Oben + seite->Zellenhoehe / 2, 0.02);
            } else {
                // Text at the top of its box has its baseline one ascent below the box's upper
                // edge.
                EXPECT_NEAR(ziffer.grundlinie, a.Oben + oberlaenge, 0.002);
            }
        }
    }
}

TEST_F(ZeichnenTest, WrittenMinusSignsStandInFrontOfTheDigitPlaces) {
    Fest(2, 3);
    seite->Schriftlich = true;
    seite->MitLoesungsspalte = true;
    seite->LoesungAufPlatzhalter = true;
    // -4, 45, 79 above 90, -255, 79: the answers of a column start alike.
    const std::vector<TGSAufgabe> menge = {Aufgabe(41, 45, TRechenart::Minus),
                                           Aufgabe(-45, 90),
                                           Aufgabe(7, -72, TRechenart::Minus),
                                           Aufgabe(12, -78, TRechenart::Minus),
                                           Aufgabe(-300, 45),
                                           Aufgabe(86, 7, TRechenart::Minus),
                                           Aufgabe(1, 1),
                                           Aufgabe(2, 2)};
    for (const bool kaestchen : {false, true}) {
        SCOPED_TRACE(kaestchen ? "boxes" : "no boxes");
        seite->Rechenkaestchen = kaestchen;
        Menge(menge);
        seite->Anordnen(true);
        // A minus sign takes no digit place. Column 1 has three because of -300 and -255; the
        // others hold numbers of at most two digits.
        const int stellen[] = {2, 3, 2};
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(seite->Spaltenmaxima[j]->Stellen, stellen[j]) << j;
        EXPECT_EQ(seite->Aufgabe(0, 0).Loesungstext, "-4;");
        EXPECT_EQ(seite->Aufgabe(0, 1).Loesungstext, "45;");

        const PdfSeite pdf = PdfLesen(blatt, *seite);
        const double bh = seite->Zellenhoehe, sp = seite->Leerbreite;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) {
                const TAufgabe& a = seite->Aufgabe(i, j);
                SCOPED_TRACE(QString("row %1 column %2").arg(i).arg(j).toStdString());
                // The bar starts at the first digit place.
                const double y3 = a.Oben + 2 * bh + sp;
                // Starts far to the right of the paper, so the check after the loop fails if no
                // bar was found at this height.
                double x0 = 100;
                for (const Strich& l : pdf.linien)
                    if (l.y1 == l.y2 && std::abs(l.y1 - y3) < 0.005 && l.x1 > a.Links - 0.01 &&
                        l.x1 < a.Rechts)
                        x0 = std::min({x0, l.x1, l.x2});
                ASSERT_LT(x0, a.Rechts);
                const std::int32_t zahl[3] = {a.Daten.Operand1, a.Daten.Operand2, a.Daten.Ergebnis};
                const double oben[3] = {a.Oben, a.Oben + bh, y3};
                for (int k = 0; k < 3; ++k) {
                    const auto glyphen = GlyphenIn(pdf, a.Links, oben[k], a.Rechts, oben[k] + bh);
                    // Counts the glyphs that end before the first digit place, which are the
                    // signs.
                    const auto vorn = std::count_if(glyphen.begin(), glyphen.end(),
                                                    [&](const Glyphe& g) { return g.x2 < x0; });
                    // The second line has the operator in front, and each negative number adds its
                    // minus. For 12 - (-78) the second line therefore has two signs in front and
                    // the first has none.
                    EXPECT_EQ(vorn, (k == 1 ? 1 : 0) + (zahl[k] < 0 ? 1 : 0)) << "line " << k;
                    EXPECT_EQ(static_cast<int>(glyphen.size() - vorn),
                              QString::number(std::abs(zahl[k])).size())
                        << "line " << k;
                }
            }
        const auto antworten = MitEndung(pdf.woerter, ';');
        const double y0 = seite->Aufgabe(0, 0).Oben, y1 = seite->Aufgabe(1, 0).Oben;
        const double h = seite->Zeilenhoehe;
        EXPECT_EQ(Text(antworten, y0, y0 + h), "-4;45;79;");
        EXPECT_EQ(Text(antworten, y1, y1 + h), "90;-255;79;");
        std::vector<double> x[2];
        // Sorts the answers into rows: a middle below the top of row 1 belongs to row 1.
        for (const Wort& w : antworten)
            x[(w.y + w.y2) / 2 > y1 ? 1 : 0].push_back(w.x);
        ASSERT_EQ(x[0].size(), 3u);
        ASSERT_EQ(x[1].size(), 3u);
        std::sort(x[0].begin(), x[0].end());
        std::sort(x[1].begin(), x[1].end());
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(x[0][k], x[1][k], 0.01) << "answer " << k;
    }
}

TEST_F(ZeichnenTest, BarAndRulesReachOverEveryDigitWithoutBoxes) {
    Fest(1, 1);
    seite->Schriftlich = true;
    seite->LoesungAufPlatzhalter = true;
    // All the sums stay within 32 bits; the largest first number, 1234567890, gives 1234567895.
    const struct {
        const char* name;
        double breite;
        std::int32_t a, b;
        bool wieVorher; // the digits fit in n places, so the rules keep their length
    } faelle[] = {
        {"default places", 0.5, 345, 67, true},
        {"default places, seven digits", 0.5, 1234567, 7654321, false},
        {"narrow places", 0.3, 1234, 4321, false},
        {"narrow places, ten digits", 0.3, 1234567890, 5, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        seite->Kaestchenbreite = f.breite;
        Menge({Aufgabe(f.a, f.b), Aufgabe(1, 1)});
        seite->Anordnen(true);
        const TAufgabe& a = seite->Aufgabe(0, 0);
        const int n = seite->Spaltenmaxima[0]->Stellen;
        const PdfSeite pdf = PdfLesen(blatt, *seite);
        const double bh = seite->Zellenhoehe, sp = seite->Leerbreite;
        std::vector<Strich> regeln;
        // Takes the horizontal lines below the second number. The small allowance at the bottom
        // keeps a rule that lies right on the lower edge.
        for (const Strich& l : pdf.linien)
            if (l.y1 == l.y2 && l.y1 > a.Oben + 2 * bh && l.y1 < a.Unten + 0.005)
                regeln.push_back(l);
        ASSERT_EQ(regeln.size(), 3u); // the bar and the double rule
        // Begins behind the operator's strip, so digits alone are counted. For 345 + 67 = 412 that
        // makes 3 + 2 + 3 = 8 glyphs.
        const auto glyphen = GlyphenIn(pdf, a.Links + seite->Gleichbreite, a.Oben, a.Rechts,
                                       a.Oben + 2 * bh + sp + bh);
        ASSERT_EQ(glyphen.size(), QString("%1%2%3").arg(f.a).arg(f.b).arg(f.a + f.b).size());
        for (const Strich& r : regeln) {
            const double links = std::min(r.x1, r.x2), rechts = std::max(r.x1, r.x2);
            for (const Glyphe& g : glyphen) {
                EXPECT_GE(g.x, links - 0.002);
                EXPECT_LE(g.x2, rechts + 0.002);
            }
            if (f.wieVorher) {
                // Digits that fit leave the rules exactly as long as the n places, three of them
                // for 345 + 67.
                EXPECT_NEAR(rechts - links, n * seite->Zellenbreite, 0.002);
            }
        }
    }
}

TEST_F(ZeichnenTest, NumberingStandsOnItsProblemsBaseline) {
    Fest(2, 2);
    seite->MitNummerierung = true;
    seite->NummerierungMitZiffern = false;
    seite->ZeichenNachNummer = ")";
    const struct {
        const char* name;
        int aufgaben, nummern;
        double kaestchenhoehe;
        bool schriftlich;
    } faelle[] = {
        {"equal sizes keep the label at the text's top", 16, 16, 0.7, false},
        {"a smaller label", 48, 36, 0.7, false},
        {"a taller label moves its problem down", 16, 48, 0.7, false},
        {"a label beside a text centred in a tall box", 16, 12, 1.5, false},
        {"written form, on the second line", 48, 36, 0.7, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        seite->GroesseAufgaben = f.aufgaben;
        seite->GroesseNummerierung = f.nummern;
        seite->Kaestchenhoehe = f.kaestchenhoehe;
        seite->Schriftlich = f.schriftlich;
        Menge(Verschiedene(10, 1, 1));
        seite->Anordnen(true);
        const PdfSeite pdf = PdfLesen(blatt, *seite);
        blatt.MessSchriftSetzen(seite->SchriftAufgaben, seite->GroesseAufgaben);
        const double oberlaenge = blatt.TextOberlaenge();
        for (int i = 0; i < 2; ++i) {
            const TAufgabe& a = seite->Aufgabe(i, 0);
            const TAufgabe& m = *seite->Spaltenmaxima[0];
            // The label's box lies to the left of the problem: its own width plus the gap that
            // separates it from the problem.
            const auto marke =
                GlyphenIn(pdf, a.Links - m.Nummernbreite - seite->AbstandNummerAufgabe, a.Oben,
                          a.Links, a.Unten);
            ASSERT_EQ(marke.size(), 2u); // "a)"
            // The line the label stands on: the operator's in written form.
            const double zeile =
                f.schriftlich ? a.Oben + seite->Aufgabenversatz + seite->Zellenhoehe : a.Oben;
            const auto aufgabe =
                GlyphenIn(pdf, a.Links, zeile, a.Rechts,
                          zeile + (f.schriftlich ? seite->Zellenhoehe : seite->Zeilenhoehe));
            ASSERT_FALSE(aufgabe.empty());
            for (const Glyphe& g : marke) {
                EXPECT_NEAR(g.grundlinie, aufgabe.front().grundlinie, 0.002);
                // However the two sizes differ, label and problem both have to stay within the
                // row's height.
                EXPECT_GE(g.y, a.Oben - 0.002);
                EXPECT_LE(g.y2, a.Unten + 0.002);
            }
            for (const Glyphe& g : aufgabe)
                EXPECT_LE(g.y2, a.Unten + 0.002);
            if (f.aufgaben == f.nummern) {
                // With equal sizes neither has to move for the other, so the baseline is the one
                // of text at the top of its box.
                EXPECT_NEAR(marke.front().grundlinie, a.Oben + oberlaenge, 0.002);
            }
        }
    }
}

} // namespace
