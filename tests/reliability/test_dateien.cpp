// Whatever state the windows reach saves, and opens again to the same state: every setting of
// every window, the heading texts and the problems on the page. Texts never keep control
// characters, so a state is compared with its texts so cleaned.
#include "Einstellungsbild.h"
#include "Fensterbediener.h"
#include "Zeichnenfenster.h"

#include "Dateizugriff.h"
#include "Main_Datei.h"
#include "SecureStrtoInt.h"
#include "Zeichensatz.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>

namespace {

// The number of states and the seed: a fixed sample here; ZK_DATEIWEG_ANZAHL and
// ZK_DATEIWEG_STARTWERT make a longer run of one's choice.
std::int64_t Umgebung(const char* name, std::int64_t vorgabe) {
    const char* wert = std::getenv(name);
    return wert ? std::strtoll(wert, nullptr, 10) : vorgabe;
}

// What a state comes back as: its texts without control characters; with "other:" the range
// in force as the edit's text, and the lowest result of a division as its edit's text (the
// file has no other place for either).
QMap<QString, QString> Erwartet(QMap<QString, QString> bild) {
    for (QString& wert : bild)
        wert = QString::fromStdString(OhneSteuerzeichen(wert.toStdString()));
    const QString text = bild["settings.EZahlenraumbis"];
    if (bild["settings.RBManuelleEingabe"] == "on" &&
        GanzeZahl(text).value_or(-1) != bild["Zahlenraum"].toInt())
        bild["settings.EZahlenraumbis"] = bild["Zahlenraum"];
    const QString kleinstes = bild["settings.UDMinErgDivision"];
    if (SecureStrtoInt(bild["settings.EMinErgDivision"].toStdString(), -1) != kleinstes.toInt())
        bild["settings.EMinErgDivision"] = kleinstes;
    return bild;
}

class Dateiweg : public Zeichnenfenster {
protected:
    QTemporaryDir ordner;

    // The shown problems as a file keeps them.
    std::vector<TGSAufgabe> Gezeigt() const {
        std::vector<TGSAufgabe> a = Aufgaben();
        for (TGSAufgabe& p : a) {
            // Columns beyond the widest number have no digit to hide, and there is no column 0;
            // files keep nothing there.
            p.Ziffernwahl[0] = 0;
            for (std::size_t k = TGSAufgabengenerator::Stellenbreite(p) + 1;
                 k < p.Ziffernwahl.size(); ++k)
                p.Ziffernwahl[k] = 0;
        }
        return a;
    }
};

TEST_F(Dateiweg, EveryReachableStateSavesAndOpensAgainToTheSameState) {
    const std::int64_t anzahl = Umgebung("ZK_DATEIWEG_ANZAHL", 100);
    const auto startwert = static_cast<std::uint64_t>(Umgebung("ZK_DATEIWEG_STARTWERT", 20261215));
    TFensterbediener bediener(*z, *einstellungen, *ueberschrift, startwert);
    std::mt19937_64 zufall(startwert);
    const QString datei = ordner.filePath("weg.zkb");
    int fehlschlaege = 0;
    int fehlerseiten = 0;
    qint64 groesste = 0;
    for (std::int64_t n = 0; n < anzahl && fehlschlaege < 5; ++n) {
        for (int k = std::uniform_int_distribution<int>(1, 6)(zufall); k > 0; --k)
            bediener.Handeln();
        const auto bild = Erwartet(Einstellungsbild(*z));
        const auto aufgaben = Gezeigt();
        // A failed problem is stored as 0 + 0 = 0 without its message ("Error!"), so it opens
        // as that problem, which the page measures, lays out and replaces like any other: such
        // pages only keep their settings.
        const bool mitFehlern = std::any_of(aufgaben.begin(), aufgaben.end(),
                                            [](const TGSAufgabe& a) { return !a.Meldung.empty(); });
        fehlerseiten += mitFehlern;
        fehler.clear();
        if (!z->SaveFile(datei)) {
            ++fehlschlaege;
            ADD_FAILURE() << "state " << n << " was not saved: " << fehler.join('\n').toStdString();
            continue;
        }
        groesste = std::max(groesste, QFileInfo(datei).size());
        // Change things first, so that opening has to set them back.
        for (int k = std::uniform_int_distribution<int>(1, 3)(zufall); k > 0; --k)
            bediener.Handeln();
        fehler.clear();
        const bool geoeffnet = z->OpenFile(datei);
        const QString unterschiede = Unterschiede(bild, Einstellungsbild(*z));
        const bool andereAufgaben = !mitFehlern && Gezeigt() != aufgaben;
        if (!geoeffnet || !unterschiede.isEmpty() || andereAufgaben) {
            ++fehlschlaege;
            ADD_FAILURE() << "state " << n << ": opened " << geoeffnet << " "
                          << fehler.join('\n').toStdString() << "\n"
                          << unterschiede.toStdString()
                          << (andereAufgaben ? "the problems on the page differ" : "");
        }
    }
    std::cout << "states saved and opened again: " << anzahl << " (seed " << startwert
              << "), pages with failed problems " << fehlerseiten << ", largest file " << groesste
              << " bytes, failures: " << fehlschlaege << "\n";
    EXPECT_LT(groesste, static_cast<qint64>(GroessteArbeitsblattdatei));
}

} // namespace
