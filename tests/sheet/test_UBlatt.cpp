// SPDX-License-Identifier: GPL-3.0-or-later
#include "UBlatt.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// Checks how the sheet turns centimetres into pixels on its three surfaces: the scrolled and
// zoomed preview, the printer page and the clipboard picture. The fixture hands over printer,
// screen resolution and redraw callback; a test then usually sets the visible area, from which
// paper position and scroll bars follow. Ausgabe and AlsMetadatei choose the surface, and some
// tests set these and other fields directly to get round numbers. Drawing runs between Vorbereiten
// and Abschliessen on a painter, while SeiteDrucken and Kopieren switch the surface themselves
// around a callback. The constant is the preview's scale at 100 %, 37.795 pixels per centimetre.
constexpr double ProCm96 = 96 / 2.54;

// A sheet on an A4 page without margins at 1200 dpi, shown on a 96 dpi screen.
class BlattTest : public ::testing::Test {
protected:
    void SetUp() override {
        drucker.setResolution(1200);
        drucker.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        blatt.DruckerSetzen(&drucker);
        blatt.SchirmDpiSetzen(96);
        // Installed last, so requests made while the fixture is being set up are not counted.
        blatt.Neuzeichnen = [this] { ++neuzeichnungen; };
    }

    // The order matters: the writer is built on the buffer, and the sheet, which gets a pointer to
    // the writer, is destroyed before both.
    QBuffer puffer;
    QPdfWriter drucker{&puffer};
    TBlatt blatt;
    int neuzeichnungen = 0;
};

TEST_F(BlattTest, PaperAndScalesAt100Percent) {
    blatt.BereichSetzen(2000, 2000, 3, 40);
    EXPECT_NEAR(blatt.PapierBreite, 21.0, 0.01);
    EXPECT_NEAR(blatt.PapierHoehe, 29.7, 0.01);
    EXPECT_NEAR(blatt.DruckerPunkteX, 1200 / 2.54, 1e-9);
    EXPECT_NEAR(blatt.SchirmPunkteX, 37.795, 0.001);
    // The border is 30 screen pixels, held in centimetres: 30 / 37.795 = 0.79.
    EXPECT_NEAR(blatt.SaumX, 30 / ProCm96, 1e-9);
    EXPECT_NEAR(blatt.SaumX, 0.79, 0.01);
    EXPECT_EQ(neuzeichnungen, 1);
}

TEST_F(BlattTest, PixelConversionRoundsHalvesToEven) {
    blatt.Ausgabe = true;
    // A scale of 4 is exact in binary, so the halves below are true halves: 0.625 * 4 = 2.5 gives
    // 2, and 0.875 * 4 = 3.5 gives 4.
    blatt.DruckerPunkteX = 4.0;
    blatt.DruckerPunkteY = 4.0;
    // Subtracted only when the first argument of XPixel is true: (1.625 - 1) * 4 = 2.5, again 2.
    blatt.VerschiebungX = 1.0;
    const struct {
        double cm;
        bool mitVersatz;
        int px;
    } faelle[] = {{0.625, false, 2}, {0.875, false, 4}, {-0.625, false, -2},
                  {1.625, true, 2},  {0.375, false, 2}, {1.875, true, 4}};
    for (const auto& f : faelle)
        EXPECT_EQ(blatt.XPixel(f.mitVersatz, f.cm), f.px) << f.cm;
    EXPECT_EQ(blatt.YPixel(false, 0.625), 2);

    // The clipboard picture maps at the preview's zoomed resolution.
    blatt.AlsMetadatei = true;
    // (2.25 - 1) * 10 = 12.5 gives 12; the printer scale of 4 would give 5.
    blatt.SchirmPunkteX = 10.0;
    EXPECT_EQ(blatt.XPixel(true, 2.25), 12);
}

