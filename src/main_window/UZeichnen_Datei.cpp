// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheet files: collecting every setting and the page into a record and writing it, reading
// a record and applying it to the windows, the file commands and the start-up worksheet.

#include "UZeichnen.h"

#include "Arbeitsblattdatei.h"
#include "Dateizugriff.h"
#include "Eingabetexte.h"
#include "Main.h"
#include "Main_Datei.h"
#include "Papier.h"
#include "Seitendatei.h"
#include "Seitenparameter.h"
#include "Standarddatei.h"
#include "Steuerelemente.h"
#include "UUeberschrift.h"
#include "UVorlagen.h"
#include "Version.h"
#include "Vorlagen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>
#include <exception>

namespace {

using TErgebnis = TZeichnen::TDateiErgebnis;

// True when the last four characters are ".zkb" in any letter case. Only A to Z are folded, by
// adding 32, so "BLATT.ZKB" matches; a name shorter than four characters is compared whole and
// fails.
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
    d.setDirectory(z.DialogOrdner());
    // Only the file name of the suggestion is preselected; the folder stays the one set from
    // DialogOrdner.
    if (!vorschlag.isEmpty())
        d.selectFile(QFileInfo(vorschlag).fileName());
    // Cancelling and an empty selection both come back as an empty string, which the Click methods
    // take as "do nothing".
    if (z.ModalZeigen(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().front();
}

// The file codec's own exceptions (a length that is not finite) carry a text of its context.
QString Unerwartet(const QString& name, const std::exception& e) {
    // The exception's text is the key for the translation; without a translation it is shown as it
    // is. Both values go in with one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return TZeichnen::tr("The worksheet \"%1\" could not be processed: %2")
        .arg(name, QCoreApplication::translate("Datei", e.what()));
}

} // namespace

TErgebnis TZeichnen::DateiSpeichern(const QString& name) {
    return dokument_.Speichern(name);
}

// Darstellen is handed over as a callback through which the windows take the page choice.
// Exceptions pass through to the caller: OpenFile turns them into a message, NeuClick does not.
TErgebnis TZeichnen::DateiOeffnen(const QString& name) {
    return dokument_.Oeffnen(name, [this](const TSeitenwahl& w) { return Darstellen(w); });
}

// A thrown std::exception becomes a Fehlerhaft result, so both kinds of failure are reported in
// one place. Geoeffnet is left to the caller, because the default settings are saved through here
// too and must not enter the list of recent worksheets.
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
    // Checked whatever the status is, so a worksheet that opened can still bring a notice with it.
    if (!e.Hinweis.isEmpty())
        Hinweis(tr("Open worksheet"), e.Hinweis);
    return e.Ok();
}

void TZeichnen::SpeichernClick() {
    const QString name = SpeichernDialogZeigen
                             ? SpeichernDialogZeigen(SaveDialogName)
                             : DateiDialog(*this, QFileDialog::AcceptSave, SaveDialogName);
    if (name.isEmpty())
        return;
    // Remembered before saving, so that after a failed save the dialog suggests the same name
    // again.
    SaveDialogName = name;
    if (SaveFile(name))
        Geoeffnet(name);
}

void TZeichnen::OeffnenClick() {
    // Unsaved changes are settled before a file is chosen; a false answer leaves the current
    // worksheet untouched.
    if (!AenderungenSichern())
        return;
    const QString name = OeffnenDialogZeigen
                             ? OeffnenDialogZeigen(OpenDialogName)
                             : DateiDialog(*this, QFileDialog::AcceptOpen, OpenDialogName);
    if (name.isEmpty())
        return;
    OpenDialogName = name;
    if (OpenFile(name))
        Geoeffnet(name);
}

