// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Allewahl.h"
#include "Generatoreinstellungen.h"
#include "Gewichtstabelle.h"
#include "Kandidaten.h"
#include "Kombiwahl.h"
#include "Regeln.h"
#include "Schriftlichwahl.h"
#include "Stellenwertwahl.h"
#include "Suche.h"

#include <cstdint>
#include <string>
#include <vector>

// The shortcuts of one problem set: what its settings allow at all, found once from the same
// rules that the strategies apply, and the exact samplers that stand in for searches. Built at
// the start of a set from a copy of its settings and the plain search's tables; outside a set
// (not Gueltig) no shortcut is taken and every search runs in full.
class TAbkuerzungen : private TGeneratoreinstellungen {
public:
    // How a draw calls a strategy: how many calls, how many strategy calls each stands for, and
    // whether an exact sampler makes the calls.
    struct Aufrufweise {
        std::int32_t aufrufe = MaxStrategieAufrufe, zusammengefasst = 1;
        bool stichprobe = false;
        double erfolg = 0; // rarely successful calls: the chance that one of the 99 succeeds
    };

    // Prepares for a set with the settings e, the combination lists of addition and subtraction
    // and the message of the settings checks (empty when they pass).
    void Vorbereiten(const TGeneratoreinstellungen& e, const TKombi plus[57],
                     std::int32_t plusAnzahl, const TKombi minus[57], std::int32_t minusAnzahl,
                     const char* einstellungsfehler, TKandidaten& kandidaten,
                     TGewichtstabelle& malGewichte, TGewichtstabelle& geteiltGewichte,
                     const std::int32_t schwierigkeit[11][11]);
    void Vergessen() { machbar_.gueltig = false; }

    bool Gueltig() const { return machbar_.gueltig; }
    const char* Einstellungsfehler() const { return machbar_.einstellungsfehler; }
    // Strategy s (0 plus, 1 minus, 2 times, 3 divided by): a call can succeed; every problem it
    // can make is trivial.
    bool Moeglich(int s) const { return machbar_.strategie[s]; }
    bool NurTrivial(int s) const { return machbar_.nurTrivial[s]; }
    // Every draw fails.
    bool ZugScheitert() const { return machbar_.zugScheitert; }
    const Aufrufweise& Aufrufe(int s) const { return machbar_.aufrufweise[s]; }
    // How many of the n tries of a search can matter: 1 where none can succeed, 0 where its
    // failure is certain and thrown away (verworfen). For the combination searches kombi is the
    // pair of kinds drawn.
    std::int32_t Versuche(TSuche suche, std::int32_t n, TKombi kombi, bool verworfen) const;

    // The exact samplers where they stand in, else nullptr.
    TStellenwertwahl* Stellenwertwahl(bool minus) {
        return StellenwertGenau(minus) ? &stellenwertwahl_[minus] : nullptr;
    }
    const TMitRestWahl* MitRestWahl() const {
        return Gueltig() && mitRest_.Aktiv() && machbar_.schriftlichMitRest ? &mitRest_ : nullptr;
    }
    const TOhneRestWahl* OhneRestWahl() const { return OhneRestGenau(3) ? &ohneRest_ : nullptr; }
    const TMalSchriftlichWahl* MalSchriftlichWahl() const {
        return MalSchriftlichGenau() ? &malSchriftlich_ : nullptr;
    }
    // The operands of a successful call of addition or subtraction (minus) where its rare calls
    // are sampled (Aufrufe(s).stichprobe).
    void SeltenErfolgZiehen(bool minus, std::int32_t& a, std::int32_t& b) const;

private:
    struct Machbarkeit {
        bool gueltig = false;
        const char* einstellungsfehler = nullptr; // the message of the settings checks, if any
        bool strategie[4] = {};           // plus, minus, times, divided by: a call can succeed
        bool zugScheitert = false;        // every draw fails
        bool alleErster[2] = {};          // all problems: a first operand can be accepted
        bool schriftlichMitRest = false;  // written division: a try with remainder can be accepted
        bool schriftlichOhneRest = false; // written division: the lowest quotient can be met
        bool nurTrivial[4] = {};          // every problem the strategy can make is trivial
        Aufrufweise aufrufweise[4];
    };
    Machbarkeit machbar_;