TEST_F(BlattTest, PreviewMapsWithScrollOffsetAndBack) {
    blatt.BereichSetzen(400, 300, 0, 0);
    // Set directly and without Anpassen, so the values are not clamped to the paper's borders.
    blatt.VersatzX = 2.0;
    blatt.VersatzY = -0.5;
    EXPECT_EQ(blatt.XPixel(true, 3.0), std::lrint(ProCm96));
    EXPECT_EQ(blatt.XPixel(false, 3.0), std::lrint(3 * ProCm96));
    // Rounding to a whole pixel loses up to half of one, about 0.013 cm, hence the tolerance.
    EXPECT_NEAR(blatt.XCm(blatt.XPixel(true, 7.0)), 7.0, 0.02);
    EXPECT_NEAR(blatt.YCm(0), -0.5, 1e-12);
}

TEST_F(BlattTest, WideAreaHidesHorizontalBarAndCentresPaper) {
    // Paper and one border come to 824 pixels. With the 200 added below, 170 are left after the
    // second border, which must also hold the vertical bar.
    const int papierPx = std::lrint((21.0 + 30 / ProCm96) * ProCm96);
    blatt.BereichSetzen(papierPx + 200, 300, 3, 40);
    EXPECT_FALSE(blatt.BalkenHor.Sichtbar);
    EXPECT_TRUE(blatt.BalkenVert.Sichtbar);
    EXPECT_EQ(blatt.Bildfeld.Breite, papierPx + 200 - blatt.BalkenVertBreite);
    EXPECT_EQ(blatt.Bildfeld.Hoehe, 300);
    // A view wider than the paper gets a negative offset, so the paper starts to the right of the
    // view's left edge.
    EXPECT_NEAR(blatt.VersatzX, (blatt.PapierBreite - blatt.BildBreite) / 2, 1e-12);
    EXPECT_LT(blatt.VersatzX, 0);
    EXPECT_EQ(blatt.BalkenVert.Rechteck.Links, 3 + blatt.Bildfeld.Breite);
    EXPECT_EQ(blatt.BalkenVert.Rechteck.Oben, 40);
}

TEST_F(BlattTest, NarrowAreaShowsHorizontalBarBelowThePaintBox) {
    blatt.BereichSetzen(300, 2000, 3, 40);
    EXPECT_TRUE(blatt.BalkenHor.Sichtbar);
    EXPECT_FALSE(blatt.BalkenVert.Sichtbar);
    EXPECT_EQ(blatt.Bildfeld.Hoehe, 2000 - blatt.BalkenHorHoehe);
    EXPECT_EQ(blatt.BalkenHor.Rechteck.Oben, 40 + blatt.Bildfeld.Hoehe);
    EXPECT_EQ(blatt.BalkenHor.Rechteck.Breite, 300);

    const TBalken& b = blatt.BalkenHor;
    EXPECT_EQ(b.Minimum, 0);
    // Scroll bars count in hundredths of a centimetre, here about 2259 for the paper with both
    // borders.
    EXPECT_EQ(b.Maximum, std::lrint((2 * blatt.SaumX + blatt.PapierBreite) * 100));
    EXPECT_EQ(b.Seitengroesse, std::lrint(blatt.BildBreite * 100));
    EXPECT_EQ(b.GrosseAenderung, b.Seitengroesse);
    // 300 pixels show 7.94 cm, a page of 794; a twentieth of it, 39.7, becomes 40.
    EXPECT_EQ(b.KleineAenderung, std::lrint(b.Seitengroesse / 20.0));
}

TEST_F(BlattTest, ScrollOffsetIsClampedToTheBorders) {
    blatt.BereichSetzen(300, 300, 0, 0);
    // Both values lie outside the allowed range, one below its lower end and one above its upper
    // end.
    blatt.VersatzX = -5;
    blatt.VersatzY = 100;
    blatt.Anpassen();
    EXPECT_DOUBLE_EQ(blatt.VersatzX, -blatt.SaumX);
    EXPECT_DOUBLE_EQ(blatt.VersatzY, 2 * blatt.SaumY + blatt.PapierHoehe - blatt.BildHoehe);
    // Position 0 stands for an offset of -SaumX, where the left border is fully in view.
    EXPECT_EQ(blatt.BalkenHor.Position, 0);
    EXPECT_EQ(blatt.BalkenVert.Position, std::lrint((blatt.VersatzY + blatt.SaumY) * 100));
}

