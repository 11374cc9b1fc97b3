// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zeichnenfenster.h"

#include <QDir>
#include <QFontDialog>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

namespace {

using Schriften = Zeichnenfenster;

// Each font button against the real font dialog: the dialog shows the face the font is drawn
// with and its style, and OK without a change keeps the font exactly, name included.
TEST_F(Schriften, FontDialogShowsTheDrawnFaceAndOkWithoutAChangeKeepsTheFont) {
    SeitenwahlAendern(*z, [](TSeitenwahl& w) { w.Schriften[1].Schrift.Stil |= 4; }); // underlined
    const QString gezeichnet = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    ASSERT_FALSE(gezeichnet.isEmpty());
    const struct {
        QPushButton* knopf;
        int tag;
        const char* stil;
    } faelle[] = {{z->BAufgabenschrift, 1, "Regular"},
                  {z->BLoesungsschrift, 2, "Regular"},
                  {z->BUeberschrift, 3, "Bold"},
                  {z->Button1, 4, "Bold"},
                  {z->BArbeitsanweisungschrift, 5, "Italic"},
                  {z->BNumSchrift, 4, "Bold"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag);
        const QFont vorher = SeitenQFont(z->Seitenwahl().Schriften[f.tag]);
        const int groesse = z->Seitenwahl().Schriften[f.tag].Schrift.Groesse;
        QFont gezeigt;
        z->SchriftWaehlen = [&](const QFont& vorgabe) {
            QFontDialog dialog;
            dialog.setCurrentFont(vorgabe);
            gezeigt = dialog.currentFont();
            return dialog.currentFont(); // what OK gives back
        };
        f.knopf->click();
        EXPECT_EQ(gezeigt.family(), gezeichnet);
        EXPECT_EQ(QFontDatabase::styleString(gezeigt), QString::fromLatin1(f.stil));
        EXPECT_EQ(gezeigt.underline(), vorher.underline());
        EXPECT_EQ(gezeigt.pointSize(), groesse);
        EXPECT_EQ(SeitenQFont(z->Seitenwahl().Schriften[f.tag]), vorher);
        EXPECT_EQ(SeitenQFont(z->Seitenwahl().Schriften[f.tag]).family(), QStringLiteral("Arial"));
        EXPECT_EQ(z->Seitenwahl().Schriften[f.tag].Schrift.Groesse, groesse);
    }

    // A real change is taken: another size in the dialog.
    z->SchriftWaehlen = [](const QFont& vorgabe) {
        QFont f = vorgabe;
        f.setPointSize(30);
        return f;
    };
    z->BUeberschrift->click();
    EXPECT_EQ(z->Seitenwahl().Schriften[3].Schrift.Groesse, 30);
    EXPECT_EQ(z->Seite->GroesseUeberschrift, 30);
    EXPECT_TRUE(SeitenQFont(z->Seitenwahl().Schriften[3]).bold());
}

TEST_F(Schriften, ColourValuesOfTheFileAreColours) {
    const struct {
        std::int32_t wert;
        QColor farbe;
    } faelle[] = {{0, Qt::black},
                  {0x0000FF, QColor(255, 0, 0)},
                  {0x00FF00, QColor(0, 255, 0)},
                  {0xFF0000, QColor(0, 0, 255)},
                  {0x123456, QColor(0x56, 0x34, 0x12)},
                  {-16777208, Qt::black}, // the system's window text colour
                  {-2147483640, Qt::black}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(TZeichnen::Schriftfarbe(f.wert), f.farbe);
        if (f.wert >= 0) {
            EXPECT_EQ(TZeichnen::Farbwert(f.farbe), f.wert);
        }
    }
}

// Chosen beside the font buttons, kept on Cancel, shown on both numbering buttons, handed to
// the page and saved in the worksheet.
TEST_F(Schriften, ColourChoiceBesideEachFontButton) {
    const QColor blau(0, 0, 255);
    QString titel;
    QColor angeboten;
    std::optional<QColor> antwort = blau;
    z->FarbeWaehlen = [&](const QColor& vorgabe, const QString& t) {
        angeboten = vorgabe;
        titel = t;
        return antwort ? *antwort : QColor();
    };
    z->SBUeberschriftfarbe->click();
    EXPECT_EQ(angeboten, QColor(Qt::black));
    EXPECT_EQ(titel, QStringLiteral("Colour of the caption"));
    EXPECT_EQ(z->Seitenwahl().Schriften[3].Schrift.Farbe, 0xFF0000);
    EXPECT_EQ(z->Seite->FarbeUeberschrift, blau);

    antwort.reset(); // Cancel
    z->SBUeberschriftfarbe->click();
    EXPECT_EQ(angeboten, blau);
    EXPECT_EQ(z->Seitenwahl().Schriften[3].Schrift.Farbe, 0xFF0000);

    antwort = QColor(200, 0, 200);
    z->SBNumFarbe->click();
    EXPECT_EQ(z->Seite->FarbeNummerierung, QColor(200, 0, 200));
    EXPECT_EQ(z->SBNumFarbe->icon().pixmap(20, 20).toImage(),
              z->SBNummernfarbe->icon().pixmap(20, 20).toImage())
        << "both numbering buttons show the colour";
    EXPECT_NE(z->SBNumFarbe->icon().pixmap(20, 20).toImage(),
              z->SBAufgabenfarbe->icon().pixmap(20, 20).toImage());

    // Saved and read back: the file's colours are the page's.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("farben.zkb"));
    ASSERT_TRUE(z->DateiSpeichern(datei).Ok());
    SeitenwahlAendern(*z, [](TSeitenwahl& w) {
        for (TSeitenschrift& s : w.Schriften)
            s.Schrift.Farbe = 0;
    });
    z->Seitenmetrik();
    ASSERT_EQ(z->Seite->FarbeUeberschrift, QColor(Qt::black));
    ASSERT_TRUE(z->DateiOeffnen(datei).Ok());
    EXPECT_EQ(z->Seitenwahl().Schriften[3].Schrift.Farbe, 0xFF0000);
    EXPECT_EQ(z->Seite->FarbeUeberschrift, blau);
    EXPECT_EQ(z->Seite->FarbeNummerierung, QColor(200, 0, 200));
}

// Whether a pixel shows the colour farbe drawn over white: it lies away from white in farbe's
// own direction (so other hues, and for a colour black, do not count), and further than the
// faint edge of a glyph or, for black, than the silver of a hidden digit.
bool Getoent(QRgb pixel, const QColor& farbe) {
    const double p[3] = {255.0 - qRed(pixel), 255.0 - qGreen(pixel), 255.0 - qBlue(pixel)};
    const double f[3] = {255.0 - farbe.red(), 255.0 - farbe.green(), 255.0 - farbe.blue()};
    const double pl = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    const double fl = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    if (pl < (farbe == Qt::black ? 150 : 80))
        return false;
    return (p[0] * f[0] + p[1] * f[1] + p[2] * f[2]) / (pl * fl) > 0.985;
}

int Zaehlen(const QImage& bild, QRect feld, const QColor& farbe) {
    int n = 0;
    feld = feld.intersected(bild.rect());
    for (int y = feld.top(); y <= feld.bottom(); ++y)
        for (int x = feld.left(); x <= feld.right(); ++x)
            n += Getoent(bild.pixel(x, y), farbe);
    return n;
}

// The preview at 200 %, wide enough for a whole row; kept as name in ZK_SCREENSHOT_DIR.
class Farbbild : public Schriften {
protected:
    QImage Vorschaubild(const char* name) {
        z->resize(1800, 1000);
        z->ZoomBox->setEditText(QStringLiteral("200"));
        z->ZoomTaste();
        const QImage bild = z->PaintBox->grab().toImage();
        const QString ordner = qEnvironmentVariable("ZK_SCREENSHOT_DIR");
        if (!ordner.isEmpty())
            bild.save(QDir(ordner).filePath(QString::fromLatin1(name)));
        return bild;
    }
};

TEST_F(Farbbild, EveryTextIsDrawnInItsFontsColour) {
    const QColor farben[6] = {{},
                              QColor(255, 0, 0),    // problems
                              QColor(0, 160, 0),    // results
                              QColor(0, 0, 255),    // heading
                              QColor(200, 0, 200),  // numbering
                              QColor(255, 140, 0)}; // text below, sheet number
    for (int tag = 1; tag <= 5; ++tag)
        SeitenwahlAendern(*z, [&](TSeitenwahl& w) {
            w.Schriften[tag].Schrift.Farbe = TZeichnen::Farbwert(farben[tag]);
        });
    NurPlusMinus();
    ueberschrift->MUeberschrift->setPlainText(QStringLiteral("Practice"));
    ueberschrift->MArbeitsanweisung->setPlainText(QStringLiteral("Work carefully"));
    z->CBNummerierung->setChecked(true);
    z->CBLoesungen->setChecked(true);
    z->CBQuersumme->setChecked(true);
    z->Seite->Blattnummer = 7;
    const QImage bild = Vorschaubild("farben.png");
    TSeite& s = *z->Seite;
    const TAufgabe& p = s.Aufgabe(0, 0);
    const TAufgabe& letzte = s.Aufgabe(0, s.Spaltenzahl - 1);
    const auto feld = [&](double l, double o, double r, double u) {
        return QRect(Pixel(l, o), Pixel(r, u));
    };
    const double kopf = s.RandOben + s.Ueberschrifthoehe;
    const double rechts = z->Blatt->PapierBreite - 0.1; // the grey beyond is no text
    const struct {
        const char* was;
        QRect feld;
        int tag;
    } faelle[] = {
        {"heading", feld(0, s.RandOben, rechts, kopf), 3},
        {"text below", feld(0, kopf, rechts, s.KopfEnde), 5},
        {"sheet number", feld(0.3, 0.3, 1.0, 1.0), 5},
        {"number", feld(s.RandLinks - 0.1, p.Oben, p.Links - 0.05, p.Unten), 4},
        // Above the placeholder line, which is drawn in black.
        {"problem", feld(p.Links, p.Oben, p.Rechts, p.Oben + s.Kaestchenhoehe - 0.05), 1},
        {"cross sum", feld(p.Links, p.Oben + s.Kaestchenhoehe + 0.05, p.Rechts, p.Unten), 2},
        {"results", feld(letzte.Rechts, p.Oben, rechts, p.Unten), 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_GT(Zaehlen(bild, f.feld, farben[f.tag]), 20);
        EXPECT_EQ(Zaehlen(bild, f.feld, Qt::black), 0) << "nothing is left black";
    }
}

// After a hidden digit's silver "?" the digits go on in the problems' colour.
TEST_F(Farbbild, HiddenDigitsLeaveTheProblemsColour) {
    SeitenwahlAendern(
        *z, [](TSeitenwahl& w) { w.Schriften[1].Schrift.Farbe = TZeichnen::Farbwert(Qt::red); });
    NurPlusMinus();
    z->CBSchriftlich->setChecked(true);
    z->CBGespensterAufgaben->setChecked(true);
    z->CBX->setChecked(false);
    const QImage bild = Vorschaubild("fragezeichen.png");
    TSeite& s = *z->Seite;
    int rot = 0, schwarz = 0;
    for (int r = 0; r < s.Zeilenzahl; ++r)
        for (int c = 0; c < s.Spaltenzahl; ++c) {
            const TAufgabe& p = s.Aufgabe(r, c);
            // The first operand's row holds digits and "?" only, no line.
            const double x0 = p.Links + s.Gleichbreite;
            const QRect zeile(Pixel(x0, p.Oben + 0.05),
                              Pixel(p.Rechts - s.Spaltenabstand, p.Oben + s.Kaestchenhoehe - 0.1));
            rot += Zaehlen(bild, zeile, QColor(255, 0, 0));
            schwarz += Zaehlen(bild, zeile, Qt::black);
        }
    EXPECT_GT(rot, 100);
    EXPECT_EQ(schwarz, 0);
}

} // namespace
