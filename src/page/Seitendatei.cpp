// SPDX-License-Identifier: GPL-3.0-or-later
#include "Seitendatei.h"

#include "Aufgabenwahl.h"
#include "Dateizugriff.h"
#include "Seitenparameter.h"
#include "USeite.h"
#include "Uebersetzt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

TSeitenInhalt SeitenInhalt(const TSeite& seite) {
    TSeitenInhalt inhalt;
    for (const TAufgabenZeile* zeile : seite.AlleZeilen()) {
        auto& aufgaben = inhalt.Zeilen.emplace_back();
        for (const auto& a : zeile->Aufgabenliste)
            aufgaben.push_back(a->Daten);
    }
    return inhalt;
}

std::int32_t Zeilenbedarf(TBlatt& blatt, const TSeitenwahl& wahl, const TSeitenInhalt& inhalt) {
    TGSAufgabengenerator probe; // its own problems: the real set stays untouched
    TSeite seite(probe, blatt);
    ParameterUebergeben(wahl, seite);
    seite.AnordnenGeladen(inhalt.Zeilen);
    return seite.Zeilenzahl;
}

QString SeiteLaden(std::unique_ptr<TSeite>& seite, TGSAufgabengenerator& generator, TBlatt& blatt,
                   const TSeitenwahl& wahl, const TSeitenInhalt& inhalt,
                   const std::function<void(TSeite&)>& gruppen) {
    std::vector<std::vector<TGSAufgabe>> zeilen = inhalt.Zeilen;
    if (seite) {
        generator.ErzeugeAufgabenmenge();
        for (std::size_t r = 0; r < zeilen.size() && r < seite->Zeilen.size(); ++r) {
            auto& objekte = seite->Zeilen[r]->Aufgabenliste;
            // Positions the file does not fill get new problems from the settings just read,
            // not those of the page before.
            if (objekte.size() > zeilen[r].size())
                objekte.resize(zeilen[r].size());
            // Older layouts store no hidden digits: each problem keeps those it held.
            if (!inhalt.MitZiffernwahl)
                for (std::size_t k = 0; k < zeilen[r].size() && k < objekte.size(); ++k)
                    zeilen[r][k].Ziffernwahl = objekte[k]->Daten.Ziffernwahl;
        }
    } else {
        seite = std::make_unique<TSeite>(generator, blatt);
    }
    ParameterUebergeben(wahl, *seite);
    if (gruppen)
        gruppen(*seite);
    return seite->AnordnenGeladen(zeilen);
}

namespace {

QString Unlesbar(const QString& name, std::size_t zeile, std::size_t spalte,
                 const TMeldung& beschreibung) {
    return QCoreApplication::translate(
               "TZeichnen", "Could not open \"%1\": it is not a worksheet this program can read. "
                            "Line %2, column %3: %4")
        .arg(name)
        .arg(zeile)
        .arg(spalte)
        .arg(Uebersetzt(beschreibung));
}

// Why the settings of a parsed worksheet cannot be applied, or nothing.
std::optional<QString> AnwendenFehler(const TArbeitsblattDatei& d) {
    const TAufgabenEinstellungen& e = d.Einstellungen;
    if (ZahlenraumUnlesbar(e))
        return QCoreApplication::translate(
                   "TMainForm", "the number range \"%1\" for \"other:\" is not a whole number.")
            .arg(QString::fromStdString(e.EZahlenraumbis));
    // A length no edit would take could keep the layout from ever filling the page.
    for (int i = 1; i <= 9; ++i)
        if (!RandWertGueltig(d.Hauptfenster.RandWerte[i]))
            return QCoreApplication::translate("TZeichnen",
                                               "the %1 of %2 cm lies outside 0 to 8 cm.")
                .arg(QCoreApplication::translate("TZeichnen", RandNamen[i]))
                .arg(d.Hauptfenster.RandWerte[i]);
    return std::nullopt;
}

} // namespace

TArbeitsblattGelesen ArbeitsblattLesen(const QString& name, TBlatt& blatt,
                                       const TSeitenwahl& bisher) {
    using G = TArbeitsblattGelesen;
    const TGelesen inhalt = DateiLesenHoechstens(QFile::encodeName(name).toStdString());
    if (!inhalt.Inhalt) {
        if (!inhalt.Fehler.Leer())
            return {G::Fehlerhaft, Uebersetzt(inhalt.Fehler), {}};
        return {G::NichtLesbar,
                QCoreApplication::translate("TZeichnen", "Could not open \"%1\": %2")
                    .arg(name,
                         QFileInfo::exists(name)
                             ? QCoreApplication::translate("TZeichnen", "the file cannot be read.")
                             : QCoreApplication::translate("TZeichnen", "there is no such file.")),
                {}};
    }
    TLeseErgebnis gelesen = parse(*inhalt.Inhalt);
    if (const auto& f = gelesen.Fehler)
        return {G::Fehlerhaft, Unlesbar(name, f->Zeile, f->Spalte, f->Beschreibung), {}};
    const TArbeitsblattDatei& d = *gelesen.Datei;
    if (const std::optional<QString> f = AnwendenFehler(d))
        return {G::Fehlerhaft,
                QCoreApplication::translate("TZeichnen", "Could not open \"%1\": %2").arg(name, *f),
                {}};
    // A damaged row counts only when the page reaches it: rows after the layout's last are
    // never read.
    const std::optional<TSeitenabbruch>& abbruch = d.Seite.Abbruch;
    TSeitenwahl w = SeitenwahlAusDatei(d.Texte, d.Hauptfenster, bisher);
    // The placeholder lines come with the problem types; a layout without them has single ones.
    w.Platzhalterart = Platzhalterlinie(d.Einstellungen.RGPlatzhalterart);
    if (abbruch && !abbruch->Dateiende &&
        static_cast<std::size_t>(Zeilenbedarf(blatt, w, d.Seite)) > abbruch->Zeile)
        return {G::Fehlerhaft,
                Unlesbar(name, abbruch->DateiZeile, abbruch->DateiSpalte, abbruch->Beschreibung),
                {}};
    return {G::Erledigt, {}, std::move(gelesen.Datei)};
}

QString EndeHinweis(const QString& name, const TArbeitsblattDatei& d, const TSeite* seite) {
    const std::optional<TSeitenabbruch>& abbruch = d.Seite.Abbruch;
    if (!abbruch || !seite || static_cast<std::size_t>(seite->Zeilenzahl) <= abbruch->Zeile)
        return {};
    return QCoreApplication::translate(
               "TZeichnen",
               "The worksheet \"%1\" ends early: its page lacks row %2 and the rows after it, so "
               "these were filled with new problems.")
        .arg(name)
        .arg(abbruch->Zeile + 1);
}

std::optional<QString> ZuGross(const QString& name, std::size_t groesse) {
    if (groesse <= GroessteArbeitsblattdatei)
        return std::nullopt;
    return QCoreApplication::translate(
               "TZeichnen",
               "Could not save \"%1\": the worksheet would take %2 MB, more than the %3 MB a "
               "worksheet may have, so it could not be opened again. The file was not changed.")
        .arg(name)
        .arg(static_cast<double>(groesse) / (1024 * 1024), 0, 'f', 1)
        .arg(GroessteArbeitsblattdatei / (1024 * 1024));
}