TEST_F(BlattTest, ScrollBarsSetTheOffsetUpToTheirBound) {
    blatt.BereichSetzen(300, 300, 0, 0);
    const int vorher = neuzeichnungen;
    blatt.HorGescrollt(500);
    // 500 hundredths are 5 cm from the start of the border, not from the paper's edge.
    EXPECT_NEAR(blatt.VersatzX, 5.0 - blatt.SaumX, 1e-12);
    blatt.VertGescrollt(100000);
    // The horizontal bar is visible too, so its height is taken off the area before converting to
    // centimetres.
    const double grenze = blatt.SaumY + blatt.PapierHoehe -
                          (blatt.BereichHoehe - blatt.BalkenHorHoehe) / blatt.SchirmPunkteY;
    EXPECT_DOUBLE_EQ(blatt.VersatzY, grenze);
    EXPECT_EQ(neuzeichnungen, vorher + 2);
}

TEST_F(BlattTest, OneWheelNotchScrollsOneSmallStep) {
    blatt.BereichSetzen(300, 300, 0, 0);
    blatt.VersatzY = 5.0;
    // A small step of 50 is 0.5 cm; a notch of -120 moves the view down by it, from 5.0 to 5.5.
    blatt.BalkenVert.KleineAenderung = 50;
    blatt.Radgedreht(-120);
    EXPECT_NEAR(blatt.VersatzY, 5.5, 1e-12);
    // Set again so that the step is known whatever the first turn did to the bar.
    blatt.BalkenVert.KleineAenderung = 50;
    blatt.Radgedreht(0);
    EXPECT_NEAR(blatt.VersatzY, 5.5, 1e-12);
    // A thousand notches up would be 500 cm; the offset stops at the upper border.
    blatt.Radgedreht(120 * 1000);
    EXPECT_DOUBLE_EQ(blatt.VersatzY, -blatt.SaumY);
}

TEST_F(BlattTest, TypedZoomIsTakenOnlyBetween11And999Percent) {
    blatt.BereichSetzen(500, 500, 0, 0);
    // The rows build on each other: a refused entry must keep the zoom of the row before and put
    // its text back. Characters other than digits are skipped, so "x2y5%" reads as 25. A key other
    // than Enter, an empty text and a number too large for an int change nothing.
    const struct {
        int taste;
        const char* text;
        double zoom;
        const char* angezeigt;
    } faelle[] = {
        {TBlatt::EingabeTaste, "150", 1.5, "150%"},
        {TBlatt::EingabeTaste, "5%", 1.5, "150%"},
        {TBlatt::EingabeTaste, "1000", 1.5, "150%"},
        {TBlatt::EingabeTaste, "x2y5%", 0.25, "25%"},
        {'A', "300", 0.25, "25%"},
        {TBlatt::EingabeTaste, "", 0.25, "25%"},
        {TBlatt::EingabeTaste, "99999999999999999999", 0.25, "25%"},
    };
    for (const auto& f : faelle) {
        blatt.ZoomTaste(f.taste, f.text);
        EXPECT_DOUBLE_EQ(blatt.Zoom, f.zoom) << f.text;
        EXPECT_EQ(blatt.ZoomText, f.angezeigt) << f.text;
    }
    EXPECT_NEAR(blatt.SchirmPunkteX, 0.25 * ProCm96, 1e-9);
}

