// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's shortcuts, decided once per problem set: which strategies and searches can
// succeed at all and which exact sampler stands in for a search. A search that cannot succeed is
// run once only, since its last failure comes out the same as any one failure; the set keeps its
// distribution and loses the wasted time.
#include "Abkuerzungen.h"
#include "Chance.h"
#include "Regeln.h"
#include "Zehnerpotenzen.h"
#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

using zehner::Stellenindex;

void TAbkuerzungen::Vorbereiten(const TGeneratoreinstellungen& e, const TKombi plus[57],
                                std::int32_t plusAnzahl, const TKombi minus[57],
                                std::int32_t minusAnzahl, const char* einstellungsfehler,
                                TKandidaten& kandidaten, TGewichtstabelle& malGewichte,
                                TGewichtstabelle& geteiltGewichte,
                                const std::int32_t schwierigkeit[11][11]) {
    static_cast<TGeneratoreinstellungen&>(*this) = e;
    std::copy(plus, plus + 57, PlusKombinationen);
    std::copy(minus, minus + 57, MinusKombinationen);
    PlusKombinationenAnzahl = plusAnzahl;
    MinusKombinationenAnzahl = minusAnzahl;
    kandidaten_ = &kandidaten;
    malGewichte_ = &malGewichte;
    geteiltGewichte_ = &geteiltGewichte;
    Schwierigkeit = schwierigkeit;
    machbar_ = Machbarkeit{};
    malSchriftlich_.Vergessen();
    mitRest_.Vergessen();
    ohneRest_.Vergessen();
    for (int m = 0; m < 2; ++m) {
        kombiwahl_[m].Vergessen();
        allewahl_[m].Vergessen();
        stellenwertwahl_[m].Vergessen();
    }
    machbar_.einstellungsfehler = einstellungsfehler;
    bool irgendeine = false;
    if (!machbar_.einstellungsfehler) {
        const bool an[4] = {PlusKommtVor, MinusKommtVor, MalKommtVor, GeteiltKommtVor};
        for (int s = 0; s < 4; ++s) {
            if (!an[s])
                continue;
            machbar_.strategie[s] = s < 2    ? PlusMinusMachbar(s == 1)
                                    : s == 2 ? MalMachbar()
                                             : GeteiltMachbar();
            machbar_.nurTrivial[s] = NurTrivialBestimmen(s);
            irgendeine = irgendeine || machbar_.strategie[s];
        }
    }
    machbar_.zugScheitert = !irgendeine;
    machbar_.gueltig = true;
    for (int s = 0; s < 4; ++s)
        machbar_.aufrufweise[s] = AufrufweiseBestimmen(s);
}

// The rules on the first operand see only its last two digits, and a larger one leaves a larger
// (subtraction) or smaller (addition) limit for the second; so the largest (smallest) hundred
// values of the drawn range stand for all.
bool TAbkuerzungen::AlleMachbar(bool minus, bool& ersterMoeglich) {
    const std::int64_t k = KleinsterOperand;
    const std::int64_t unten = minus ? 2 * k : k;
    const std::int64_t oben =
        std::max(unten, minus ? std::int64_t{Zahlenraum} : Regeln::PlusAlleErsterBis(*this));
    const std::int64_t von = minus ? std::max(unten, oben - 99) : unten;
    const std::int64_t bis = minus ? oben : std::min(oben, unten + 99);
    ersterMoeglich = false;
    for (std::int64_t a = von; a <= bis; ++a) {
        if (!(minus ? Regeln::MinusAlleErsterPasst(*this, a)
                    : Regeln::PlusAlleErsterPasst(*this, a)))
            continue;
        ersterMoeglich = true;
        if (Regeln::OhneUebergangsregel(*this))
            return true;
        const std::int64_t grenze =
            minus ? Regeln::MinusAlleGrenze(*this, a) : Regeln::PlusAlleGrenze(*this, a);
        const std::int32_t kleinster =
            kandidaten_->Kleinster(*this, minus, static_cast<std::int32_t>(a), 0);
        if (kleinster >= 0 && kleinster <= grenze)
            return true;
    }
    return false;
}

bool TAbkuerzungen::PlusMinusMachbar(bool minus) {
    KleinsterOperand = NullKommtVor ? 0 : 1;
    if (NurStellenwerte) {
        stellenwertwahl_[minus].Vorbereiten(*this, minus);
        return stellenwertwahl_[minus].Moeglich();
    }
    if (!NurKombination) {
        allewahl_[minus].Vorbereiten(*this, minus, *kandidaten_);
        return AlleMachbar(minus, machbar_.alleErster[minus]);
    }
    kombiwahl_[minus].Vorbereiten(*this, minus, minus ? MinusKombinationen : PlusKombinationen,
                                  minus ? MinusKombinationenAnzahl : PlusKombinationenAnzahl,
                                  *kandidaten_);
    return kombiwahl_[minus].P() > 0;
}