    // What the strategies' rules allow.
    bool PlusMinusMachbar(bool minus);
    bool AlleMachbar(bool minus, bool& ersterMoeglich);
    bool MalMachbar();
    bool GeteiltMachbar();
    Aufrufweise AufrufweiseBestimmen(int s) const;
    // Helpers of the written numbers that the feasibility checks share.
    struct Lauf {
        std::int64_t lo = 0, hi = 0, p = 1;
    };
    int SchriftlichLaeufe(std::int32_t k, Lauf laeufe[49]) const;
    bool MitRestMoeglich() const;
    void SchriftlichSpanne(std::int32_t k, std::int64_t& kleinste, std::int64_t& kleinstePositiv,
                           std::int64_t& groesste) const;

    // Whether a sampler stands in.
    bool StellenwertGenau(int strategie) const;
    bool PlusMinusGenau(int strategie) const;
    bool OhneRestGenau(int strategie) const;
    bool MalSchriftlichGenau() const;

    // Rules that make every problem of a strategy trivial: one of its numbers always is.
    bool NurTrivialBestimmen(int strategie);
    bool LaufTrivial(std::int64_t lo, std::int64_t hi, std::int64_t p) const;
    bool ArtTrivial(Operandenart k) const;
    bool GewichteTrivial(const TGewichtstabelle& g, bool zeile) const;
    bool KombiNurTrivial(bool minus);
    bool AlleNurTrivial(bool minus);
    bool PaareNurTrivial(bool minus, const std::vector<std::int32_t>& erste, Operandenart art,
                         std::int64_t& geprueft);
    std::int64_t GroessterFaktor(bool zweiter) const;
    std::int64_t GroessterErster(int strategie) const;
    std::int64_t GroessterZweiter(int strategie) const;

    // The exact samplers.
    TStellenwertwahl stellenwertwahl_[2]; // place-value tries, plus and minus
    TKombiwahl kombiwahl_[2];             // rarely successful combination-mode calls
    TAllewahl allewahl_[2];               // rarely successful all-problems calls
    TMalSchriftlichWahl malSchriftlich_;  // written multiplications
    TMitRestWahl mitRest_;                // written divisions with a remainder
    TOhneRestWahl ohneRest_;              // written divisions without a remainder

    // What the set was prepared with; the tables belong to the plain search.
    TKombi PlusKombinationen[57] = {};
    std::int32_t PlusKombinationenAnzahl = 0;
    TKombi MinusKombinationen[57] = {};
    std::int32_t MinusKombinationenAnzahl = 0;
    TKandidaten* kandidaten_ = nullptr;
    TGewichtstabelle* malGewichte_ = nullptr;
    TGewichtstabelle* geteiltGewichte_ = nullptr;
    const std::int32_t (*Schwierigkeit)[11] = nullptr;
    // The smallest operand of the strategy being looked at.
    std::int32_t KleinsterOperand = 0;
};

// A search that cannot succeed is tried once only: its last failure comes out the same as any
// one failure. One whose failure is certain and thrown away is not tried at all.
inline std::int32_t TAbkuerzungen::Versuche(TSuche suche, std::int32_t n, TKombi kombi,
                                            bool verworfen) const {
    if (!machbar_.gueltig)
        return n;
    switch (suche) {
    case TSuche::PlusKombiErster:
    case TSuche::MinusKombiErster: {
        const TKombiwahl& w = kombiwahl_[suche == TSuche::MinusKombiErster];
        if (verworfen && !w.PaarMoeglich(kombi.erste, kombi.zweite))
            return 0;
        return w.ErsterMoeglich(kombi.erste, kombi.zweite) ? n : 1;
    }
    case TSuche::PlusAlleErster:
        return machbar_.alleErster[0] ? n : 1;
    case TSuche::MinusAlleErster:
        return machbar_.alleErster[1] ? n : 1;
    case TSuche::PlusStellenwerte:
        return stellenwertwahl_[0].Moeglich() ? n : 1;
    case TSuche::MinusStellenwerte:
        return stellenwertwahl_[1].Moeglich() ? n : 1;
    case TSuche::MitRest:
        return machbar_.schriftlichMitRest ? n : 1;
    case TSuche::OhneRest:
        return machbar_.schriftlichOhneRest ? n : verworfen ? 0 : 1;
    default:
        return n;
    }
}
