// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a worksheet file, taken as far as opening takes them: parsed, its problem types
// checked and handed to the generator, its page settings applied to a page, the page laid out
// with the file's rows (and new problems where the file has none) and drawn on an image. Whatever a
// hostile file holds after it parses (fonts of any face and size, lengths, heading lines,
// problem records of any numbers and codes) must neither crash nor hang the layout or the
// drawing.
#include "Arbeitsblattdatei.h"
#include "Aufgabenwahl.h"
#include "Eingabetexte.h"
#include "LogikCheck.h"
#include "Seitenparameter.h"
#include "UBlatt.h"
#include "USeite.h"
#include "Uebertragen.h"
#include "Zufall.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const TLeseErgebnis gelesen =
        parse(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    if (!gelesen.Datei)
        return 0;
    const TArbeitsblattDatei& d = *gelesen.Datei;
    // Opening refuses a length no edit would take before anything changes.
    for (int i = 1; i <= 9; ++i)
        if (!RandWertGueltig(d.Hauptfenster.RandWerte[static_cast<std::size_t>(i)]))
            return 0;

    ZufallFesterStartwert(1); // the same input makes the same problems
    const TLogikErgebnis geprueft =
        LogikCheck(AufgabenwahlAusDatei(d.Einstellungen, d.Dateiversion, TAufgabenwahl{}));
    TGSAufgabengenerator generator;
    EinstellungenUebertragen(geprueft.Wahl, generator);
    TSeitenwahl w = SeitenwahlAusDatei(d.Texte, d.Hauptfenster, TSeitenwahl{});
    w.PlusKlammern = geprueft.PlusKlammern;
    w.Platzhalterart = geprueft.Wahl.RGPlatzhalterart;

    TBlatt blatt;
    TSeite seite(generator, blatt);
    ParameterUebergeben(w, seite);
    // The groups after the page's rows, each with its own generator, as opening sets them up.
    std::vector<std::unique_ptr<TGSAufgabengenerator>> generatoren;
    seite.GruppenzahlSetzen(d.Gruppen.size());
    for (std::size_t k = 0; k < d.Gruppen.size(); ++k) {
        TSeitengruppe& g = seite.Gruppen[k];
        TGSAufgabengenerator* erzeuger = &generator;
        TLogikErgebnis eigene = geprueft;
        if (k > 0) {
            eigene = LogikCheck(
                AufgabenwahlAusDatei(d.Gruppen[k].Einstellungen, d.Dateiversion, TAufgabenwahl{}));
            erzeuger = generatoren.emplace_back(std::make_unique<TGSAufgabengenerator>()).get();
            EinstellungenUebertragen(eigene.Wahl, *erzeuger);
            erzeuger->ErzeugeAufgabenmenge();
        }
        g.Generator = erzeuger;
        g.Zeilenwunsch = d.Gruppen[k].Zeilen;
        g.Beschriftung = QString::fromStdString(d.Gruppen[k].Beschriftung);
        g.PlusKlammern = eigene.PlusKlammern;
        g.Platzhalterart = eigene.Wahl.RGPlatzhalterart;
        g.Dateizeilen = d.Gruppen[k].Seitenzeilen;
    }
    seite.AnordnenGeladen(d.Seite.Zeilen);
    // The layout opening runs next: the same problems, a shuffle for the results column.
    seite.Anordnen(false);

    // The preview at 25 %, the whole paper in a small image.
    blatt.ZoomTaste(TBlatt::EingabeTaste, QStringLiteral("25"));
    const int breite = qRound(blatt.PapierBreite * blatt.SchirmPunkteX);
    const int hoehe = qRound(blatt.PapierHoehe * blatt.SchirmPunkteY);
    blatt.BereichSetzen(breite, hoehe, 0, 0);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    blatt.Vorbereiten(maler);
    seite.SeiteZeichnen();
    blatt.Abschliessen();
    return 0;
}
