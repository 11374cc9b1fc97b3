// SPDX-License-Identifier: GPL-3.0-or-later
#include "Einstellungslauf.h"

#include "Main.h"
#include "UBlatt.h"
#include "USeite.h"
#include "Zufall.h"
#include "Zufallsbediener.h"

#include <memory>
#include <random>

namespace {

// Stands in for the main window: on "New set of problems" it makes a page with random layout
// switches, as the real one does with its own, and checks the set and the page.
class TPruefHauptfenster : public TWeghauptfenster {
public:
    TPruefHauptfenster(TLaufergebnis& ergebnis, std::uint64_t startwert)
        : ergebnis_(ergebnis), zufall_(startwert) {}

protected:
    void NeueMenge(TGSAufgabengenerator& generator) override;

private:
    void Vermerken(const TGSAufgabengenerator& g);
    bool Muenze() { return std::bernoulli_distribution(0.5)(zufall_); }

    TLaufergebnis& ergebnis_;
    std::mt19937_64 zufall_;
    TBlatt blatt_;
    std::unique_ptr<TSeite> seite_;
};

void TPruefHauptfenster::NeueMenge(TGSAufgabengenerator& generator) {
    TInvariantenPruefer pruefer;
    seite_.reset();
    seite_ = std::make_unique<TSeite>(generator, blatt_);
    pruefer.Menge(generator);
    Vermerken(generator);

    TSeitenEinstellungen e;
    e.Schriftlich = Muenze();
    e.Gespensteraufgaben = Muenze();
    e.MitQuersumme = Muenze();
    e.MitLoesungsspalte = Muenze();
    e.LoesungenDurcheinander = Muenze();
    e.PlusKlammern = plusKlammern_;
    e.Platzhalterart = platzhalterart_;
    if (Muenze()) {
        e.AnzahlFest = true;
        e.ZeilenWunsch = std::uniform_int_distribution<int>(1, 12)(zufall_);
        e.SpaltenWunsch = std::uniform_int_distribution<int>(1, 6)(zufall_);
    }
    seite_->EinstellungenSetzen(e);
    const QString meldung = seite_->Anordnen(true);
    pruefer.Seite(*seite_, meldung.toStdString());

    ++ergebnis_.Seiten;
    ergebnis_.Aufgaben += pruefer.GepruefteAufgaben;
    for (std::string& f : pruefer.Fehler)
        ergebnis_.Fehler.push_back(std::move(f));
}

void TPruefHauptfenster::Vermerken(const TGSAufgabengenerator& g) {
    auto& e = ergebnis_.Erreicht;
    // Codes are noted by their numbers, as the worksheet file has them.
    auto feld = [&e](const char* name, auto wert) {
        e.insert(std::string(name) + "=" + std::to_string(static_cast<long long>(wert)));
    };
    if (g.PlusKommtVor || g.MinusKommtVor) {
        feld("Zahlenraum", g.Zahlenraum);
        feld("ZUModus", g.ZUModus);
        feld("HUModus", g.HUModus);
        feld("NurKombination", g.NurKombination);
        feld("Reihenfolge", g.Reihenfolge);
        feld("NurStellenwerte", g.NurStellenwerte);
        feld("NegativPlusMinus", g.NegativPlusMinus);
    }
    if (g.MalKommtVor) {
        feld("MalArt", g.MalArt);
        if (g.MalArt == TMalArt::Schriftlich)
            feld("Multiplikandenstellen", g.Stellenintervall[2]);
    }
    if (g.GeteiltKommtVor) {
        feld("GeteiltArt", g.GeteiltArt);
        feld("RestModus", g.RestModus);
        if (g.GeteiltArt == TGeteiltArt::Schriftlich)
            feld("Dividendenstellen", g.Stellenintervall[10]);
    }
    if (g.MalKommtVor || g.GeteiltKommtVor)
        feld("NegativMalGeteilt", g.NegativMalGeteilt);
    feld("Platzhalter", g.PlatzhalterPlusMinus || g.PlatzhalterMalGeteilt);
    feld("MinimalwertAktiv", g.MinimalwertAktiv);
    feld("Keine10HochN", g.Keine10HochN);
}

} // namespace

TLaufergebnis ZufallsEinstellungenPruefen(std::uint64_t startwert, std::int64_t anzahl) {
    TLaufergebnis ergebnis;
    TPruefHauptfenster hauptfenster(ergebnis, startwert + 1);
    // At each state the check hands the settings over and makes a new set and page, as after
    // any change the user makes with the main window on screen.
    Einstellungsweg(hauptfenster, startwert, anzahl,
                    [&](std::int64_t) { ++ergebnis.Einstellungen; });
    ZufallFreigeben();
    return ergebnis;
}