TEST_F(BlattTest, ZoomListEntries) {
    blatt.BereichSetzen(800, 600, 0, 0);
    ASSERT_EQ(blatt.ZoomListe.size(), 8u);
    EXPECT_EQ(blatt.ZoomIndex, 3);

    blatt.ZoomGewaehlt(4);
    EXPECT_DOUBLE_EQ(blatt.Zoom, 2.0);
    EXPECT_EQ(blatt.ZoomText, "200%");

    // Page width uses the border of the zoom in force before the choice.
    double saumX = blatt.SaumX;
    blatt.ZoomGewaehlt(7);
    EXPECT_DOUBLE_EQ(blatt.Zoom, 800 / blatt.SchirmBasisX / (2 * saumX + blatt.PapierBreite));
    // At 200 % the two borders together are 0.794 cm, so the zoom is 21.167 / 21.794, about 0.971.
    EXPECT_NEAR(blatt.Zoom, 800 / (ProCm96 * (21.0 + 2 * 30 / (2 * ProCm96))), 1e-3);

    saumX = blatt.SaumX;
    const double saumY = blatt.SaumY;
    blatt.ZoomGewaehlt(6);
    // The smaller ratio wins, so the page fits both ways; here it is the height, with about 0.51.
    EXPECT_DOUBLE_EQ(blatt.Zoom,
                     std::min(800 / blatt.SchirmBasisX / (2 * saumX + blatt.PapierBreite),
                              600 / blatt.SchirmBasisY / (2 * saumY + blatt.PapierHoehe)));

    const double vorher = blatt.Zoom;
    // An index of -1, as with no entry selected, leaves the zoom alone.
    blatt.ZoomGewaehlt(-1);
    EXPECT_DOUBLE_EQ(blatt.Zoom, vorher);
}

TEST_F(BlattTest, FontSizeBySurface) {
    blatt.BereichSetzen(500, 500, 0, 0);
    EXPECT_EQ(blatt.Schriftgroesse(12), 12);
    blatt.ZoomGewaehlt(4);
    EXPECT_EQ(blatt.Schriftgroesse(12), 24);
    blatt.ZoomGewaehlt(3);
    blatt.Ausgabe = true;
    EXPECT_EQ(blatt.Schriftgroesse(12), 12);
    blatt.AlsMetadatei = true;
    EXPECT_EQ(blatt.Schriftgroesse(12), 12); // the preview's size: texts keep their measured places
    blatt.Ausgabe = blatt.AlsMetadatei = false;
    // 12 * 120 / 96 = 15: the preview's font size grows with the screen resolution as it does with
    // the zoom.
    blatt.SchirmDpiSetzen(120);
    blatt.Anpassen();
    EXPECT_EQ(blatt.Schriftgroesse(12), 15);
}

TEST_F(BlattTest, LineWidthIsAtLeastOnePixel) {
    blatt.BereichSetzen(500, 500, 0, 0);
    EXPECT_EQ(blatt.Strichstaerke(0.2), 1);  // 0.76 px on screen
    EXPECT_EQ(blatt.Strichstaerke(0.01), 1); // rounds to 0, still visible
    // Widths are in millimetres. The one-pixel minimum ends somewhere between 0.01 and 0.001,
    // below which nothing is drawn.
    EXPECT_EQ(blatt.Strichstaerke(0.001), 0);
    EXPECT_EQ(blatt.Strichstaerke(0), 0);
    blatt.ZoomGewaehlt(5);
    EXPECT_EQ(blatt.Strichstaerke(0.2), 3);
    blatt.Ausgabe = true;
    EXPECT_EQ(blatt.Strichstaerke(0.2), 9); // 9.45 printer pixels
}

