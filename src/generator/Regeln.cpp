// SPDX-License-Identifier: GPL-3.0-or-later
#include "Regeln.h"

#include "UGSAufgabe.h"
#include "Zehnerpotenzen.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Regeln {

TKandidatenregel::TKandidatenregel(const TGeneratoreinstellungen& e, bool minus, std::int32_t a,
                                   Operandenart art_)
    : art(art_), null(e.NullKommtVor) {
    for (int v = 0; v < 10; ++v)
        zehner[v] = Uebergang(e.ZUModus, e.ErgZehner, minus, a % 10, v, 10);
    for (int v = 0; v < 100; ++v)
        hunderter[v] = Uebergang(e.HUModus, e.ErgHunderter, minus, a % 100, v, 100);
}

void Quotientenbereich(const TGeneratoreinstellungen& e, std::int64_t b, std::int64_t p,
                       std::int64_t& qLo, std::int64_t& qHi) {
    qLo = KleinsteZahlMitStellen[zehner::Stellenindex(e.Stellenintervall[9])] / (p * b);
    qHi = GroessteZahlMitStellen[zehner::Stellenindex(e.Stellenintervall[10])] / (p * b);
    if (!e.NullMalGeteilt && qLo == 0)
        qLo = 1;
}

void GeteiltZellenLoeschen(bool tabelle[21][21], std::int32_t minErgebnis) {
    for (int q = 0; q <= 20; ++q)
        tabelle[0][q] = false;
    const int ohneQuotient = std::clamp(minErgebnis, 0, 21);
    for (int d = 0; d <= 20; ++d)
        for (int q = 0; q < ohneQuotient; ++q)
            tabelle[d][q] = false;
}

// The powers 10^n that the round-number rule tries end at the rounded log10 of the largest
// number; a number's own trailing zeros never go beyond it, so each number is tried alone.
bool IstTrivial(const TGeneratoreinstellungen& e, const TGSAufgabe& p) {
    return ZahlTrivial(e, p.Operand1) || ZahlTrivial(e, p.Operand2) || ZahlTrivial(e, p.Ergebnis);
}

bool PaarTrivial(const TGeneratoreinstellungen& e, std::int64_t a, std::int64_t b) {
    auto trivial = [&](std::int64_t ergebnis) {
        TGSAufgabe p;
        p.Operand1 = static_cast<std::int32_t>(a);
        p.Operand2 = static_cast<std::int32_t>(b);
        p.Ergebnis = static_cast<std::int32_t>(ergebnis);
        return IstTrivial(e, p);
    };
    return trivial(a + b) && (e.NegativPlusMinus == TDreiwahl::nein || trivial(a - b));
}

} // namespace Regeln
