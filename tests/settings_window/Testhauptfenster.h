// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arbeitsblatt.h"
#include "Main.h"

#include <QObject>

#include <gtest/gtest.h>

// Stands in for the main window: the worksheet the settings window is a view of, with a page
// of its own, and a record of what the settings window's actions asked of it.
class TestHauptfenster : public QObject {
public:
    TArbeitsblatt dok;
    bool& sichtbar = dok.Angezeigt;
    int neueAufgaben = 0;   // new pages
    int seitenmetriken = 0; // layouts that kept the page's problems
    int& parameterUebergaben = seitenmetriken;
    int gezeigt = 0; // times the main window was asked for

    TestHauptfenster() {
        dok.NeueAufgaben();
        stand_ = dok.Seitenstand();
        // A new page frees the one before.
        connect(&dok, &TArbeitsblatt::SeiteGeaendert, this, [this] {
            if (dok.Seitenstand() == stand_) {
                ++seitenmetriken;
            } else {
                ++neueAufgaben;
                stand_ = dok.Seitenstand();
            }
        });
    }
    // The settings window's "to main window..." shows it.
    void Verbinden(TMainForm& f) {
        connect(&f, &TMainForm::VorschauGewuenscht, this, [this] {
            ++gezeigt;
            sichtbar = true;
        });
    }
    // The generator once it has made a set of the settings window's problem types.
    const TGSAufgabengenerator* Generator() const {
        return neueAufgaben > 0 ? &dok.Generator : nullptr;
    }
    void Schriftlich(bool an) {
        TSeitenwahl w = dok.Seitenwahl();
        w.CBSchriftlich = an;
        dok.SeitenwahlMerken(w);
    }
    bool PlusKlammern() const { return dok.Seitenwahl().PlusKlammern; }
    TPlatzhalterlinie Platzhalterart() const { return dok.Seitenwahl().Platzhalterart; }
    // The page already has this look (as after opening a file).
    void PlatzhalterartSetzen(TPlatzhalterlinie art) {
        TSeitenwahl w = dok.Seitenwahl();
        w.Platzhalterart = art;
        dok.SeitenwahlMerken(w);
    }

private:
    std::uint64_t stand_ = 0;
};

// A settings window at its defaults with a hidden stand-in main window; warnings are counted
// instead of shown.
class FensterTest : public ::testing::Test {
protected:
    TestHauptfenster hw;
    TMainForm f{&hw.dok};
    int warnungen = 0;
    QString letzteWarnung;

    void SetUp() override {
        hw.Verbinden(f);
        f.WarnungZeigen = [this](const QString& titel, const QString& text) {
            ++warnungen;
            letzteWarnung = titel + QLatin1Char('|') + text;
        };
    }
    // The generator as the transfer leaves it.
    const TGSAufgabengenerator& Uebertragen() {
        f.EinstellungenUebertragen();
        return f.Dokument().Generator;
    }
};
