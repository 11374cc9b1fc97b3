// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aufgabencodes.h"
#include "Generatoreinstellungen.h"
#include "Gewichtstabelle.h"
#include "Kandidaten.h"
#include "Meldungen.h"
#include "Regeln.h"
#include "Suche.h"
#include "Uebersetzbar.h"
#include "Zufall.h"
#include "abkuerzungen/Abkuerzungen.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One arithmetic problem as the generator makes it and the page, file and edit dialog hold it.
struct TGSAufgabe {
    std::int32_t Operand1 = 0; // the dividend of a division
    std::int32_t Operand2 = 0; // the divisor of a division
    std::int32_t Ergebnis = 0; // sum, difference, product or truncated quotient
    std::int32_t Rest = 0;     // remainder of a division (sign of the dividend), else 0
    TRechenart Rechenart = TRechenart::Plus;
    TPlatzhalterPos PlatzhalterPos = TPlatzhalterPos::Ergebnis; // the number left blank
    std::int32_t Quersumme = 0;        // cross sum of the answer, set by the page
    std::string Meldung;               // empty for a valid problem, else why none could be made
    TGeneratormeldung Meldungsvorlage; // Meldung as its template and parts, for the user's language
    // Hidden digits of the written form, index 1..10 (1 = units): 0 Operand1, 1 Operand2,
    // 2 Ergebnis. Index 0 is unused so that the indices read as the columns they stand for.
    std::array<std::uint8_t, 11> Ziffernwahl{};

    bool operator==(const TGSAufgabe&) const = default;

    // Sets Meldung to the generator's template vorlage filled with teile, and keeps both.
    void Melden(const char* vorlage, std::initializer_list<TZahlteil> teile = {}) {
        Meldungsvorlage = TGeneratormeldung(vorlage, teile);
        Meldungsvorlage.EnglischIn(Meldung);
    }
    void MeldungLoeschen() {
        Meldung.clear();
        Meldungsvorlage = {};
    }
};

// The one problem generator: the problem-type settings (its base, under their own names), the
// constant tables, and the current problem set from which pages take their problems.
class TGSAufgabengenerator : public TGeneratoreinstellungen {
public:
    // Builds ArtDerZahl and Schwierigkeit and seeds the random source; every setting is
    // zero or false until the settings window transfers its controls.
    TGSAufgabengenerator();

    // --- tables built by the constructor ---
    Operandenart ArtDerZahl[1001] = {};
    std::int32_t Schwierigkeit[11][11] = {};

    // --- the problem set ---
    static constexpr int MaxAufgaben = 300;
    TGSAufgabe Aufgaben[MaxAufgaben + 1]; // 1-based
    std::int32_t Anzahl = 0;
    std::int32_t Naechste = 1;
    TGSAufgabe LetzteAufgabe;
    bool LetzteNochmal = false;

    // Makes a new problem set of up to 300 distinct problems from the current settings.
    void ErzeugeAufgabenmenge();
    // Hands out the next problem of the set, reshuffling when the set has been used up.
    void NaechsteAufgabe(TGSAufgabe& a);
    // The next NaechsteAufgabe returns the last problem again.
    void LetzteWiederholen();
    // True when a and b count as the same problem (a + b and b + a with the same blank).
    static bool GleicheAufgabe(const TGSAufgabe& a, const TGSAufgabe& b);
    // True when p breaks a rule of the "avoid trivial problems" settings.
    bool IstTrivial(const TGSAufgabe& p) const;
    // Width in characters of the widest of Operand1, Operand2 and Ergebnis.
    static std::int32_t Stellenbreite(const TGSAufgabe& p);

    // One draw: a problem of a randomly chosen enabled operator, with its hidden digits.
    void ZieheAufgabe(TGSAufgabe& a);
    // Distributes signs over a and b by mode.
    void VorzeichenVerteilen(std::int32_t& a, std::int32_t& b, TDreiwahl mode, std::int32_t value);
    // Which number is the blank: the result when not enabled, else one of the allowed positions.
    TPlatzhalterPos PlatzhalterWaehlen(bool enabled);

