// Worksheet files: collecting every setting and the page into a record and writing it, reading
// a record and applying it to the windows, the file commands and the start-up worksheet.

#include "UZeichnen.h"

#include "Arbeitsblattdatei.h"
#include "Dateizugriff.h"
#include "Eingabetexte.h"
#include "Main.h"
#include "Main_Datei.h"
#include "Seitenparameter.h"
#include "Steuerelemente.h"
#include "UUeberschrift.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>
#include <exception>

namespace {

using TErgebnis = TZeichnen::TDateiErgebnis;

constexpr const char* Standardname = "Standard.zkb";

// The bytes of a file name as the system takes them.
std::string Pfad(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

std::string Utf8(const QString& s) {
    return s.toStdString();
}

QString AusUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

std::vector<std::string> Zeilen(const QStringList& zeilen) {
    std::vector<std::string> v;
    v.reserve(static_cast<std::size_t>(zeilen.size()));
    for (const QString& z : zeilen)
        v.push_back(Utf8(z));
    return v;
}

QStringList Zeilen(const std::vector<std::string>& zeilen) {
    QStringList l;
    for (const std::string& z : zeilen)
        l << AusUtf8(z);
    return l;
}

enum Stil { Fett = 1, Kursiv = 2, Unterstrichen = 4, Durchgestrichen = 8 };

TSchrift AlsDateischrift(const QFont& f, std::int32_t groesse, std::int32_t farbe,
                         std::int32_t zeichensatz) {
    TSchrift s;
    s.Name = Utf8(f.family());
    s.Groesse = groesse;
    s.Stil = (f.bold() ? Fett : 0) | (f.italic() ? Kursiv : 0) |
             (f.underline() ? Unterstrichen : 0) | (f.strikeOut() ? Durchgestrichen : 0);
    s.Farbe = farbe;
    s.Zeichensatz = zeichensatz;
    return s;
}

QFont AlsQFont(const TSchrift& s) {
    QFont f(AusUtf8(s.Name));
    if (s.Groesse > 0)
        f.setPointSize(s.Groesse);
    f.setBold(s.Stil & Fett);
    f.setItalic(s.Stil & Kursiv);
    f.setUnderline(s.Stil & Unterstrichen);
    f.setStrikeOut(s.Stil & Durchgestrichen);
    return f;
}

// The nominal size a file's font stands for: its own, or the face's default when the file
// gives none.
std::int32_t Nenngroesse(const TSchrift& s, const QFont& f) {
    return s.Groesse > 0 ? s.Groesse : f.pointSize();
}

// Sets a check box; a change runs its handler as a click does.
void Setzen(QCheckBox* cb, bool an) {
    cb->setChecked(an);
}

// Selects ja for true, else the other button of the pair; selecting runs the handler.
void Paar(QRadioButton* ja, QRadioButton* nein, bool wert) {
    (wert ? ja : nein)->setChecked(true);
}

// Holds Ladevorgang set for as long as it lives, also when an error ends the reading.
class Ladend {
public:
    explicit Ladend(bool& flag) : flag_(flag) { flag_ = true; }
    ~Ladend() { flag_ = false; }
    Ladend(const Ladend&) = delete;
    Ladend& operator=(const Ladend&) = delete;

private:
    bool& flag_;
};

TArbeitsblattDatei Sammeln(const TZeichnen& z) {
    TArbeitsblattDatei d;
    d.Kopf = std::string(Dateikopf);
    if (const TMainForm* f = z.Fenster().Hauptformular)
        d.Einstellungen = SaveSettings(*f);
    if (const TFUeberschrift* u = z.Fenster().Ueberschrift) {
        d.Texte.MUeberschrift = Zeilen(u->UeberschriftZeilen());
        d.Texte.MArbeitsanweisung = Zeilen(u->ArbeitsanweisungZeilen());
    }

    THauptfensterEinstellungen& h = d.Hauptfenster;
    for (int k = 1; k <= 5; ++k)
        h.Schriften[k] = AlsDateischrift(z.Schriften[k], z.Schriftgroessen[k], z.Schriftfarben[k],
                                         z.Schriftzeichensaetze[k]);
    h.RandWerte = z.RandWerte;
    h.CBLoesungen = z.CBLoesungen->isChecked();
    h.RBGenauFestlegen = z.RBGenauFestlegen->isChecked();
    h.UDSpalten = z.UDSpalten->value();
    h.UDZeilen = z.UDZeilen->value();
    h.CBNummerierung = z.CBNummerierung->isChecked();
    h.CBTrennlinien = z.CBTrennlinien->isChecked();
    h.NummerierungMitZiffern = z.NummerierungMitZiffern;
    h.ZeichenNachNummer = Utf8(z.ZeichenNachNummer);
    h.CBNurRechnung = z.CBNurRechnung->isChecked();
    h.CBQuersumme = z.CBQuersumme->isChecked();
    h.CBLoesungaufPlatzhalter = z.CBLoesungaufPlatzhalter->isChecked();
    h.CBSchriftlich = z.CBSchriftlich->isChecked();
    h.Loesungsanordnung = TLoesungsanordnung{z.CBLoesungenDurcheinander->isChecked(),
                                             z.CBVertikalNummerieren->isChecked()};
    h.Ausrichtung = TAusrichtung{z.RBRechtsbuendig->isChecked(), z.CBRechenkaestchen->isChecked()};
    h.LeereZiffern = TLeereZiffern{z.CBGespensterAufgaben->isChecked(), z.CBX->isChecked(),
                                   z.CBFragezeichen->isChecked()};

    // Every row and problem the page holds, also those the last layout no longer shows.
    if (z.Seite)
        for (const auto& zeile : z.Seite->Zeilen) {
            auto& aufgaben = d.Seite.Zeilen.emplace_back();
            for (const auto& a : zeile->Aufgabenliste)
                aufgaben.push_back(a->Daten);
        }
    return d;
}

// Why a parsed worksheet cannot be applied, or nothing. Checked before anything changes.
std::optional<QString> AnwendenFehler(const TArbeitsblattDatei& d) {
    if (std::optional<QString> f = EinstellungenFehler(d.Einstellungen))
        return f;
    // A length no edit would take could keep the layout from ever filling the page.
    for (int i = 1; i <= 9; ++i)
        if (!RandWertGueltig(d.Hauptfenster.RandWerte[i]))
            return TZeichnen::tr("the %1 of %2 cm lies outside 0 to 8 cm.")
                .arg(TZeichnen::tr(RandNamen[i]))
                .arg(d.Hauptfenster.RandWerte[i]);
    return std::nullopt;
}

// How many rows the page will take once d is applied. The row count follows from the
// lengths, the fonts, the heading and the row switches alone, never from the problems, so a
// page of its own with those settings of the file tells it before anything changes.
std::int32_t Zeilenbedarf(const TZeichnen& z, const TArbeitsblattDatei& d) {
    if (!z.Seite || !z.Blatt)
        return 0;
    TSeitenwahl w = SeitenwahlAusDatei(d.Texte, d.Hauptfenster, z.Seitenwahl());
    // The placeholder lines come with the problem types; a layout without them has single ones.
    w.Platzhalterart = d.Einstellungen.RGPlatzhalterart.value_or(0);
    TGSAufgabengenerator probe; // its own problems: the real set stays untouched
    TSeite seite(probe, *z.Blatt);
    ParameterUebergeben(w, seite);
    seite.AnordnenGeladen(d.Seite.Zeilen);
    return seite.Zeilenzahl;
}

QString Unlesbar(const QString& name, std::size_t zeile, std::size_t spalte,
                 const std::string& beschreibung) {
    return TZeichnen::tr("Could not open \"%1\": it is not a worksheet this program can read. "
                         "Line %2, column %3: %4")
        .arg(name)
        .arg(zeile)
        .arg(spalte)
        .arg(AusUtf8(beschreibung));
}

void Anwenden(TZeichnen& z, const TArbeitsblattDatei& d) {
    {
        const Ladend laden(z.Ladevorgang);
        z.Dateiversion = d.Dateiversion;
        if (TMainForm* f = z.Fenster().Hauptformular)
            LoadSettings(*f, d.Einstellungen, d.Dateiversion);
        if (TFUeberschrift* u = z.Fenster().Ueberschrift) {
            u->setUeberschriftZeilen(Zeilen(d.Texte.MUeberschrift));
            u->setArbeitsanweisungZeilen(Zeilen(d.Texte.MArbeitsanweisung));
        }

        const THauptfensterEinstellungen& h = d.Hauptfenster;
        for (int k = 1; k <= 5; ++k) {
            const TSchrift& s = h.Schriften[k];
            z.Schriften[k] = AlsQFont(s);
            z.Schriftgroessen[k] = Nenngroesse(s, z.Schriften[k]);
            z.Schriftfarben[k] = s.Farbe;
            z.Schriftzeichensaetze[k] = s.Zeichensatz;
        }
        z.RandWerte = h.RandWerte;
        z.RandWerteEditsSetzen();

        Setzen(z.CBLoesungen, h.CBLoesungen);
        Paar(z.RBGenauFestlegen, z.RBSeiteFuellen, h.RBGenauFestlegen);
        const std::pair<TUpDownEdit*, std::int32_t> zaehler[] = {{z.UDSpalten, h.UDSpalten},
                                                                 {z.UDZeilen, h.UDZeilen}};
        for (const auto& [ud, wert] : zaehler) {
            const QSignalBlocker still(ud); // positions set from a file run no handler
            ud->setValue(wert);
        }
        Setzen(z.CBNummerierung, h.CBNummerierung);
        Setzen(z.CBTrennlinien, h.CBTrennlinien);
        z.NummerierungMitZiffern = h.NummerierungMitZiffern;
        z.ZeichenNachNummer = AusUtf8(h.ZeichenNachNummer);
        Setzen(z.CBNurRechnung, h.CBNurRechnung);
        Setzen(z.CBQuersumme, h.CBQuersumme);
        Setzen(z.CBLoesungaufPlatzhalter, h.CBLoesungaufPlatzhalter);
        if (h.CBSchriftlich)
            Setzen(z.CBSchriftlich, *h.CBSchriftlich);
        if (const auto& g = h.Loesungsanordnung) {
            Setzen(z.CBLoesungenDurcheinander, g->CBLoesungenDurcheinander);
            Setzen(z.CBVertikalNummerieren, g->CBVertikalNummerieren);
        }
        if (const auto& g = h.Ausrichtung) {
            Paar(z.RBRechtsbuendig, z.RBZentriert, g->RBRechtsbuendig);
            Setzen(z.CBRechenkaestchen, g->CBRechenkaestchen);
        }
        if (const auto& g = h.LeereZiffern) {
            Setzen(z.CBGespensterAufgaben, g->CBGespensterAufgaben);
            Setzen(z.CBX, g->CBX);
            Setzen(z.CBFragezeichen, g->CBFragezeichen);
        }
        z.ParameterUebergeben();
        z.SeiteLaden(d.Seite);
    }
    // A fresh set for the problems asked for from now on; the layout keeps those just read.
    if (z.Generator)
        z.Generator->ErzeugeAufgabenmenge();
    z.Seitenmetrik();
}

bool EndetAufZkb(const QString& name) {
    QString ende = name.right(4);
    for (QChar& c : ende)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return ende == QLatin1String(".zkb");
}

// Runs through the window's ModalZeigen, so that tests and scripted runs can answer it.
QString DateiDialog(TZeichnen& z, QFileDialog::AcceptMode modus, const QString& vorschlag) {
    QFileDialog d(&z);
    d.setAcceptMode(modus);
    d.setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                   : QFileDialog::AnyFile);
    d.setNameFilter(TZeichnen::tr("Math problem file (*.zkb)"));
    d.setDefaultSuffix(QStringLiteral("zkb"));
    // Saving replaces an existing worksheet without asking.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    if (!vorschlag.isEmpty())
        d.selectFile(vorschlag);
    if (z.ModalZeigen(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().front();
}

QString Unerwartet(const QString& name, const std::exception& e) {
    return TZeichnen::tr("The worksheet \"%1\" could not be processed: %2")
        .arg(name, QString::fromLocal8Bit(e.what()));
}

} // namespace

TErgebnis TZeichnen::DateiSpeichern(const QString& name) {
    const std::string bytes = serialize(Sammeln(*this));
    // What could not be opened again is not written, and the file there stays as it is.
    if (bytes.size() > GroessteArbeitsblattdatei)
        return {TErgebnis::Fehlerhaft,
                tr("Could not save \"%1\": the worksheet would take %2 MB, more than the %3 MB "
                   "a worksheet may have, so it could not be opened again. The file was not "
                   "changed.")
                    .arg(name)
                    .arg(static_cast<double>(bytes.size()) / (1024 * 1024), 0, 'f', 1)
                    .arg(GroessteArbeitsblattdatei / (1024 * 1024))};
    const std::string fehler = DateiSicherSchreiben(Pfad(name), bytes);
    if (fehler.empty())
        return {};
    return {TErgebnis::Fehlerhaft, QString::fromLocal8Bit(fehler)};
}

TErgebnis TZeichnen::DateiOeffnen(const QString& name) {
    const TGelesen inhalt = DateiLesenHoechstens(Pfad(name));
    if (!inhalt.Inhalt) {
        if (!inhalt.Fehler.empty())
            return {TErgebnis::Fehlerhaft, QString::fromLocal8Bit(inhalt.Fehler)};
        return {TErgebnis::NichtLesbar,
                tr("Could not open \"%1\": %2")
                    .arg(name, QFileInfo::exists(name) ? tr("the file cannot be read.")
                                                       : tr("there is no such file."))};
    }
    const TLeseErgebnis gelesen = parse(*inhalt.Inhalt);
    if (const auto& f = gelesen.Fehler)
        return {TErgebnis::Fehlerhaft, Unlesbar(name, f->Zeile, f->Spalte, f->Beschreibung)};
    const TArbeitsblattDatei& d = *gelesen.Datei;
    if (const std::optional<QString> f = AnwendenFehler(d))
        return {TErgebnis::Fehlerhaft, tr("Could not open \"%1\": %2").arg(name, *f)};
    // A damaged row counts only when the page reaches it: rows after the layout's last are
    // never read.
    const std::optional<TSeitenabbruch>& abbruch = d.Seite.Abbruch;
    if (abbruch && !abbruch->Dateiende &&
        static_cast<std::size_t>(Zeilenbedarf(*this, d)) > abbruch->Zeile)
        return {TErgebnis::Fehlerhaft,
                Unlesbar(name, abbruch->DateiZeile, abbruch->DateiSpalte, abbruch->Beschreibung)};
    Anwenden(*this, d);
    TErgebnis e;
    if (abbruch && Seite && static_cast<std::size_t>(Seite->Zeilenzahl) > abbruch->Zeile)
        e.Hinweis = tr("The worksheet \"%1\" ends early: its page lacks row %2 and the rows "
                       "after it, so these were filled with new problems.")
                        .arg(name)
                        .arg(abbruch->Zeile + 1);
    return e;
}

bool TZeichnen::SaveFile(const QString& name) {
    TDateiErgebnis e;
    try {
        e = DateiSpeichern(name);
    } catch (const std::exception& x) {
        e = {TDateiErgebnis::Fehlerhaft, Unerwartet(name, x)};
    }
    if (!e.Ok())
        FehlerZeigen(e.Fehler);
    return e.Ok();
}

bool TZeichnen::OpenFile(const QString& name) {
    TDateiErgebnis e;
    try {
        e = DateiOeffnen(name);
    } catch (const std::exception& x) {
        e = {TDateiErgebnis::Fehlerhaft, Unerwartet(name, x)};
    }
    // A file that is not there (no default settings yet) is no news to the user.
    if (e.Status == TDateiErgebnis::Fehlerhaft)
        FehlerZeigen(e.Fehler);
    if (!e.Hinweis.isEmpty())
        Hinweis(tr("Open worksheet"), e.Hinweis);
    return e.Ok();
}

void TZeichnen::SeiteLaden(const TSeitenInhalt& inhalt) {
    TMainForm* f = fenster_.Hauptformular;
    if (!Generator && f)
        GeneratorSetzen(f->Generator.get());
    if (!Generator)
        return;
    // The page's new problems follow the settings just read, also while no window is shown.
    if (f)
        f->EinstellungenUebertragen();
    SeiteGueltig = false;
    std::vector<std::vector<TGSAufgabe>> zeilen = inhalt.Zeilen;
    if (Seite) {
        // The page keeps its rows and problem objects and reads the file into them.
        ++seitenstand_;
        Generator->ErzeugeAufgabenmenge();
        for (std::size_t r = 0; r < zeilen.size() && r < Seite->Zeilen.size(); ++r) {
            auto& objekte = Seite->Zeilen[r]->Aufgabenliste;
            // Positions the file does not fill get new problems from the settings just read,
            // not those of the page before.
            if (objekte.size() > zeilen[r].size())
                objekte.resize(zeilen[r].size());
            // Older layouts store no hidden digits: each problem keeps those it held.
            if (!inhalt.MitZiffernwahl)
                for (std::size_t k = 0; k < zeilen[r].size(); ++k)
                    zeilen[r][k].Ziffernwahl = objekte[k]->Daten.Ziffernwahl;
        }
    } else {
        Seite = std::make_unique<TSeite>(*Generator, *Blatt);
    }
    ParameterUebergeben();
    MeldungZeigen(Seite->AnordnenGeladen(zeilen));
    SeiteGueltig = true;
}

void TZeichnen::SpeichernClick() {
    const QString name = SpeichernDialogZeigen
                             ? SpeichernDialogZeigen(SaveDialogName)
                             : DateiDialog(*this, QFileDialog::AcceptSave, SaveDialogName);
    if (name.isEmpty())
        return;
    SaveDialogName = name;
    if (SaveFile(name))
        Arbeitsblatt = name;
}

void TZeichnen::OeffnenClick() {
    const QString name = OeffnenDialogZeigen
                             ? OeffnenDialogZeigen(OpenDialogName)
                             : DateiDialog(*this, QFileDialog::AcceptOpen, OpenDialogName);
    if (name.isEmpty())
        return;
    OpenDialogName = name;
    if (OpenFile(name))
        Arbeitsblatt = name;
}

void TZeichnen::StandardeinstellungenSpeichern1Click() {
    const QString datei = StandardeinstellungenDatei();
    QDir().mkpath(QFileInfo(datei).absolutePath());
    if (!SaveFile(datei))
        return;
    Hinweis(tr("Default settings..."), tr("Current settings have been saved as default settings."));
}

void TZeichnen::Hinweis(const QString& titel, const QString& text) {
    if (HinweisZeigen) {
        HinweisZeigen(titel, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, titel, text, QMessageBox::Ok, this);
    ModalZeigen(box);
}

void TZeichnen::OpenFirst(const QStringList& argumente) {
    if (!argumente.isEmpty() && !argumente.front().isEmpty() && EndetAufZkb(argumente.front())) {
        if (OpenFile(argumente.front()))
            Arbeitsblatt = argumente.front();
        return;
    }
    OpenFile(StartStandarddatei());
}

QString TZeichnen::StandardeinstellungenDatei() {
    // The program's own configuration folder, whichever program of ours (window or command
    // line) asks.
    const QString konfiguration =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (konfiguration.isEmpty())
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
               QLatin1String(Standardname);
    return konfiguration + QStringLiteral("/ziffernkorb/") + QLatin1String(Standardname);
}

QString TZeichnen::StartStandarddatei() {
    const QString eigene = StandardeinstellungenDatei();
    if (QFileInfo::exists(eigene))
        return eigene;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(Standardname);
}
