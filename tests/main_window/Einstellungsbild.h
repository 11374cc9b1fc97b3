// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Main.h"
#include "Steuerelemente.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QSpinBox>
#include <QString>

#include <vector>

// Everything a worksheet stores, read from the windows: every named check box, radio button,
// edit, spin box and arrow pair of the settings and main windows, the settings window's
// fields, the main window's fonts, lengths and numbering, and the heading texts. Texts that
// a worksheet does not hold (the cross-sum caption) are left out.
inline QMap<QString, QString> Einstellungsbild(const TZeichnen& z) {
    QMap<QString, QString> bild;
    // The main window's arrow pairs only step its lengths; their own positions mean nothing.
    const auto steuerelemente = [&bild](const QWidget& fenster, const QString& vorsilbe,
                                        bool mitPfeilen) {
        for (const QAbstractButton* b : fenster.findChildren<QAbstractButton*>())
            if (b->isCheckable() && !b->objectName().isEmpty())
                bild[vorsilbe + b->objectName()] = b->isChecked() ? "on" : "off";
        for (const QLineEdit* e : fenster.findChildren<QLineEdit*>())
            if (!e->objectName().isEmpty() && e->objectName() != "EQuersumme")
                bild[vorsilbe + e->objectName()] = e->text();
        for (const QSpinBox* s : fenster.findChildren<QSpinBox*>())
            bild[vorsilbe + s->objectName()] = QString::number(s->value());
        if (mitPfeilen)
            for (const TPfeilpaar* p : fenster.findChildren<TPfeilpaar*>())
                bild[vorsilbe + p->objectName()] = QString::number(p->Position());
    };
    steuerelemente(z, "main.", false);
    // A font's own point size may differ from its nominal size until a file or the font
    // dialog sets it; the nominal size is what counts. Lengths go through files with 15
    // significant digits.
    for (int k = 1; k <= 5; ++k) {
        const QFont& f = SeitenQFont(z.Seitenwahl().Schriften[k]);
        bild[QString("Schriften[%1]").arg(k)] = QString("%1 b%2 i%3 u%4 s%5")
                                                    .arg(f.family())
                                                    .arg(f.bold())
                                                    .arg(f.italic())
                                                    .arg(f.underline())
                                                    .arg(f.strikeOut());
        bild[QString("Schriftgroessen[%1]").arg(k)] =
            QString::number(z.Seitenwahl().Schriften[k].Schrift.Groesse);
    }
    for (int i = 1; i <= 9; ++i)
        bild[QString("RandWerte[%1]").arg(i)] =
            QString::number(z.Seitenwahl().RandWerte[i], 'g', 12);
    bild["NummerierungMitZiffern"] = QString::number(z.Seitenwahl().NummerierungMitZiffern);
    bild["ZeichenNachNummer"] = QString::fromStdString(z.Seitenwahl().ZeichenNachNummer);
    bild["PlusKlammern"] = QString::number(z.Seitenwahl().PlusKlammern);
    bild["Platzhalterart"] = QString::number(static_cast<int>(z.Seitenwahl().Platzhalterart));
    if (const TMainForm* f = z.Fenster().Hauptformular) {
        steuerelemente(*f, "settings.", true);
        bild["RGPlatzhalterart"] = QString::number(f->RGPlatzhalterart->ItemIndex());
        bild["Zahlenraum"] = QString::number(f->Wahl().Zahlenraum);
        bild["ZUModus"] = QString::number(static_cast<int>(f->Wahl().ZUModus));
        bild["HUModus"] = QString::number(static_cast<int>(f->Wahl().HUModus));
        bild["QuadrataufgabenBis"] = QString::number(f->Wahl().QuadrataufgabenBis);
        bild["Minimalwert"] = QString::number(f->Wahl().Minimalwert);
    }
    if (const TFUeberschrift* u = z.Fenster().Ueberschrift) {
        bild["MUeberschrift"] = u->UeberschriftZeilen().join('|');
        bild["MArbeitsanweisung"] = u->ArbeitsanweisungZeilen().join('|');
    }
    return bild;
}

// The entries in which two pictures differ, one per line; empty when they agree.
inline QString Unterschiede(const QMap<QString, QString>& vorher,
                            const QMap<QString, QString>& nachher) {
    QString s;
    QStringList namen = vorher.keys() + nachher.keys();
    namen.removeDuplicates();
    for (const QString& n : namen)
        if (vorher.value(n, "<none>") != nachher.value(n, "<none>"))
            s += n + ": " + vorher.value(n, "<none>") + " -> " + nachher.value(n, "<none>") + "\n";
    return s;
}

// Every problem the page holds, row by row, also those the layout does not show.
inline std::vector<std::vector<TGSAufgabe>> Seitenaufgaben(const TZeichnen& z) {
    std::vector<std::vector<TGSAufgabe>> zeilen;
    if (!z.Seite)
        return zeilen;
    for (const auto& zeile : z.Seite->Zeilen) {
        auto& aufgaben = zeilen.emplace_back();
        for (const auto& a : zeile->Aufgabenliste)
            aufgaben.push_back(a->Daten);
    }
    return zeilen;
}