    // The four strategies; each fills every field but Quersumme and Ziffernwahl.
    void PlusAufgabe(TGSAufgabe& a);
    void MinusAufgabe(TGSAufgabe& a);
    void MalAufgabe(TGSAufgabe& a);
    void GeteiltAufgabe(TGSAufgabe& a);

    // A random number of kind k (1..7), below 1000; 0 for any other k.
    std::int32_t ZahlDerArt(Operandenart k);
    // A random operand o (1 or 2) built from the chosen place values.
    std::int32_t StellenwertZahl(std::int32_t o);
    // A random written-form number from the group of four Stellenintervall entries starting
    // at k (1 multiplicand, 5 multiplier, 9 dividend, 13 divisor).
    std::int32_t SchriftlichZahl(std::int32_t k);

    // Problem sets skip searches that are certain to fail; off only to compare with the plain
    // search, which gives the same distribution of problem sets, only more slowly.
    bool Abkuerzungen = true;

    // --- working data, rebuilt on every draw ---
    std::int32_t KleinsterOperand = 0;
    using Kombi = TKombi;
    // 56 entries hold every combination in both orders (equal kinds twice).
    Kombi PlusKombinationen[57] = {};
    std::int32_t PlusKombinationenAnzahl = 0;
    Kombi MinusKombinationen[57] = {};
    std::int32_t MinusKombinationenAnzahl = 0;

private:
    // --- the plain search ---

    // One draw; within a problem set a failure that a later call or draw replaces may be
    // discarded (fehlschlagVerworfen), and the hidden digits are chosen only where asked.
    void Ziehen(TGSAufgabe& a, bool fehlschlagVerworfen, bool ziffernwahl);
    // The calls of strategy s (0 plus, 1 minus, 2 times, 3 divided by) of one draw, until one
    // succeeds or 99 have been made; and one call.
    void Aufrufen(int s, TGSAufgabe& a, bool fehlschlagVerworfen);
    void Aufruf(int s, TGSAufgabe& a);
    void KombinationslistenBilden();
    const char* Einstellungsfehler() const; // nullptr when none
    void ZiffernwahlBestimmen(TGSAufgabe& a);
    void StrategieBeginnen(TGSAufgabe& a, TRechenart rechenart, bool null);
    // Sets the message of a step that found nothing, with a number for the template's %1. The
    // failure of a call that is thrown away only has to show that it failed.
    void Melden(TGSAufgabe& a, const char* text) const {
        a.Melden(verworfen_ ? QT_TRANSLATE_NOOP("Generator", "Discarded.") : text);
    }
    void Melden(TGSAufgabe& a, const char* vorlage, std::int32_t zahl) const;
    void Eintragen(TGSAufgabe& a, std::int64_t x, std::int64_t y, std::int64_t erg,
                   std::int64_t rest, bool platzhalter);
    // Signs, blank and numbers of the record; a call that has ended (aufrufBeendet_) is not
    // finished.
    void PlusAbschliessen(TGSAufgabe& aufgabe, std::int32_t a, std::int32_t b);
    void MinusAbschliessen(TGSAufgabe& aufgabe, std::int32_t a, std::int32_t b);
    void MalAbschliessen(TGSAufgabe& aufgabe, std::int32_t a, std::int32_t b);
    // b := a candidate second operand from 0 to grenze; false (b unchanged) when there is none.
    // A call that has ended draws none.
    bool KandidatZiehen(bool minus, std::int32_t a, std::int32_t grenze, Operandenart art,
                        std::int32_t& b);
    // The tries of one place-value call: true with the first accepted pair.
    bool StellenwertVersuche(bool minus, std::int32_t& a, std::int32_t& b);
    // One turn of a written division without remainder: the dividend a for the divisor b, and
    // the quotient.
    std::int64_t OhneRestRunde(std::int64_t b, std::int64_t& a);

    // --- where the strategies draw ---

    // Up to n tries of versuch, until one returns true (then true); no more once the call has
    // ended. For the combination searches kombi is the pair of kinds drawn.
    template <class Versuch>
    bool Suchen(TSuche suche, std::int32_t n, Versuch versuch, TKombi kombi = {});
    // The same for a search whose tries give two numbers x and y, for which an exact sampler
    // may stand in.
    template <class Versuch>
    bool Suchen(TSuche suche, std::int32_t n, std::int64_t& x, std::int64_t& y, Versuch versuch);
    // A search has found nothing (after the given number of tries).
    void Gescheitert(TSuche suche, std::int32_t versuche) {
        if (verworfen_ && !aufrufBeendet_ && (versuche == 0 || Beendet(suche)))
            Beenden();
    }