TEST_F(BlattTest, TextsAreMeasuredAtPrinterResolutionOnEverySurface) {
    QFont arial("Arial");
    arial.setPixelSize(20);
    // The expected widths below rest on this substitute, whose advance widths match Arial's; with
    // another font they would fail for no fault of the sheet.
    EXPECT_EQ(QFontInfo(arial).family(), "Liberation Sans");

    blatt.BereichSetzen(500, 500, 0, 0);
    // The 12 points given here count, not the 20 pixels set in the font: ten digits are then 2.354
    // cm wide.
    blatt.MessSchriftSetzen(arial, 12);
    const double breite = blatt.TextBreite("1234567890");
    const double hoehe = blatt.TextHoehe("x");
    // A 12 pt digit of Arial is 0.556 em wide.
    EXPECT_NEAR(breite, 10 * 0.556 * 12 / 72 * 2.54, 0.01);
    EXPECT_NEAR(hoehe, 1.15 * 12 / 72 * 2.54, 0.02);
    EXPECT_DOUBLE_EQ(blatt.TextHoehe("Mg"), hoehe);

    blatt.ZoomGewaehlt(5);
    QImage bild(100, 100, QImage::Format_RGB32);
    QPainter maler(&bild);
    blatt.Vorbereiten(maler);
    blatt.SchriftSetzen(arial, 12);
    // Exact equality: neither zoom nor surface may enter the measured width, or texts would move
    // against each other.
    EXPECT_DOUBLE_EQ(blatt.TextBreite("1234567890"), breite);
    blatt.Abschliessen();
    blatt.Ausgabe = true;
    blatt.AlsMetadatei = true;
    blatt.Vorbereiten(maler);
    blatt.SchriftSetzen(arial, 12);
    EXPECT_DOUBLE_EQ(blatt.TextBreite("1234567890"), breite);
    blatt.Abschliessen();
}

TEST_F(BlattTest, ExtentGrowsWithEveryPrimitive) {
    blatt.BereichSetzen(500, 500, 0, 0);
    QImage bild(500, 500, QImage::Format_RGB32);
    QPainter maler(&bild);
    blatt.Vorbereiten(maler);
    QFont arial("Arial");
    blatt.SchriftSetzen(arial, 12);
    blatt.RahmenStart();
    // The extent starts inside out, left at 100 and right at 0, so the first recorded point
    // replaces both.
    EXPECT_EQ(blatt.RahmenLinks, 100);
    EXPECT_EQ(blatt.RahmenRechts, 0);
    blatt.Bewege(2, 3);
    blatt.Linie(4, 1.5);
    blatt.TextAus("Mg", 5, 6);
    blatt.RahmenEnde();
    blatt.Bewege(0.1, 0.1); // not recorded any more
    blatt.Abschliessen();
    // The left edge comes from Bewege and the top from the end of the line, so both ends of a line
    // count.
    EXPECT_DOUBLE_EQ(blatt.RahmenLinks, 2);
    EXPECT_DOUBLE_EQ(blatt.RahmenOben, 1.5);
    EXPECT_DOUBLE_EQ(blatt.RahmenRechts, 5 + blatt.TextBreite("Mg"));
    EXPECT_DOUBLE_EQ(blatt.RahmenUnten, 6 + blatt.TextHoehe("Mg"));
}

