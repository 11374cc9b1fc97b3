// SPDX-License-Identifier: GPL-3.0-or-later
#include "Allewahl.h"

#include "Chance.h"
#include "Regeln.h"
#include "Zufall.h"

#include <algorithm>
#include <cmath>

bool TAllewahl::Gut(std::int64_t a, TKandidaten& kandidaten) const {
    const TGeneratoreinstellungen& e = *e_;
    if (!(minus ? Regeln::MinusAlleErsterPasst(e, a) : Regeln::PlusAlleErsterPasst(e, a)))
        return false;
    const std::int64_t grenze = std::min<std::int64_t>(
        minus ? Regeln::MinusAlleGrenze(e, a) : Regeln::PlusAlleGrenze(e, a), 1000);
    const std::int32_t kleinster =
        kandidaten.Kleinster(e, minus, static_cast<std::int32_t>(a % 1000), 0);
    return grenze >= 0 && kleinster >= 0 && kleinster <= grenze;
}

void TAllewahl::Vorbereiten(const TGeneratoreinstellungen& e, bool fuerMinus,
                            TKandidaten& kandidaten) {
    e_ = &e;
    minus = fuerMinus;
    genau = false;
    p = 0;
    gute.clear();
    alleGelistet = false;
    if (Regeln::OhneUebergangsregel(e))
        return;
    // The first operand is drawn alike from von to bis, up to 100 times until acceptable.
    const std::int64_t k = Regeln::KleinsterOperandPlusMinus(e);
    const std::int64_t von = minus ? 2 * k : k;
    const std::int64_t bis =
        std::max(von, minus ? std::int64_t{e.Zahlenraum} : Regeln::PlusAlleErsterBis(e));
    const std::int64_t ab = std::max(von, Periode);
    // How many numbers from ab to bis end in r.
    auto inKlasse = [&](std::int64_t r) {
        const std::int64_t erste = ab + ((r - ab % 100) % 100 + 100) % 100;
        return erste > bis ? 0 : (bis - erste) / 100 + 1;
    };
    auto annehmbarIst = [&](std::int64_t a) {
        return minus ? Regeln::MinusAlleErsterPasst(e, a) : Regeln::PlusAlleErsterPasst(e, a);
    };
    std::int64_t annehmbar = 0;
    for (std::int64_t a = von; a <= std::min(bis, Periode - 1); ++a) {
        annehmbar += annehmbarIst(a);
        if (Gut(a, kandidaten))
            gute.push_back(static_cast<std::int32_t>(a));
    }
    auto guteAnzahl = static_cast<std::int64_t>(gute.size());
    for (std::int64_t r = 0; r < 100 && ab <= bis; ++r) {
        const std::int64_t n = inKlasse(r);
        annehmbar += annehmbarIst(Periode + r) * n;
        guteAnzahl += Gut(Periode + r, kandidaten) ? n : 0;
    }
    if (annehmbar == 0)
        return;
    alleGelistet = guteAnzahl == static_cast<std::int64_t>(gute.size());
    const double gezogen = static_cast<double>(bis - von + 1);
    p = Chance(-std::expm1(100 * std::log1p(-static_cast<double>(annehmbar) / gezogen)) *
               static_cast<double>(guteAnzahl) / static_cast<double>(annehmbar));
    // Sampled only where every good first operand is listed; beyond the list most endings have
    // a candidate, so calls there seldom fail.
    genau = p > 0 && p < 0.5 && alleGelistet;
}

// Any acceptable first operand with a candidate alike, then the candidate.
void TAllewahl::ErfolgZiehen(TKandidaten& kandidaten, std::int32_t& a, std::int32_t& b) const {
    const TGeneratoreinstellungen& e = *e_;
    a = gute[static_cast<std::size_t>(Zufall(static_cast<int>(gute.size())))];
    b = 0;
    kandidaten.Ziehen(
        e, minus, a,
        static_cast<std::int32_t>(std::min<std::int64_t>(
            minus ? Regeln::MinusAlleGrenze(e, a) : Regeln::PlusAlleGrenze(e, a), 1000)),
        0, b);
}