    // The candidates of second operands, with their tables.
    TKandidaten kandidaten_;
    // The weighted cell choices of the two times tables.
    TGewichtstabelle malGewichte_;
    TGewichtstabelle geteiltGewichte_;

    // The problems of the set in the compact form that sameness compares, found by their hash
    // in a table of slots (open addressing), so that a repeat costs a look at a few slots.
    struct Schluessel {
        std::int32_t erster = 0, zweiter = 0;
        TPlatzhalterPos platzhalter{};
        TRechenart rechenart{};
        bool operator==(const Schluessel&) const = default;
    };
    static constexpr int SchluesselPlaetze = 1024; // more than three times MaxAufgaben
    Schluessel schluessel_[MaxAufgaben + 1];
    std::int16_t schluesselPlatz_[SchluesselPlaetze] = {}; // index into schluessel_, 0 free
    static Schluessel SchluesselVon(const TGSAufgabe& p);
    // True when no problem of the set has the key k; it is then entered for the problem at
    // index.
    bool SchluesselEintragen(const Schluessel& k, std::int32_t index);

    // --- the shortcuts (src/generator/abkuerzungen) ---

    // What the settings of the current set allow, and its exact samplers.
    TAbkuerzungen abkuerzungen_;

    // Set while a failure of the current strategy call would be thrown away (a later call or
    // draw replaces it). Such a call ends where it becomes certain to fail (Gescheitert): the
    // random numbers it takes after that are taken back (ende_), as if it had stopped there.
    bool verworfen_ = false;
    bool aufrufBeendet_ = false;
    TZufallStand ende_{};
    // How many strategy calls the current call stands for (exactly sampled place values and
    // written divisions without remainder).
    std::int32_t zusammengefassteAufrufe_ = 1;
    // Whether a failure of the search ends a call that is thrown away.
    static bool Beendet(TSuche suche);
    // Ends the current call here.
    void Beenden();
    // A search as an exact sampler may make it: its tries give x and y, or for the calls of a
    // draw the record of strategy s.
    struct TSuchlauf {
        TSuche suche;
        std::int64_t versuche;
        std::int64_t x = 0, y = 0;
        bool angenommen = false;
        int strategie = 0;
        TGSAufgabe* aufgabe = nullptr;
    };
    // Where an exact sampler stands in for the search, it makes it here and returns true; the
    // one place where the samplers are consulted.
    bool Stichprobe(TSuchlauf& lauf);

    // The calls of a draw where its rare successes are sampled (erfolg: the chance that one of
    // the 99 succeeds), and a successful one.
    void SeltenZiehen(bool minus, double erfolg, TGSAufgabe& a);
    void SeltenErfolgZiehen(bool minus, TGSAufgabe& aufgabe);
    // The calls of a written multiplication, by its sampler.
    void MalSchriftlichZiehen(const TMalSchriftlichWahl& wahl, TGSAufgabe& a, std::int64_t aufrufe);
};

template <class Versuch>
bool TGSAufgabengenerator::Suchen(TSuche suche, std::int32_t n, Versuch versuch, TKombi kombi) {
    const std::int32_t versuche =
        abkuerzungen_.Gueltig() ? abkuerzungen_.Versuche(suche, n, kombi, verworfen_) : n;
    for (std::int32_t i = 1; i <= versuche && !aufrufBeendet_; ++i)
        if (versuch())
            return true;
    Gescheitert(suche, versuche);
    return false;
}

template <class Versuch>
bool TGSAufgabengenerator::Suchen(TSuche suche, std::int32_t n, std::int64_t& x, std::int64_t& y,
                                  Versuch versuch) {
    TSuchlauf lauf{suche, n};
    if (!Stichprobe(lauf))
        return Suchen(suche, n, versuch);
    x = lauf.x;
    y = lauf.y;
    return lauf.angenommen;
}
