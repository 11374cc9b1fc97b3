// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kombiwahl.h"

#include "Chance.h"
#include "Zufall.h"

#include <algorithm>
#include <cmath>

void TKombiwahl::Vorbereiten(const TGeneratoreinstellungen& e, bool fuerMinus, const TKombi* l,
                             std::int32_t n, TKandidaten& kandidaten) {
    e_ = &e;
    minus = fuerMinus;
    liste = l;
    anzahl = n;
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 8; ++k) {
            gute[i][k].clear();
            erster[i][k] = false;
        }
    bool gezaehlt[8][8] = {};
    double summe = 0;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        const TKombi k = liste[i];
        if (!gezaehlt[k.erste][k.zweite])
            Zaehlen(k.erste, k.zweite, kandidaten);
        gezaehlt[k.erste][k.zweite] = true;
        bis[i] = summe += erfolg[k.erste][k.zweite];
    }
    p = anzahl > 0 ? Chance(summe / anzahl) : 0;
    genau = p > 0 && p < 0.5;
}

// Which first operands of kind ka a combination accepts, and which of them have a candidate
// below their limit; from these the chance that a call with the kinds succeeds.
void TKombiwahl::Zaehlen(Operandenart ka, Operandenart kb, TKandidaten& kandidaten) {
    const TGeneratoreinstellungen& e = *e_;
    std::vector<std::int32_t>& g = gute[ka][kb];
    std::int32_t art = 0, annehmbar = 0;
    for (std::int16_t a = 0; a < 1000; ++a) {
        if (!Regeln::KannZahlDerArt(a, ka, Regeln::KleinsterOperandPlusMinus(e)))
            continue;
        ++art;
        if (!(minus ? Regeln::MinusKombiErsterPasst(e, a, kb)
                    : Regeln::PlusKombiErsterPasst(e, a, kb)))
            continue;
        ++annehmbar;
        const std::int64_t grenze = std::min<std::int64_t>(
            minus ? Regeln::MinusKombiGrenze(e, a, kb) : Regeln::PlusKombiGrenze(e, a, kb), 1000);
        const std::int32_t kleinster = kandidaten.Kleinster(e, minus, a, kb);
        if (grenze >= 0 && kleinster >= 0 && kleinster <= grenze)
            g.push_back(a);
    }
    erster[ka][kb] = annehmbar > 0;
    // Addition draws its first operand up to 30 times, subtraction up to 100 times.
    const double zuege = minus ? 100 : 30;
    erfolg[ka][kb] = annehmbar == 0
                         ? 0
                         : Chance(-std::expm1(zuege * std::log1p(-double(annehmbar) / art)) *
                                  static_cast<double>(g.size()) / annehmbar);
}

// The kinds by their chance of success, then an accepted first operand that has a candidate, then
// the candidate.
void TKombiwahl::ErfolgZiehen(TKandidaten& kandidaten, std::int32_t& a, std::int32_t& b) const {
    const TGeneratoreinstellungen& e = *e_;
    const double ziel = ZufallAnteil() * bis[anzahl];
    std::int32_t i = 1;
    while (i < anzahl && bis[i] <= ziel)
        ++i;
    const TKombi k = liste[i];
    const auto& g = gute[k.erste][k.zweite];
    a = g[static_cast<std::size_t>(Zufall(static_cast<int>(g.size())))];
    const std::int64_t grenze =
        minus ? Regeln::MinusKombiGrenze(e, a, k.zweite) : Regeln::PlusKombiGrenze(e, a, k.zweite);
    b = 0;
    kandidaten.Ziehen(e, minus, a, static_cast<std::int32_t>(std::min<std::int64_t>(grenze, 1000)),
                      k.zweite, b);
}
