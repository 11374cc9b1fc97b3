// SPDX-License-Identifier: GPL-3.0-or-later
// Texts measured and shaped once per font must measure and draw exactly as measuring and drawing
// them afresh does, on every surface.
#include "Pdfansicht.h"
#include "Pdfpuffer.h"
#include "UBlatt.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Draws one fixed set of fonts and texts with the sheet's text store switched off and on, and
// compares the results as PDF, as preview image and as SVG; widths and heights are checked against
// QFontMetricsF. The fixture keeps one PDF writer as the measuring printer, while the drawing goes
// to other devices. Its helpers first switch the store, then put the drawing between Vorbereiten
// and Abschliessen. They share one sheet, so settings such as the zoom carry over from one run to
// the next.
struct Schrift {
    QFont font;
    int punkte;
};

// The -1 arguments leave size and weight at QFont's defaults; the size in use is punkte. The first
// two entries differ only in weight, the first and the last only in size, so a mix-up of stored
// fonts would show.
const Schrift Schriften[] = {
    {QFont("Arial"), 16},
    {QFont("Arial", -1, QFont::Bold), 16},
    {QFont("Arial", -1, -1, true), 12},
    {QFont("Arial"), 8},
};

// Digits, blanks, kerning pairs, signs, letters beyond Latin-1, scripts from other fonts, right
// to left, a tab and an empty text.
const QString Texte[] = {
    "1 005", "( -5 )", "11",    "AV Wa", "Quersumme: 7", "Übung – Größe",
    "x",     ":",      "Ωμέγα", "שלום",  "سلام",         "漢字",
    "a\tb",  "",       "?",     "17.",   "12 R 3 = 4;",
};

// Writes every text in every font twice, in colour and in black, as a page does.
void Schreiben(TBlatt& blatt) {
    double y = 1;
    // The second round comes back to fonts and texts already used, after other fonts were set in
    // between.
    for (int runde = 0; runde < 2; ++runde) {
        for (const Schrift& s : Schriften) {
            blatt.SchriftSetzen(s.font, s.punkte);
            double x = 0.5;
            for (const QString& t : Texte) {
                // The colour changes between texts of one font, so a colour kept with the font
                // would show.
                blatt.TextfarbeSetzen(t == "?" ? QColor(192, 192, 192) : QColor(Qt::black));
                blatt.TextAus(t, x, y);
                // The next text starts where this one's measured width ends, so a wrong width also
                // shifts the drawing.
                x += blatt.TextBreite(t) + 0.3;
                if (x > 15) {
                    x = 0.5;
                    y += blatt.TextHoehe(t);
                }
            }
            y += 1;
        }
    }
}

class SchriftspeicherTest : public ::testing::Test {
protected:
    void SetUp() override {
        blatt.DruckerSetzen(&messung.Schreiber);
        blatt.SchirmDpiSetzen(96);
        blatt.BereichSetzen(800, 1100, 0, 0);
    }

    QByteArray Pdf(bool speicher) {
        blatt.ZwischenspeicherSetzen(speicher);
        TPdfPuffer pdf;
        {
            // The painter's scope ends before the bytes are read, since QPdfWriter completes the
            // document only when painting ends.
            QPainter maler(&pdf.Schreiber);
            blatt.Ausgabe = true;
            blatt.Vorbereiten(maler);
            Schreiben(blatt);
            blatt.Abschliessen();
            // Back to the preview mapping, which Vorschau relies on when it runs after this.
            blatt.Ausgabe = false;
        }
        return pdf.OhneZeitstempel();
    }

    QImage Vorschau(bool speicher, int zoomIndex) {
        blatt.ZwischenspeicherSetzen(speicher);
        blatt.ZoomGewaehlt(zoomIndex);
        QImage bild(800, 1100, QImage::Format_RGB32);
        // A new QImage has undefined pixels, and the images are compared whole.
        bild.fill(Qt::white);
        QPainter maler(&bild);
        blatt.Vorbereiten(maler);
        Schreiben(blatt);
        blatt.Abschliessen();
        return bild;
    }

    QByteArray Svg(bool speicher) {
        blatt.ZwischenspeicherSetzen(speicher);
        return blatt
            .Kopieren([this](QPainter& p) {
                blatt.Vorbereiten(p);
                Schreiben(blatt);
                blatt.Abschliessen();
            })
            .Svg;
    }

    // Declared before blatt and so destroyed after it: SetUp hands the sheet a pointer to this
    // writer.
    TPdfPuffer messung;
    TBlatt blatt;
};

