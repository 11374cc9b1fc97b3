// SPDX-License-Identifier: GPL-3.0-or-later
// Settings under which every problem is trivial: then a turn's 31 draws all come out trivial,
// and the last is distributed like the first, so one draw is enough. A problem is trivial when
// one of its numbers is, so a strategy makes only trivial problems when one of its operands
// always is. Every rule here is one-sided: "false" only means the shortcut is not taken.
#include "Abkuerzungen.h"
#include "Regeln.h"

#include "Zehnerpotenzen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Every s * p for s from lo to hi (not negative) is trivial; long runs are not looked through.
bool TAbkuerzungen::LaufTrivial(std::int64_t lo, std::int64_t hi, std::int64_t p) const {
    if (MinimalwertAktiv && hi * p < Minimalwert)
        return true;
    if (!Keine10HochN || hi - lo > 200)
        return false;
    for (std::int64_t s = lo; s <= hi; ++s)
        if (!Regeln::ZahlTrivial(*this, s * p))
            return false;
    return true;
}

bool TAbkuerzungen::ArtTrivial(Operandenart k) const {
    for (std::int32_t v = 0; v < 1000; ++v)
        if (Regeln::KannZahlDerArt(v, k, KleinsterOperand) && !Regeln::ZahlTrivial(*this, v))
            return false;
    return true;
}

// Every row (zeile) or every column of the cells with a weight is trivial.
bool TAbkuerzungen::GewichteTrivial(const TGewichtstabelle& g, bool zeile) const {
    std::int32_t vorher = 0;
    for (int i = 0; i < 21 * 21; ++i) {
        if (g.Bis(i) > vorher && !Regeln::ZahlTrivial(*this, zeile ? i / 21 : i % 21))
            return false;
        vorher = g.Bis(i);
    }
    return true;
}

// No factor of a multiplication, the first or the second, has a larger magnitude.
std::int64_t TAbkuerzungen::GroessterFaktor(bool zweiter) const {
    switch (MalArt) {
    case TMalArt::Einmaleins:
        return 20;
    case TMalArt::Schriftlich: {
        std::int64_t kleinste, kleinstePositiv, groesste;
        SchriftlichSpanne(zweiter ? 5 : 1, kleinste, kleinstePositiv, groesste);
        return groesste;
    }
    case TMalArt::Intervalle:
        return zweiter ? std::max(std::llabs(Faktor2Von), std::llabs(Faktor2Bis))
                       : std::max(std::llabs(Faktor1Von), std::llabs(Faktor1Bis));
    default:
        return 999;
    }
}

// No problem of the strategy has a second operand of a larger magnitude.
std::int64_t TAbkuerzungen::GroessterZweiter(int strategie) const {
    switch (strategie) {
    case 0:
    case 1:
        // Candidates stay within the range and below 1001, or below 1000 for combinations and
        // for subtraction with negative numbers; without crossing rules a second operand
        // reaches up to the range and one more.
        if (NurStellenwerte)
            return 9999999;
        if (NurKombination)
            return 999;
        if (Regeln::OhneUebergangsregel(*this))
            return std::int64_t{std::max(Zahlenraum, 1)} + 1;
        return strategie == 1 && NegativPlusMinus != TDreiwahl::nein
                   ? 999
                   : std::min<std::int64_t>(std::max(Zahlenraum, 2), 1000);
    case 2:
        return GroessterFaktor(true);
    default: {
        if (GeteiltArt == TGeteiltArt::Einmaleins)
            return 20;
        std::int64_t kleinste, kleinstePositiv, groesste;
        SchriftlichSpanne(13, kleinste, kleinstePositiv, groesste);
        return groesste;
    }
    }
}