void TZeichnen::NeuClick() {
    if (!AenderungenSichern())
        return;
    // DateiOeffnen is called directly so that a failed result shows no message; any status but
    // Erledigt falls back to the values of a freshly constructed TArbeitsblatt.
    if (DateiOeffnen(StartStandarddatei()).Status != TDateiErgebnis::Erledigt)
        dokument_.Anwenden(TArbeitsblatt().Datei(),
                           [this](const TSeitenwahl& w) { return Darstellen(w); });
    // Without a name, the next save asks for one instead of writing over a file. The title comes
    // last because it reads both the name and the changed state.
    dokument_.Dateiname.clear();
    dokument_.AlsUnveraendert();
    TitelZeigen();
}

void TZeichnen::VorlageClick() {
    if (!AenderungenSichern())
        return;
    // Built on first use and kept for later calls, with the window as its parent. The locale's
    // paper stands in when the document has no valid one.
    if (!VorlagenDialog) {
        QPageLayout papier = dokument_.Papier();
        if (!papier.isValid())
            papier = Papierlayout(Ortspapier());
        VorlagenDialog = new TFVorlagen(papier, this);
    }
    if (ModalZeigen(*VorlagenDialog) != QDialog::Accepted)
        return;
    if (const TVorlage* v = VorlagenDialog->Gewaehlt()) {
        dokument_.VorlageAnwenden(*v, [this](const TSeitenwahl& w) { return Darstellen(w); });
        TitelZeigen();
    }
}

namespace {

constexpr int ZuletztHoechstens = 8;

} // namespace

// Read from the settings file on each call, newest first, since Geoeffnet puts new paths in front;
// a missing entry gives an empty list.
QStringList TZeichnen::Zuletzt() const {
    return QSettings(Verlaufsdatei, QSettings::IniFormat)
        .value(QStringLiteral("ZuletztGeoeffnet"))
        .toStringList();
}

// Tries the current worksheet's folder, then the last folder used if it still exists, then the
// user's documents folder.
QString TZeichnen::DialogOrdner() const {
    if (!dokument_.Dateiname.isEmpty())
        return QFileInfo(dokument_.Dateiname).absolutePath();
    const QString letzter = QSettings(Verlaufsdatei, QSettings::IniFormat)
                                .value(QStringLiteral("LetzterOrdner"))
                                .toString();
    if (!letzter.isEmpty() && QFileInfo(letzter).isDir())
        return letzter;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Makes name the current worksheet and records it; called only after opening or saving has
// succeeded.
void TZeichnen::Geoeffnet(const QString& name) {
    dokument_.Dateiname = name;
    const QString pfad = QFileInfo(name).absoluteFilePath();
    QStringList liste = Zuletzt();
    // Removing before prepending keeps a path from appearing twice. With eight entries, reopening
    // the third moves it to the front and leaves eight; a new path makes nine, and the oldest is
    // dropped.
    liste.removeAll(pfad);
    liste.prepend(pfad);
    while (liste.size() > ZuletztHoechstens)
        liste.removeLast();
    QSettings verlauf(Verlaufsdatei, QSettings::IniFormat);
    verlauf.setValue(QStringLiteral("ZuletztGeoeffnet"), liste);
    verlauf.setValue(QStringLiteral("LetzterOrdner"), QFileInfo(pfad).absolutePath());
    TitelZeigen();
}

void TZeichnen::ZuletztMenueZeigen() {
    ZuletztGeoeffnet->clear();
    int nummer = 0;
    for (const QString& pfad : Zuletzt()) {
        // Numbered as the key that chooses it; an "&" in a name is shown, not a key.
        QString name = QFileInfo(pfad).fileName().replace(u'&', QStringLiteral("&&"));
        // Entries one to nine get a key, as in "&1 Blatt.zkb"; later ones would show the bare
        // name.
        if (++nummer < 10)
            name = QStringLiteral("&%1 %2").arg(nummer).arg(name);
        QAction* a = ZuletztGeoeffnet->addAction(name);
        a->setToolTip(pfad);
        a->setStatusTip(pfad);
        // The path is captured by value because the action fires long after the loop has ended.
        connect(a, &QAction::triggered, this,
                [this, pfad] { Sicher([&] { ZuletztOeffnen(pfad); }); });
    }
    if (ZuletztGeoeffnet->isEmpty())
        ZuletztGeoeffnet->addAction(tr("&No worksheets yet"))->setEnabled(false);
}

void TZeichnen::ZuletztOeffnen(const QString& name) {
    if (!QFileInfo::exists(name)) {
        QStringList liste = Zuletzt();
        liste.removeAll(name);
        QSettings(Verlaufsdatei, QSettings::IniFormat)
            .setValue(QStringLiteral("ZuletztGeoeffnet"), liste);
        Hinweis(
            tr("Open Recent"),
            tr("The worksheet \"%1\" is no longer there; it was taken off the list.").arg(name));
        return;
    }
    if (AenderungenSichern() && OpenFile(name))
        Geoeffnet(name);
}

// Returns true when the caller may replace the worksheet: nothing was changed, the changes are
// discarded, or they have been saved.
bool TZeichnen::AenderungenSichern() {
    if (!dokument_.Geaendert())
        return true;
    const QString name =
        dokument_.Dateiname.isEmpty() ? tr("Untitled") : QFileInfo(dokument_.Dateiname).fileName();
    QMessageBox::StandardButton antwort = QMessageBox::Cancel;
    if (AenderungenFragen) {
        antwort = AenderungenFragen(name);
    } else {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Ziffernkorb"),
                        tr("Save changes to \"%1\"?").arg(name),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Save);
        antwort = static_cast<QMessageBox::StandardButton>(ModalZeigen(box));
    }
    if (antwort == QMessageBox::Discard)
        return true;
    if (antwort != QMessageBox::Save)
        return false;
    if (dokument_.Dateiname.isEmpty())
        SpeichernClick();
    else if (SaveFile(dokument_.Dateiname))
        Geoeffnet(dokument_.Dateiname);
    // SpeichernClick returns nothing, so the changed state decides: after a cancelled file dialog
    // the worksheet still counts as changed, and the caller stops.
    return !dokument_.Geaendert();
}