TEST_F(SchriftspeicherTest, StoredWidthsAndHeightsAreTheFontMetrics) {
    for (int runde = 0; runde < 2; ++runde) {
        for (const Schrift& s : Schriften) {
            blatt.MessSchriftSetzen(s.font, s.punkte);
            QFont f = s.font;
            // 16 pt at 1200 dpi are 266.67 pixels, rounded to 267; 8 pt become 133.
            f.setPixelSize(std::lrint(s.punkte * 1200 / 72.0));
            const QFontMetricsF metrik(f, &messung.Schreiber);
            for (const QString& t : Texte) {
                // Printer pixels divided by pixels per centimetre. The comparison has no
                // tolerance, so a stored width must not be rounded on the way.
                EXPECT_EQ(blatt.TextBreite(t), metrik.horizontalAdvance(t) / blatt.DruckerPunkteX)
                    << t.toStdString() << " in round " << runde;
                EXPECT_EQ(blatt.TextHoehe(t), metrik.height() / blatt.DruckerPunkteY);
            }
        }
    }
}

TEST_F(SchriftspeicherTest, WidthsFollowANewPrinterAndAFullStore) {
    const QFont arial("Arial");
    blatt.MessSchriftSetzen(arial, 16);
    const double bei1200 = blatt.TextBreite("1234567");

    QBuffer puffer;
    QPdfWriter grob(&puffer);
    // A quarter of the first printer's resolution: a width still kept in its pixels would come out
    // four times too wide.
    grob.setResolution(300);
    blatt.DruckerSetzen(&grob);
    blatt.PapierMessen(800, 1100);
    blatt.MessSchriftSetzen(arial, 16);
    QFont f = arial;
    f.setPixelSize(std::lrint(16 * 300 / 72.0));
    const QFontMetricsF metrik(f, &grob);
    EXPECT_EQ(blatt.TextBreite("1234567"), metrik.horizontalAdvance("1234567") / (300 / 2.54));
    // The font is 67 pixels instead of 66.67 here and was 267 instead of 266.67 before, which
    // moves seven digits by about 0.008 cm.
    EXPECT_NEAR(blatt.TextBreite("1234567"), bei1200, 0.05);

    // More texts than one font keeps: the first ones are measured again, and measure the same.
    for (int n = 0; n < TSchriftspeicher::BreitenJeSchrift + 10; ++n)
        blatt.TextBreite(QString::number(n));
    // Includes the first two numbers the loop measured and its very last one.
    for (int n : {0, 1, 1000, int(TSchriftspeicher::BreitenJeSchrift) + 9})
        EXPECT_EQ(blatt.TextBreite(QString::number(n)),
                  metrik.horizontalAdvance(QString::number(n)) / (300 / 2.54))
            << n;
}

TEST_F(SchriftspeicherTest, StoredGlyphsDrawWhatTheTextDraws) {
    // The PDF from the store gathers its texts into fewer text objects: other bytes, the
    // same pages and text.
    const TPdfAnsicht pdf = PdfAnsehen(Pdf(false));
    const QByteArray gespeichert = Pdf(true);
    EXPECT_TRUE(PdfAnsehen(gespeichert) == pdf);
    // Bytes can be compared only between two runs with the store on.
    EXPECT_TRUE(Pdf(true) == gespeichert) << "drawn a second time, from the store";

    for (int zoom : {3, 4, 0}) { // 100 %, 200 %, 25 %
        const QImage bild = Vorschau(false, zoom);
        EXPECT_TRUE(Vorschau(true, zoom) == bild) << "zoom entry " << zoom;
    }

    // The clipboard picture keeps its texts as text.
    const QByteArray svg = Svg(false);
    // Found in the picture drawn without the store; the equality below carries this over to the
    // stored one.
    EXPECT_TRUE(svg.contains("Quersumme: 7"));
    EXPECT_TRUE(Svg(true) == svg);
}

TEST_F(SchriftspeicherTest, ManyFontsAndZoomsStayCorrect) {
    // More fonts than the store keeps, each drawn twice: evicted fonts are set up again.
    QImage mitSpeicher(400, 400, QImage::Format_RGB32), ohne(400, 400, QImage::Format_RGB32);
    for (QImage* bild : {&mitSpeicher, &ohne}) {
        blatt.ZwischenspeicherSetzen(bild == &mitSpeicher);
        bild->fill(Qt::white);
        QPainter maler(bild);
        blatt.Vorbereiten(maler);
        // The second round starts again at 6 pt, after more sizes than the store holds have passed
        // through it.
        for (int runde = 0; runde < 2; ++runde)
            for (int punkte = 6; punkte < 6 + int(TSchriftspeicher::Schriften) + 4; ++punkte) {
                blatt.SchriftSetzen(QFont("Arial"), punkte);
                blatt.TextAus(QString::number(punkte * 37), 0.2 * (punkte - 6), 0.4 * runde);
                EXPECT_EQ(blatt.TextBreite("88"),
                          QFontMetricsF(
                              [&] {
                                  QFont f("Arial");
                                  f.setPixelSize(std::lrint(punkte * 1200 / 72.0));
                                  return f;
                              }(),
                              &messung.Schreiber)
                                  .horizontalAdvance("88") /
                              blatt.DruckerPunkteX);
            }
        blatt.Abschliessen();
    }
    EXPECT_TRUE(mitSpeicher == ohne);
}

} // namespace