// No problem of the strategy has a first operand of a larger magnitude.
std::int64_t TAbkuerzungen::GroessterErster(int strategie) const {
    switch (strategie) {
    case 0:
    case 1: {
        if (NurStellenwerte)
            return 9999999;
        if (NurKombination)
            return 999;
        // The largest first operand drawn that the crossing rules accept; they look at its last
        // two digits only. Without zero a range below 2 still gives 1 + 1 and 2 - 1.
        const bool minus = strategie == 1;
        const std::int64_t bis = std::max<std::int64_t>(
            minus ? std::int64_t{Zahlenraum} : Regeln::PlusAlleErsterBis(*this), 2);
        for (std::int64_t a = bis; a >= 0 && a > bis - 100; --a)
            if (minus ? Regeln::MinusAlleErsterPasst(*this, a)
                      : Regeln::PlusAlleErsterPasst(*this, a))
                return a;
        return bis;
    }
    case 2:
        return GroessterFaktor(false);
    default:
        // A times-table dividend is at most 20 * 20 and a remainder below 20.
        return GeteiltArt == TGeteiltArt::Einmaleins ? 420 : 9999999;
    }
}

// Called once the strategy's feasibility has been found, which prepares what is looked at here.
bool TAbkuerzungen::NurTrivialBestimmen(int strategie) {
    if (!MinimalwertAktiv && !Keine10HochN)
        return false;
    if (LaufTrivial(0, GroessterErster(strategie), 1) ||
        LaufTrivial(0, GroessterZweiter(strategie), 1))
        return true;
    // Without negative numbers a sum or difference stays within the range.
    const std::int64_t raum = std::max<std::int64_t>(Zahlenraum, 2);
    if (strategie < 2 && NegativPlusMinus == TDreiwahl::nein && LaufTrivial(0, raum, 1))
        return true;
    // Two operands whose sum lies within the range have one of at most half of it; so do the
    // subtrahend and the difference of a minuend within the range.
    const bool teileImRaum =
        strategie == 0 || (NegativPlusMinus == TDreiwahl::nein && !NurStellenwerte);
    if (strategie < 2 && teileImRaum && LaufTrivial(0, raum / 2, 1))
        return true;
    switch (strategie) {
    case 0:
    case 1: {
        const bool minus = strategie == 1;
        if (NurStellenwerte)
            return stellenwertwahl_[minus].NurTrivial();
        return NurKombination ? KombiNurTrivial(minus) : AlleNurTrivial(minus);
    }
    case 2:
        // A product fits 32 bits, so one factor is at most 46341.
        if (LaufTrivial(0, 46341, 1))
            return true;
        switch (MalArt) {
        case TMalArt::Einmaleins:
            return GewichteTrivial(*malGewichte_, true) || GewichteTrivial(*malGewichte_, false);
        case TMalArt::Schriftlich:
            // Every product that fits lies in a box.
            for (const TKastenverteilung::Kasten& k : malSchriftlich_.Kaesten())
                if (!LaufTrivial(k.e0, k.e1, malSchriftlich_.Erster(k.i).p) &&
                    !LaufTrivial(k.z0, k.z1, malSchriftlich_.Zweiter(k.j).p))
                    return false;
            return true;
        case TMalArt::Intervalle: {
            // The magnitudes of a factor lie between these ends.
            auto betraege = [&](std::int64_t von, std::int64_t bis) {
                const std::int64_t lo = std::min(von, bis), hi = std::max(von, bis);
                const std::int64_t klein =
                    lo <= 0 && hi >= 0 ? 0 : std::min(std::llabs(lo), std::llabs(hi));
                return LaufTrivial(klein, std::max(std::llabs(lo), std::llabs(hi)), 1);
            };
            return betraege(Faktor1Von, Faktor1Bis) || betraege(Faktor2Von, Faktor2Bis);
        }
        default:
            for (int n = 1; n <= std::min(BesondereProdukteAnzahl, 8); ++n)
                if (!ArtTrivial(BesondereProdukte[n][0]) && !ArtTrivial(BesondereProdukte[n][1]))
                    return false;
            return true;
        }
    default:
        if (GeteiltArt == TGeteiltArt::Einmaleins)
            return GewichteTrivial(*geteiltGewichte_, true);
        {
            // Both ways of a written division draw the divisor as SchriftlichZahl does.
            TKastenverteilung::Zahlenlauf laeufe[49];
            double bis[49];
            const int n = TKastenverteilung::Laeufe(*this, 13, KleinsterOperand, laeufe, bis);
            bool teilerTrivial = true;
            std::int64_t kleinsterTeiler = 9999999;
            for (int i = 0; i < n; ++i) {
                teilerTrivial =
                    teilerTrivial && LaufTrivial(laeufe[i].lo, laeufe[i].hi, laeufe[i].p);
                kleinsterTeiler = std::min(kleinsterTeiler,
                                           std::max<std::int64_t>(laeufe[i].lo, 1) * laeufe[i].p);
            }
            // No dividend, with or without remainder, goes beyond the larger of these.
            std::int64_t kleinste, positiv, groessterDividend;
            SchriftlichSpanne(9, kleinste, positiv, groessterDividend);
            groessterDividend = std::max<std::int64_t>(
                groessterDividend,
                GroessteZahlMitStellen[zehner::Stellenindex(Stellenintervall[10])]);
            // Divisor times quotient is at most the dividend, so one of them is at most its
            // square root.
            const auto wurzel = static_cast<std::int64_t>(std::sqrt(double(groessterDividend)));
            if (teilerTrivial || LaufTrivial(0, groessterDividend / kleinsterTeiler, 1) ||
                LaufTrivial(0, wurzel, 1))
                return true;
            // With remainders always, every dividend is drawn as SchriftlichZahl draws it.
            const int nDividend =
                RestModus == TDreiwahl::immer
                    ? TKastenverteilung::Laeufe(*this, 9, KleinsterOperand, laeufe, bis)
                    : 0;
            for (int i = 0; i < nDividend; ++i)
                if (!LaufTrivial(laeufe[i].lo, laeufe[i].hi, laeufe[i].p))
                    return false;
            return nDividend > 0;
        }
    }
}