void TZeichnen::TitelZeigen() {
    // The mark is written here rather than by Qt's placeholder, so that an unchanged worksheet
    // without a file has exactly the program's caption.
    const QString marke = dokument_.Geaendert() ? QStringLiteral("*") : QString();
    const QString titel = Version::Hauptfenstertitel();
    // A changed worksheet reads "Blatt.zkb* - " followed by the caption, or "*" and the caption
    // when it has no file.
    setWindowTitle(dokument_.Dateiname.isEmpty() ? marke + titel
                                                 : QFileInfo(dokument_.Dateiname).fileName() +
                                                       marke + QStringLiteral(" - ") + titel);
}

void TZeichnen::StandardeinstellungenSpeichern1Click() {
    const QString datei = StandardeinstellungenDatei();
    // The folder may not exist yet on the first save, and writing the file would then fail.
    QDir().mkpath(QFileInfo(datei).absolutePath());
    // SaveFile has already shown the error, so only success needs a notice here.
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

// Only the first argument counts, and only if it ends in ".zkb"; otherwise the start-up defaults
// are loaded. If the named worksheet fails to open, the defaults are not tried.
void TZeichnen::OpenFirst(const QStringList& argumente) {
    if (!argumente.isEmpty() && !argumente.front().isEmpty() && EndetAufZkb(argumente.front())) {
        if (OpenFile(argumente.front()))
            Geoeffnet(argumente.front());
        dokument_.AlsUnveraendert();
        return;
    }
    // The result is ignored because missing defaults are allowed. Geoeffnet is not called, so the
    // defaults file does not become the current worksheet.
    OpenFile(StartStandarddatei());
    // A start from the defaults holds nothing the teacher made.
    dokument_.AlsUnveraendert();
}

QString TZeichnen::StandardeinstellungenDatei() {
    // The leading "::" picks the free function; without it the method would call itself without
    // end.
    return ::StandardeinstellungenDatei();
}

QString TZeichnen::StartStandarddatei() {
    return ::StartStandarddatei();
}