// The bounding box of the non-white pixels inside r.
QRect Tinte(const QImage& bild, const QRect& r) {
    // Starts as a null rectangle, which uniting ignores; without any ink it is returned as such.
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 200)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(BlattTest, PreviewShowsWhitePaperOnGreyAndClipsToIt) {
    // Paper fully in view with room around it: grey on every side.
    blatt.ZoomGewaehlt(0); // 25 %
    // At 25 % the paper is about 198 by 281 pixels, so even with its borders it fits without bars.
    blatt.BereichSetzen(400, 400, 0, 0);
    ASSERT_FALSE(blatt.BalkenHor.Sichtbar);
    ASSERT_FALSE(blatt.BalkenVert.Sichtbar);
    QImage bild(blatt.Bildfeld.Breite, blatt.Bildfeld.Hoehe, QImage::Format_RGB32);
    // The preview must cover this red completely; the loop at the end looks for leftovers down the
    // middle column.
    bild.fill(Qt::red);
    QPainter maler(&bild);
    blatt.Vorbereiten(maler);
    blatt.StiftSetzen(1);
    blatt.Bewege(-3, 10);
    blatt.Linie(25, 10); // runs past both edges of the paper
    blatt.Abschliessen();
    maler.end();

    const int l = blatt.XPixel(true, 0), r = blatt.XPixel(true, blatt.PapierBreite);
    const int t = blatt.YPixel(true, 0), b = blatt.YPixel(true, blatt.PapierHoehe);
    const int yLinie = blatt.YPixel(true, 10);
    EXPECT_EQ(bild.pixel(2, 2), qRgb(128, 128, 128));
    EXPECT_EQ(bild.pixel(bild.width() - 2, bild.height() - 2), qRgb(128, 128, 128));
    EXPECT_EQ(bild.pixel((l + r) / 2, (t + b) / 2), qRgb(255, 255, 255));
    EXPECT_EQ(bild.pixel((l + r) / 2, yLinie), qRgb(0, 0, 0));
    // Five pixels outside the paper the line must be cut off, and the grey must show instead.
    EXPECT_EQ(bild.pixel(l - 5, yLinie), qRgb(128, 128, 128));
    EXPECT_EQ(bild.pixel(r + 5, yLinie), qRgb(128, 128, 128));
    EXPECT_EQ(bild.pixel(l - 1, (t + b) / 2), qRgb(0, 0, 0)); // thin frame on the left
    EXPECT_EQ(bild.pixel(r + 1, (t + b) / 2), qRgb(0, 0, 0)); // thick line on the right
    for (int y = 0; y < bild.height(); ++y)
        ASSERT_NE(bild.pixel(bild.width() / 2, y), qRgb(255, 0, 0)) << y;
}

TEST_F(BlattTest, TextIsPlacedByItsTopLeftCorner) {
    blatt.BereichSetzen(500, 500, 0, 0);
    // Without an offset, 2 cm and 3 cm fall on pixels 76 and 113.
    blatt.VersatzX = blatt.VersatzY = 0;
    QImage bild(500, 500, QImage::Format_RGB32);
    QPainter maler(&bild);
    blatt.Vorbereiten(maler);
    blatt.SchriftSetzen(QFont("Arial"), 24);
    blatt.TextAus("E", 2, 3);
    const double hoehe = blatt.TextHoehe("E");
    blatt.Abschliessen();
    maler.end();

    const QRect tinte = Tinte(bild, QRect(0, 0, 500, 500));
    const int x = blatt.XPixel(true, 2), y = blatt.YPixel(true, 3);
    EXPECT_NEAR(tinte.left(), x, 4);
    // The ink begins below the given y because the line's ascent reaches higher than a capital
    // letter.
    EXPECT_GT(tinte.top(), y);
    EXPECT_LT(tinte.bottom(), y + hoehe * blatt.SchirmPunkteY);
    // 24 pt capital height is about 0.6 cm.
    EXPECT_NEAR(tinte.height() / blatt.SchirmPunkteY, 0.716 * 24 / 72 * 2.54, 0.06);
}

// A line from (1, 2) to (3, 2.5) cm, drawn through the sheet as the page would.
void Strich(TBlatt& blatt, QPainter& maler) {
    // The painter and the surface come from the caller; the sheet is prepared and released within
    // the one call.
    blatt.Vorbereiten(maler);
    blatt.Bewege(1, 2);
    blatt.Linie(3, 2.5);
    blatt.Abschliessen();
}

TEST_F(BlattTest, APrintJobHasOnePagePerSeiteDrucken) {
    blatt.BereichSetzen(500, 500, 0, 0);
    // The writer sends its output to this buffer, which therefore has to be open before the job
    // begins.
    ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(blatt.DruckBeginnen());
    std::vector<bool> ausgabe;
    for (int i = 0; i < 3; ++i)
        blatt.SeiteDrucken([&](QPainter& p) {
            // Recorded inside the callback, since Ausgabe is on only while a page is being drawn.
            ausgabe.push_back(blatt.Ausgabe);
            Strich(blatt, p);
        });
    // Stays set after a page is finished and is cleared by DruckBeenden.
    EXPECT_TRUE(blatt.SeiteBegonnen);
    blatt.DruckBeenden();
    EXPECT_FALSE(blatt.SeiteBegonnen);
    EXPECT_FALSE(blatt.DruckLaeuft());
    EXPECT_EQ(ausgabe, std::vector<bool>(3, true));
    EXPECT_FALSE(blatt.Ausgabe);
    // The newline keeps the page tree's own entry, "/Type /Pages", out of the count.
    EXPECT_EQ(puffer.data().count("/Type /Page\n"), 3);
}

