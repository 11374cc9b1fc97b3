// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schriftlichwahl.h"

#include "Regeln.h"
#include "Zehnerpotenzen.h"

#include <algorithm>

namespace {
// Largest magnitude of a product that a 32-bit result can hold (as a negative number).
constexpr std::int64_t GroessterProduktbetrag = std::int64_t{1} << 31;
} // namespace

// A product fits when its magnitude does. For each pair of runs the fitting significands lie
// under a hyperbola; boxes over stretches of the first significand that double cover it with at
// most about three tries in four wasted.
void TMalSchriftlichWahl::Vorbereiten(const TGeneratoreinstellungen& e, std::int32_t kleinster) {
    Beginnen(e, kleinster, 1, 5);
    for (int i = 0; i < nErste; ++i) {
        for (int j = 0; j < nZweite; ++j) {
            const Zahlenlauf& a = erste[i];
            const Zahlenlauf& b = zweite[j];
            const std::int64_t grenze = GroessterProduktbetrag / (a.p * b.p);
            if (a.lo * b.lo > grenze)
                continue;
            if (a.hi * b.hi <= grenze) {
                KastenAnfuegen(i, j, a.lo, a.hi, b.lo, b.hi);
                continue;
            }
            std::int64_t e = a.lo;
            if (e == 0) {
                KastenAnfuegen(i, j, 0, 0, b.lo, b.hi);
                e = 1;
            }
            while (e <= a.hi) {
                const std::int64_t zHi = std::min(b.hi, grenze / e);
                if (zHi < b.lo)
                    break;
                std::int64_t eHi = std::min(a.hi, 2 * e - 1);
                if (b.lo > 0)
                    eHi = std::min(eHi, grenze / b.lo);
                KastenAnfuegen(i, j, e, eHi, b.lo, zHi);
                e = eHi + 1;
            }
        }
    }
    Abschliessen();
}

// A division try is accepted only with a positive divisor and a quotient of at least the lowest
// result; the dividend's significand then lies above a line, inside one box per pair of runs.
void TMitRestWahl::Vorbereiten(const TGeneratoreinstellungen& e, std::int32_t kleinster) {
    Beginnen(e, kleinster, 9, 13);
    const std::int64_t m = e.MinErgebnisDivision;
    for (int i = 0; i < nErste; ++i) {
        for (int j = 0; j < nZweite; ++j) {
            const Zahlenlauf& a = erste[i];
            const Zahlenlauf& b = zweite[j];
            std::int64_t e0 = a.lo, e1 = a.hi, z0 = std::max<std::int64_t>(b.lo, 1), z1 = b.hi;
            if (m > 0) {
                z1 = std::min(z1, e1 * a.p / (m * b.p));
                if (z1 >= z0)
                    e0 = std::max(e0, (m * z0 * b.p + a.p - 1) / a.p);
            }
            if (z0 <= z1 && e0 <= e1)
                KastenAnfuegen(i, j, e0, e1, z0, z1);
        }
    }
    Abschliessen();
}

void TOhneRestWahl::Vorbereiten(const TGeneratoreinstellungen& e) {
    aktiv = false;
    if (e.GeteiltArt != TGeteiltArt::Schriftlich || e.RestModus != TDreiwahl::nein ||
        e.MinErgebnisDivision < 1)
        return;
    // The divisor of these turns is never 0.
    Beginnen(e, 1, 13, 0);
    // The quotient is at most the largest dividend over the divisor.
    const std::int64_t hoechster =
        GroessteZahlMitStellen[zehner::Stellenindex(e.Stellenintervall[10])] /
        e.MinErgebnisDivision;
    for (int i = 0; i < nErste; ++i) {
        const Zahlenlauf& b = erste[i];
        const std::int64_t hi = std::min(b.hi, hoechster / b.p);
        if (hi >= b.lo)
            KastenAnfuegen(i, 0, b.lo, hi, 0, 0);
    }
    Abschliessen();
}
