#pragma once

#include "Hauptfenster.h"
#include "Main.h"

#include <gtest/gtest.h>

// Stands in for the main window and records what the settings window asked of it.
class TestHauptfenster : public THauptfenster {
public:
    bool sichtbar = false;
    bool schriftlich = false;
    bool plusKlammern = false;
    TPlatzhalterlinie platzhalterart = TPlatzhalterlinie::einfach;
    int neueAufgaben = 0;
    int seitenmetriken = 0;
    int parameterUebergaben = 0;
    int gezeigt = 0;
    TGSAufgabengenerator* generator = nullptr;

    bool IstSichtbar() const override { return sichtbar; }
    void Zeigen() override {
        ++gezeigt;
        sichtbar = true;
    }
    void GeneratorSetzen(TGSAufgabengenerator* g) override { generator = g; }
    void BNeueAufgabeClick() override { ++neueAufgaben; }
    void Seitenmetrik() override { ++seitenmetriken; }
    void ParameterUebergeben() override { ++parameterUebergaben; }
    bool PlusKlammern() const override { return plusKlammern; }
    void SetzePlusKlammern(bool an) override { plusKlammern = an; }
    TPlatzhalterlinie Platzhalterart() const override { return platzhalterart; }
    void SetzePlatzhalterart(TPlatzhalterlinie art) override { platzhalterart = art; }
    bool SchriftlichGewaehlt() const override { return schriftlich; }
};

// A settings window at its defaults with a hidden stand-in main window; warnings are counted
// instead of shown.
class FensterTest : public ::testing::Test {
protected:
    TestHauptfenster hw;
    TMainForm f{&hw};
    int warnungen = 0;
    QString letzteWarnung;

    void SetUp() override {
        f.WarnungZeigen = [this](const QString& titel, const QString& text) {
            ++warnungen;
            letzteWarnung = titel + QLatin1Char('|') + text;
        };
    }
    // The generator as the transfer leaves it.
    const TGSAufgabengenerator& Uebertragen() {
        f.EinstellungenUebertragen();
        return *f.Generator;
    }
};