// Every pair of a listed first operand and its candidates is trivial; given up after 20000.
bool TAbkuerzungen::PaareNurTrivial(bool minus, const std::vector<std::int32_t>& erste,
                                    Operandenart art, std::int64_t& geprueft) {
    auto paareTrivial = [&](std::int32_t a) {
        const std::int64_t grenze =
            std::min<std::int64_t>(NurKombination ? (minus ? Regeln::MinusKombiGrenze(*this, a, art)
                                                           : Regeln::PlusKombiGrenze(*this, a, art))
                                                  : (minus ? Regeln::MinusAlleGrenze(*this, a)
                                                           : Regeln::PlusAlleGrenze(*this, a)),
                                   1000);
        const Regeln::TKandidatenregel regel(*this, minus, a, art);
        for (std::int32_t b = 0; b <= grenze; ++b) {
            if (!regel.passt(b))
                continue;
            // The sign of b decides between sum and difference, so both are looked at.
            const std::int64_t zweiter = minus ? -std::int64_t{b} : b;
            if (!Regeln::PaarTrivial(*this, a, zweiter) || ++geprueft > 20000)
                return false;
        }
        return true;
    };
    return std::all_of(erste.begin(), erste.end(), paareTrivial);
}

// Every problem of the combinations is trivial; looked at only where they are few.
bool TAbkuerzungen::KombiNurTrivial(bool minus) {
    const TKombi* liste = minus ? MinusKombinationen : PlusKombinationen;
    const std::int32_t anzahl = minus ? MinusKombinationenAnzahl : PlusKombinationenAnzahl;
    std::int64_t geprueft = 0;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        const TKombi k = liste[i];
        // A kind whose every number is trivial makes the combination's problems trivial; the
        // second operand is any candidate of its kind up to 1000.
        bool zweiteTrivial = true;
        for (std::int32_t j = 0; j <= 1000 && zweiteTrivial; ++j)
            zweiteTrivial = Regeln::ArtDerZahl(j) != k.zweite || (j == 0 && !NullKommtVor) ||
                            Regeln::ZahlTrivial(*this, j);
        if (zweiteTrivial || ArtTrivial(k.erste))
            continue;
        if (!PaareNurTrivial(minus, kombiwahl_[minus].Gute(k.erste, k.zweite), k.zweite, geprueft))
            return false;
    }
    return true;
}

bool TAbkuerzungen::AlleNurTrivial(bool minus) {
    const TAllewahl& w = allewahl_[minus];
    std::int64_t geprueft = 0;
    return w.AlleGelistet() && PaareNurTrivial(minus, w.Gute(), 0, geprueft);
}
