#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

class QAbstractButton;
class QLineEdit;
class TMainForm;
class TGSAufgabengenerator;

#include "Hauptfenster.h"

// Plays a user of the settings window: clicks what is enabled and shown, types into the
// numeric edits and steps the up-downs, so every state it reaches is one a user can reach.
class TZufallsbediener {
public:
    TZufallsbediener(TMainForm& fenster, std::uint64_t startwert);

    // One thing a user might do next.
    void Handeln();

private:
    int Zahl(int n); // uniform 0 .. n - 1
    QString ZufallsText();
    void Klicken();
    void Tippen(QLineEdit* edit, const QString& text);
    void EtwasTippen();
    void AndererBereich();
    void FaktorSchritt();
    void StellenVerschieben();

    TMainForm& f_;
    std::mt19937_64 zufall_;
    std::vector<QAbstractButton*> knoepfe_;
    std::vector<QLineEdit*> zahlenfelder_;
};

// Stands in for the main window on a walk: shown while the check runs, it keeps the layout
// switches the settings window hands it and the generator, and makes of "New set of problems"
// whatever the walk wants (NeueMenge).
class TWeghauptfenster : public THauptfenster {
public:
    bool sichtbar = false;

    bool IstSichtbar() const override { return sichtbar; }
    void Zeigen() override { sichtbar = true; }
    void GeneratorSetzen(TGSAufgabengenerator* g) override { generator_ = g; }
    void BNeueAufgabeClick() override {
        if (generator_)
            NeueMenge(*generator_);
    }
    void Seitenmetrik() override {}
    void ParameterUebergeben() override {}
    bool PlusKlammern() const override { return plusKlammern_; }
    void SetzePlusKlammern(bool an) override { plusKlammern_ = an; }
    TPlatzhalterlinie Platzhalterart() const override { return platzhalterart_; }
    void SetzePlatzhalterart(TPlatzhalterlinie art) override { platzhalterart_ = art; }
    bool SchriftlichGewaehlt() const override { return false; }

protected:
    virtual void NeueMenge(TGSAufgabengenerator& generator) = 0;
    bool plusKlammern_ = false;
    TPlatzhalterlinie platzhalterart_ = TPlatzhalterlinie::einfach;

private:
    TGSAufgabengenerator* generator_ = nullptr;
};

// Walks the settings window through anzahl random states a user can reach, starting again from
// the window's defaults every 40 states (long walks drift) with 1 to 12 actions between two
// states. At each state the main window counts as shown while the check runs, so the check
// hands the settings over and makes a new set and page; vorPruefung(n) runs just before.
// Seeds the program's random source with startwert; the caller frees it.
void Einstellungsweg(TWeghauptfenster& hauptfenster, std::uint64_t startwert, std::int64_t anzahl,
                     const std::function<void(std::int64_t)>& vorPruefung);