bool TAbkuerzungen::PlusMinusGenau(int strategie) const {
    if (!machbar_.gueltig || strategie >= 2 || NurStellenwerte)
        return false;
    return NurKombination ? kombiwahl_[strategie].Genau() : allewahl_[strategie].Genau();
}

// The runs s * p, s from lo to hi, that make up the numbers SchriftlichZahl(k) can give: one
// for each count of digits and of trailing zeros. Returns how many.
int TAbkuerzungen::SchriftlichLaeufe(std::int32_t k, Lauf laeufe[49]) const {
    const std::int32_t d1 = Stellenintervall[k], d2 = Stellenintervall[k + 1];
    int n = 0;
    for (std::int32_t d = Stellenindex(d1); d <= Stellenindex(std::max(d1, d2)); ++d) {
        std::int32_t zLo, zHi;
        Regeln::SchriftlichNullen(*this, k, d, zLo, zHi);
        for (std::int32_t z = std::max(zLo, 0); z <= std::max(zHi, 0); ++z)
            laeufe[n++] = {Regeln::KleinsteSignifikante(d - z, KleinsterOperand),
                           GroessteZahlMitStellen[d - z], zehner::Hoch(z)};
    }
    return n;
}

// The smallest, smallest positive and largest number that SchriftlichZahl(k) can give.
void TAbkuerzungen::SchriftlichSpanne(std::int32_t k, std::int64_t& kleinste,
                                      std::int64_t& kleinstePositiv, std::int64_t& groesste) const {
    Lauf laeufe[49];
    const int n = SchriftlichLaeufe(k, laeufe);
    kleinste = kleinstePositiv = std::numeric_limits<std::int64_t>::max();
    groesste = 0;
    for (int i = 0; i < n; ++i) {
        const Lauf& l = laeufe[i];
        kleinste = std::min(kleinste, l.lo * l.p);
        kleinstePositiv = std::min(kleinstePositiv, std::max<std::int64_t>(l.lo, 1) * l.p);
        groesste = std::max(groesste, l.hi * l.p);
    }
}

// Whether some try with a remainder is accepted, divisor by divisor where there are few. For a
// divisor b and a run of dividends s * p the quotient grows with s, so the smallest s that reaches
// the lowest result is found by halving; of it and the next s at most one leaves no remainder
// unless every s * p is a multiple of b, so these two decide for the whole run.
bool TAbkuerzungen::MitRestMoeglich() const {
    Lauf dividenden[49], divisoren[49];
    const int nA = SchriftlichLaeufe(9, dividenden), nB = SchriftlichLaeufe(13, divisoren);
    std::int64_t anzahl = 0;
    for (int j = 0; j < nB; ++j)
        anzahl += divisoren[j].hi - divisoren[j].lo + 1;
    if (anzahl > 1000)
        return true;
    for (int j = 0; j < nB; ++j) {
        for (std::int64_t s = divisoren[j].lo; s <= divisoren[j].hi; ++s) {
            const std::int64_t b = s * divisoren[j].p;
            for (int i = 0; i < nA; ++i) {
                const Lauf& l = dividenden[i];
                if (b <= 0 || !Regeln::QuotientReicht(*this, l.hi * l.p, b))
                    continue;
                std::int64_t lo = l.lo, hi = l.hi;
                while (lo < hi) {
                    const std::int64_t mitte = lo + (hi - lo) / 2;
                    if (Regeln::QuotientReicht(*this, mitte * l.p, b))
                        hi = mitte;
                    else
                        lo = mitte + 1;
                }
                if (Regeln::MitRestPasst(*this, lo * l.p, b) ||
                    (lo < l.hi && Regeln::MitRestPasst(*this, (lo + 1) * l.p, b)))
                    return true;
            }
        }
    }
    return false;
}

// A product fits when the smallest factors give one that fits, a negative one reaching further.
bool TAbkuerzungen::MalMachbar() {
    KleinsterOperand = NullMalGeteilt ? 0 : 1;
    std::int64_t a = 0, b = 0;
    switch (MalArt) {
    case TMalArt::Einmaleins:
        malGewichte_->Aktualisieren(MalTabelle, MalSchwereHaeufiger, Quadrataufgaben,
                                    QuadrataufgabenBis, Schwierigkeit);
        return malGewichte_->Gesamt() > 0;
    case TMalArt::Schriftlich: {
        malSchriftlich_.Vorbereiten(*this, KleinsterOperand);
        std::int64_t positiv, groesste;
        SchriftlichSpanne(1, a, positiv, groesste);
        SchriftlichSpanne(5, b, positiv, groesste);
        break;
    }
    case TMalArt::Intervalle: {
        auto kleinsterBetrag = [](std::int64_t von, std::int64_t bis) -> std::int64_t {
            const std::int64_t lo = std::min(von, bis), hi = std::max(von, bis);
            return lo <= 0 && hi >= 0 ? 0 : std::min(std::llabs(lo), std::llabs(hi));
        };
        a = kleinsterBetrag(Faktor1Von, Faktor1Bis);
        b = kleinsterBetrag(Faktor2Von, Faktor2Bis);
        break;
    }
    default:
        return BesondereProdukteAnzahl > 0;
    }
    return Regeln::PasstIn32Bit(-(a * b));
}

