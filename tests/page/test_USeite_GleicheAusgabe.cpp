// SPDX-License-Identifier: GPL-3.0-or-later
// A page laid out and drawn with the sheet's stored widths and glyphs must come out exactly as
// one measured and shaped afresh: the same places, the same PDF pages and text, the same
// preview. The PDF from the store gathers its texts into fewer text objects, so its bytes
// differ.
#include "Pdfansicht.h"
#include "Pdfpuffer.h"
#include "Zufall.h"
#include "seite_fixture.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace {

// Problems of every shape a page draws: groups of digits, negatives, remainders, each blank,
// a failed one.
std::vector<TGSAufgabe> Gemischt() {
    std::vector<TGSAufgabe> v;
    for (int k = 0; k < 120; ++k) {
        const auto art = static_cast<TRechenart>(k % 4);
        const bool geteilt = art == TRechenart::Geteilt;
        const std::int32_t a = geteilt ? 7 * (k + 3) + k % 5 : (k * 7919) % 2'000'000 - 300;
        const std::int32_t b = geteilt ? 7 : k % 11 + 1;
        const auto platzhalter = static_cast<TPlatzhalterPos>(1 + k % 3);
        v.push_back(k == 17 ? Fehler("Couldn't find addend.") : Aufgabe(a, b, art, platzhalter));
        v.back().Ziffernwahl = {0, static_cast<std::uint8_t>(k % 3), 1, 2, 0, 0, 0, 0, 0, 0, 0};
    }
    return v;
}

struct Fall {
    const char* name;
    std::function<void(TSeite&)> einstellen;
};

const Fall Faelle[] = {
    {"horizontal, letters, shuffled results, lines, cross sums",
     [](TSeite& s) {
         s.MitNummerierung = true;
         s.NummerierungMitZiffern = false;
         s.ZeichenNachNummer = ")";
         s.MitLoesungsspalte = true;
         s.LoesungenDurcheinander = true;
         s.MitTrennlinien = true;
         s.MitQuersumme = true;
         s.Ueberschrift = QStringList{"Übungsblatt – Größen", "Klasse 3b"};
         s.Arbeitsanweisung = QStringList{"Rechne aus.\tViel Erfolg!"};
     }},
    {"horizontal, right-aligned, signs in brackets, double blank lines",
     [](TSeite& s) {
         s.Rechtsbuendig = true;
         s.PlusKlammern = true;
         s.Platzhalterart = TPlatzhalterlinie::doppelt;
         s.AnzahlFest = true;
         s.ZeilenWunsch = 9;
         s.SpaltenWunsch = 3;
     }},
    {"written with boxes, hidden digits, question marks and crosses",
     [](TSeite& s) {
         s.Schriftlich = true;
         s.Rechenkaestchen = true;
         s.Gespensteraufgaben = true;
         s.MitNummerierung = true;
         s.MitQuersumme = true;
     }},
};

class GleicheAusgabeTest : public SeiteTest {
protected:
    struct Ausgabe {
        QByteArray pdf;
        QImage vorschau;
    };

    // The worksheet and its solution sheet, as a print run makes them: laid out, printed,
    // laid out again with the answers written in, printed, and laid out back for the preview.
    Ausgabe Drucken(const Fall& fall, bool speicher) {
        blatt.ZwischenspeicherSetzen(speicher);
        ZufallFesterStartwert(11);
        Menge(Gemischt());
        TPdfPuffer ziel;
        blatt.DruckerSetzen(&ziel.Schreiber);
        blatt.PapierMessen(800, 1130);
        TSeite s(generator, blatt);
        s.RandLinks = s.RandRechts = 1.0;
        fall.einstellen(s);
        s.Anordnen(true);
        const auto seite = [&](QPainter& p) {
            blatt.Vorbereiten(p);
            s.SeiteZeichnen();
            blatt.Abschliessen();
        };
        EXPECT_TRUE(blatt.DruckBeginnen());
        blatt.SeiteDrucken(seite);
        s.LoesungAufPlatzhalter = true;
        s.Blattnummer = 4;
        s.Anordnen(false);
        blatt.SeiteDrucken(seite);
        blatt.DruckBeenden();
        s.LoesungAufPlatzhalter = false;
        s.Blattnummer = -1;
        s.Anordnen(false);

        Ausgabe a{ziel.OhneZeitstempel(), QImage(800, 1130, QImage::Format_RGB32)};
        a.vorschau.fill(Qt::white);
        QPainter maler(&a.vorschau);
        seite(maler);
        maler.end();
        blatt.DruckerSetzen(&drucker);
        return a;
    }
};

TEST_F(GleicheAusgabeTest, StoredWidthsAndGlyphsGiveTheSamePages) {
    for (const Fall& fall : Faelle) {
        const Ausgabe frisch = Drucken(fall, false);
        const Ausgabe gespeichert = Drucken(fall, true);
        EXPECT_GT(frisch.pdf.count("/Type /Page\n"), 1) << fall.name;
        const TPdfAnsicht gelesen = PdfAnsehen(frisch.pdf);
        EXPECT_TRUE(PdfAnsehen(gespeichert.pdf) == gelesen) << fall.name;
        EXPECT_TRUE(gespeichert.vorschau == frisch.vorschau) << fall.name;
        // Once more from a warm store, as the next sheet of a run would be.
        const QByteArray warm = Drucken(fall, true).pdf;
        EXPECT_TRUE(warm == gespeichert.pdf) << fall.name;
    }
    ZufallFreigeben();
}

} // namespace
