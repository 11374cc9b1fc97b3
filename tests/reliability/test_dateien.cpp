// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever state the windows reach saves, and opens again to the same state: every setting of
// every window, the heading texts and the problems on the page. Texts never keep control
// characters, so a state is compared with its texts so cleaned.
#include "Aufgabenwahl.h"
#include "Einstellungsbild.h"
#include "Fensterbediener.h"
#include "Zeichnenfenster.h"

#include "Dateizugriff.h"
#include "Main_Datei.h"
#include "SecureStrtoInt.h"
#include "Zeichensatz.h"

#include <QCoreApplication>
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
        GanzeZahl(text.toStdString()).value_or(-1) != bild["Zahlenraum"].toInt())
        bild["settings.EZahlenraumbis"] = bild["Zahlenraum"];
    const QString kleinstes = bild["settings.UDMinErgDivision"];
    if (SecureStrtoInt(bild["settings.EMinErgDivision"].toStdString(), -1) != kleinstes.toInt())
        bild["settings.EMinErgDivision"] = kleinstes;
    return bild;
}

std::string Text(const TGSAufgabe& a) {
    std::string t = std::to_string(a.Operand1) + Rechenzeichen(a.Rechenart) +
                    std::to_string(a.Operand2) + "=" + std::to_string(a.Ergebnis) + " r" +
                    std::to_string(a.Rest) + " blank " +
                    std::to_string(static_cast<std::int32_t>(a.PlatzhalterPos)) + " sum " +
                    std::to_string(a.Quersumme) + " digits ";
    for (std::size_t k = 1; k < a.Ziffernwahl.size(); ++k)
        t += std::to_string(a.Ziffernwahl[k]);
    return t;
}

// The places where two pages' problems differ, for the failure message.
std::string Aufgabenunterschiede(const std::vector<TGSAufgabe>& vorher,
                                 const std::vector<TGSAufgabe>& nachher) {
    std::string t = "the problems on the page differ (" + std::to_string(vorher.size()) +
                    " before, " + std::to_string(nachher.size()) + " after)";
    for (std::size_t i = 0; i < std::min(vorher.size(), nachher.size()); ++i)
        if (!(vorher[i] == nachher[i]))
            t += "\n  " + std::to_string(i) + ": " + Text(vorher[i]) + "  ->  " + Text(nachher[i]);
    return t;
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

    // Why the page's problems cannot come back as they are, or nothing. Opening lays the page
    // out again, and every layout measures each row's problems up to its hidden last one:
    // - a failed problem ("Error!") is stored as 0 + 0 = 0 without its message, so where the
    //   layout measures one it measures another width and may fit another column;
    // - a problem right under its twin takes a new problem at every layout (so that a problem
    //   does not stand under its twin), opening included; only a set of nearly nothing but
    //   twins, or an edit, leaves one there.
    std::string Unwiederholbar() const {
        const TSeite& s = *z->Seite;
        for (std::size_t r = 0; r < static_cast<std::size_t>(s.Zeilenzahl); ++r) {
            const TAufgabenZeile& zeile = *s.Zeilen[r];
            const std::size_t gemessen = std::min(
                zeile.Aufgabenliste.size(), static_cast<std::size_t>(zeile.AnzahlPassend) + 1);
            for (std::size_t i = 0; i < gemessen; ++i) {
                const TGSAufgabe& p = zeile.Aufgabenliste[i]->Daten;
                if (!p.Meldung.empty())
                    return "failed problem";
                if (r > 0 && i < s.Zeilen[r - 1]->Aufgabenliste.size() &&
                    TGSAufgabengenerator::GleicheAufgabe(p,
                                                         s.Zeilen[r - 1]->Aufgabenliste[i]->Daten))
                    return "twin";
            }
        }
        return {};
    }
};

TEST_F(Dateiweg, EveryReachableStateSavesAndOpensAgainToTheSameState) {
    const std::int64_t anzahl = Umgebung("ZK_DATEIWEG_ANZAHL", 100);
    const auto startwert = static_cast<std::uint64_t>(Umgebung("ZK_DATEIWEG_STARTWERT", 20261215));
    // The walk starts from a state the seed alone decides, however the first showing went and
    // whatever the machine's print server says: no printer search, the first showing's events
    // done, then a new problem set from the seed.
    z->DruckerVorhanden = [] { return false; };
    QCoreApplication::processEvents();
    ZufallFesterStartwert(startwert);
    z->BNeueAufgabeClick();
    TFensterbediener bediener(*z, *einstellungen, *ueberschrift, startwert);
    std::mt19937_64 zufall(startwert);
    const QString datei = ordner.filePath("weg.zkb");
    int fehlschlaege = 0;
    int fehlerseiten = 0;
    int zwillingsseiten = 0;
    qint64 groesste = 0;
    for (std::int64_t n = 0; n < anzahl && fehlschlaege < 5; ++n) {
        for (int k = std::uniform_int_distribution<int>(1, 6)(zufall); k > 0; --k)
            bediener.Handeln();
        const auto bild = Erwartet(Einstellungsbild(*z));
        const auto aufgaben = Gezeigt();
        // Such pages only keep their settings.
        const std::string grund = Unwiederholbar();
        fehlerseiten += grund == "failed problem";
        zwillingsseiten += grund == "twin";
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
        const bool andereAufgaben = grund.empty() && Gezeigt() != aufgaben;
        if (!geoeffnet || !unterschiede.isEmpty() || andereAufgaben) {
            ++fehlschlaege;
            ADD_FAILURE() << "state " << n << ": opened " << geoeffnet << " "
                          << fehler.join('\n').toStdString() << "\n"
                          << unterschiede.toStdString()
                          << (andereAufgaben ? Aufgabenunterschiede(aufgaben, Gezeigt()) : "");
        }
    }
    std::cout << "states saved and opened again: " << anzahl << " (seed " << startwert
              << "), pages with failed problems " << fehlerseiten
              << ", with a problem under its twin " << zwillingsseiten << ", largest file "
              << groesste << " bytes, failures: " << fehlschlaege << "\n";
    EXPECT_LT(groesste, static_cast<qint64>(GroessteArbeitsblattdatei));
    EXPECT_FALSE(z->Druckstand) << "the walk reached the printer: its answer could lay the page "
                                   "out on another paper between saving and opening";
}

} // namespace