TEST_F(BlattTest, AFailingPageLeavesThePreviewMapping) {
    ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(blatt.DruckBeginnen());
    EXPECT_THROW(blatt.SeiteDrucken([](QPainter&) { throw std::runtime_error("kaputt"); }),
                 std::runtime_error);
    // The flag must be reset even though the exception passes through; otherwise the next preview
    // would be drawn at printer scale.
    EXPECT_FALSE(blatt.Ausgabe);
    blatt.DruckBeenden();
    EXPECT_THROW(blatt.Kopieren([](QPainter&) { throw std::runtime_error("kaputt"); }),
                 std::runtime_error);
    // Kopieren has more to undo than a printed page: the measuring of the extent and the picture's
    // own flag as well.
    EXPECT_FALSE(blatt.RahmenMessen);
    EXPECT_FALSE(blatt.Ausgabe);
    EXPECT_FALSE(blatt.AlsMetadatei);
}

TEST_F(BlattTest, ACopyIsCutToTheDrawnExtentPlusFourMillimetres) {
    blatt.BereichSetzen(500, 500, 0, 0);
    blatt.ZoomGewaehlt(4); // 200 %: the picture takes the preview's zoomed resolution
    const TKopie kopie = blatt.Kopieren([&](QPainter& p) { Strich(blatt, p); });
    const double px = 2 * ProCm96;
    // The line covers 2 by 0.5 cm; with 0.4 cm added each way and 75.59 pixels per centimetre this
    // gives 181 by 68.
    const QSize svg(std::lrint(2.4 * px), std::lrint(0.9 * px));
    EXPECT_TRUE(kopie.Svg.contains("viewBox=\"0 0 " + QByteArray::number(svg.width()) + " " +
                                   QByteArray::number(svg.height())));
    // The image is the same picture at 300 dpi, and says so.
    const double mass = 300 / 96.0;
    // Scaled from the already rounded size: 181 * 3.125 = 565.6 gives 566, and 68 * 3.125 = 212.5
    // gives 212.
    EXPECT_EQ(kopie.Bild.size(),
              QSize(std::lrint(svg.width() * mass), std::lrint(svg.height() * mass)));
    // 300 dpi in dots per metre: 300 / 0.0254, rounded.
    EXPECT_EQ(kopie.Bild.dotsPerMeterX(), 11811);
    EXPECT_EQ(kopie.Bild.dotsPerMeterY(), 11811);
    EXPECT_EQ(kopie.Bild.format(), QImage::Format_Grayscale8) << "black on white";
    // The line starts at the picture's corner.
    EXPECT_LT(qGray(kopie.Bild.pixel(6, 0)), 128);
    // A shift left behind by the copy would displace later drawing, so it has to be zero again.
    EXPECT_EQ(blatt.VerschiebungX, 0);
    EXPECT_EQ(blatt.VerschiebungY, 0);
    EXPECT_FALSE(blatt.Ausgabe);

    // Nothing is drawn, so there is no extent to cut to; the picture is 10 by 10, and 10 * 3.125
    // gives 31 image pixels.
    const TKopie leer = blatt.Kopieren([&](QPainter& p) {
        blatt.Vorbereiten(p);
        blatt.Abschliessen();
    });
    EXPECT_TRUE(leer.Svg.contains("viewBox=\"0 0 10 10\""));
    EXPECT_EQ(leer.Bild.size(), QSize(31, 31));
}

} // namespace