bool TAbkuerzungen::GeteiltMachbar() {
    KleinsterOperand = NullMalGeteilt ? 0 : 1;
    if (GeteiltArt == TGeteiltArt::Einmaleins) {
        bool zellen[21][21];
        std::memcpy(zellen, GeteiltTabelle, sizeof zellen);
        Regeln::GeteiltZellenLoeschen(zellen, MinErgebnisDivision);
        geteiltGewichte_->Aktualisieren(zellen, GeteiltSchwereHaeufiger, false, 0, Schwierigkeit);
        return geteiltGewichte_->Gesamt() > 0;
    }
    // A quotient only grows with a larger dividend or a smaller divisor.
    std::int64_t aMin, aPositiv, aMax, bMin, bPositiv, bMax;
    SchriftlichSpanne(9, aMin, aPositiv, aMax);
    SchriftlichSpanne(13, bMin, bPositiv, bMax);
    machbar_.schriftlichMitRest =
        Regeln::QuotientReicht(*this, aMax, bPositiv) && MitRestMoeglich();
    if (RestModus != TDreiwahl::nein)
        mitRest_.Vorbereiten(*this, KleinsterOperand);
    else
        ohneRest_.Vorbereiten(*this);
    // Without remainder the divisor has no zero, and each turn's quotient is at most the larger
    // end of its range for zeros p = 1 (giving up zeros never raises it); that end only shrinks
    // as the divisor grows.
    KleinsterOperand = 1;
    SchriftlichSpanne(13, bMin, bPositiv, bMax);
    std::int64_t qLo, qHi;
    Regeln::Quotientenbereich(*this, bMin, 1, qLo, qHi);
    machbar_.schriftlichOhneRest = std::max(qLo, qHi) >= MinErgebnisDivision;
    // With remainders the last try stands even when unfit; only a divisor 0 fails, and it is
    // never certain.
    return RestModus != TDreiwahl::nein || machbar_.schriftlichOhneRest;
}

bool TAbkuerzungen::OhneRestGenau(int strategie) const {
    return machbar_.gueltig && strategie == 3 && GeteiltArt == TGeteiltArt::Schriftlich &&
           RestModus == TDreiwahl::nein && ohneRest_.Aktiv() && machbar_.schriftlichOhneRest;
}

bool TAbkuerzungen::MalSchriftlichGenau() const {
    return machbar_.gueltig && MalArt == TMalArt::Schriftlich && malSchriftlich_.Aktiv();
}

// Whether the call of the given strategy (0 plus, 1 minus) samples its place values exactly.
bool TAbkuerzungen::StellenwertGenau(int strategie) const {
    return machbar_.gueltig && NurStellenwerte && strategie < 2 &&
           stellenwertwahl_[strategie].Genau();
}

// Calls of a strategy that cannot succeed fail alike; the last one is all that counts, and any
// one call gives it. Exactly sampled place values and divisions without remainder take all tries
// of the 99 calls in one call. Rarely successful calls of addition and subtraction and written
// multiplications are sampled as a whole.
TAbkuerzungen::Aufrufweise TAbkuerzungen::AufrufweiseBestimmen(int s) const {
    Aufrufweise weise;
    if (s == 2 && MalSchriftlichGenau()) {
        weise.stichprobe = true;
        return weise;
    }
    if (PlusMinusGenau(s)) {
        const double p = NurKombination ? kombiwahl_[s].P() : allewahl_[s].P();
        weise.stichprobe = true;
        weise.erfolg = Chance(-std::expm1(MaxStrategieAufrufe * std::log1p(-p)));
        return weise;
    }
    const bool genau = StellenwertGenau(s) || OhneRestGenau(s);
    weise.zusammengefasst = genau ? MaxStrategieAufrufe : 1;
    weise.aufrufe = machbar_.strategie[s] && !genau ? MaxStrategieAufrufe : 1;
    return weise;
}

void TAbkuerzungen::SeltenErfolgZiehen(bool minus, std::int32_t& a, std::int32_t& b) const {
    if (NurKombination)
        kombiwahl_[minus].ErfolgZiehen(*kandidaten_, a, b);
    else
        allewahl_[minus].ErfolgZiehen(*kandidaten_, a, b);
}
