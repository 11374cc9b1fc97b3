// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Main.h"
#include "UAufgbearbeiten.h"
#include "UNummerierung.h"
#include "UUeberschrift.h"
#include "UZeichnen.h"
#include "Vorschau.h"
#include "Zufall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// Changes the window's page settings as reading a worksheet does, without a layout.
template <class F> void SeitenwahlAendern(TZeichnen& z, F aendern) {
    TSeitenwahl w = z.Seitenwahl();
    aendern(w);
    const bool laden = z.Dokument().Ladevorgang;
    z.Dokument().Ladevorgang = true;
    z.SeitenwahlZeigen(w);
    z.Dokument().Ladevorgang = laden;
}

// A shown main window with the real settings window and dialogs, a fixed random seed, and
// every modal box replaced by a recorder: warnings and errors are collected, the font dialog
// answers schriftAntwort (Cancel while unset), a modal dialog runs modal (Cancel while unset).
class Zeichnenfenster : public ::testing::Test {
protected:
    QTemporaryDir verlauf; // the user's own settings of the window
    std::unique_ptr<TZeichnen> z;
    std::unique_ptr<TMainForm> einstellungen;
    TFUeberschrift* ueberschrift = nullptr;
    TFNummerierung* nummerierung = nullptr;
    TFEditAufgabe* edit = nullptr;
    int warnungen = 0;
    QStringList fehler;
    std::optional<QFont> schriftAntwort;
    std::function<int(QDialog&)> modal;

    void SetUp() override {
        ZufallFesterStartwert(20180411);
        z = std::make_unique<TZeichnen>();
        einstellungen = std::make_unique<TMainForm>(&z->Dokument());
        einstellungen->WarnungZeigen = [this](const QString&, const QString&) { ++warnungen; };
        ueberschrift = new TFUeberschrift(z.get());
        nummerierung = new TFNummerierung(NummerText, z.get());
        edit = new TFEditAufgabe(z.get());
        z->FensterSetzen({einstellungen.get(), nullptr, ueberschrift, nummerierung, edit});
        z->FehlerZeigen = [this](const QString& text) { fehler << text; };
        z->SchriftWaehlen = [this](const QFont& vorgabe) {
            return schriftAntwort ? *schriftAntwort : vorgabe;
        };
        z->ModalZeigen = [this](QDialog& d) { return modal ? modal(d) : int(QDialog::Rejected); };
        // The teacher of these tests lets changes go; the question has tests of its own.
        z->AenderungenFragen = [](const QString&) { return QMessageBox::Discard; };
        z->Verlaufsdatei = verlauf.filePath(QStringLiteral("ziffernkorb.conf"));
        z->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(z.get()));
        ASSERT_TRUE(z->Seite) << "the first showing lays out a page";
    }

    void TearDown() override {
        ueberschrift->hide();
        einstellungen.reset(); // before the worksheet it shows
        z.reset();
        ZufallFreigeben();
    }

    // The paint-box pixel of a page point in cm.
    QPoint Pixel(double x, double y) const {
        return {z->Blatt->XPixel(true, x), z->Blatt->YPixel(true, y)};
    }

    // Every shown problem's record, row by row.
    std::vector<TGSAufgabe> Aufgaben() const {
        std::vector<TGSAufgabe> a;
        for (int r = 0; r < z->Seite->Zeilenzahl; ++r)
            for (int s = 0; s < z->Seite->Spaltenzahl; ++s)
                a.push_back(z->Seite->Aufgabe(r, s).Daten);
        return a;
    }

    // Switches the settings window to addition and subtraction only.
    void NurPlusMinus() {
        einstellungen->CBMalkommtvor->setChecked(false);
        einstellungen->CBGeteiltkommtvor->setChecked(false);
        einstellungen->CBPluskommtvor->setChecked(true);
        einstellungen->CBMinuskommtvor->setChecked(true);
    }
};
