// Worksheet files: collecting every setting and the page into a record and writing it, reading
// a record and applying it to the windows, the file commands and the start-up worksheet.

#include "UZeichnen.h"

#include "Arbeitsblattdatei.h"
#include "Dateizugriff.h"
#include "Eingabetexte.h"
#include "Main.h"
#include "Main_Datei.h"
#include "Seitendatei.h"
#include "Seitenparameter.h"
#include "Standarddatei.h"
#include "Steuerelemente.h"
#include "UUeberschrift.h"
#include "Uebersetzt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>
#include <exception>

namespace {

using TErgebnis = TZeichnen::TDateiErgebnis;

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
        .arg(name, DateimeldungUebersetzt(e.what()));
}

} // namespace

TErgebnis TZeichnen::DateiSpeichern(const QString& name) {
    return dokument_.Speichern(name);
}

TErgebnis TZeichnen::DateiOeffnen(const QString& name) {
    return dokument_.Oeffnen(name, [this](const TSeitenwahl& w) { return Darstellen(w); });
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

void TZeichnen::SpeichernClick() {
    const QString name = SpeichernDialogZeigen
                             ? SpeichernDialogZeigen(SaveDialogName)
                             : DateiDialog(*this, QFileDialog::AcceptSave, SaveDialogName);
    if (name.isEmpty())
        return;
    SaveDialogName = name;
    if (SaveFile(name))
        dokument_.Dateiname = name;
}

void TZeichnen::OeffnenClick() {
    const QString name = OeffnenDialogZeigen
                             ? OeffnenDialogZeigen(OpenDialogName)
                             : DateiDialog(*this, QFileDialog::AcceptOpen, OpenDialogName);
    if (name.isEmpty())
        return;
    OpenDialogName = name;
    if (OpenFile(name))
        dokument_.Dateiname = name;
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
            dokument_.Dateiname = argumente.front();
        return;
    }
    OpenFile(StartStandarddatei());
}

QString TZeichnen::StandardeinstellungenDatei() {
    return ::StandardeinstellungenDatei();
}

QString TZeichnen::StartStandarddatei() {
    return ::StartStandarddatei();
}
