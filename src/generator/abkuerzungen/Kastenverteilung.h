// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Generatoreinstellungen.h"

#include <cstdint>
#include <vector>

// The tries of a written pair (multiplication: multiplicand and multiplier; division: dividend
// and divisor, or a divisor alone) as SchriftlichZahl draws them, and boxes of them that cover
// every try that can be accepted. A number is drawn as a run (a count of digits and of trailing
// zeros, each equally likely among its choices), then a significand s of the run, all equally
// likely; the number is s * p. Where few tries land in the boxes, the tries between two landings
// are skipped in one step (their count is geometric), and a landing try is drawn uniformly
// from the boxes by their chances: the tries that are looked at come out as often as they
// would one by one. The shared part of the written-form samplers.
class TKastenverteilung {
public:
    struct Zahlenlauf {
        std::int64_t lo = 0, hi = 0, p = 1;
        double chance = 0;
    };
    // A box of significands [e0, e1] x [z0, z1] of the runs i (first number) and j (second).
    struct Kasten {
        std::int32_t i = 0, j = 0;
        std::int64_t e0 = 0, e1 = 0, z0 = 0, z1 = 0;
        double bis = 0; // running sum of the boxes' chances up to this one
    };
    // How n tries ended that were offered, as far as they landed in the boxes, to a test.
    enum class Laufende { angenommen, letzterImKasten, letzterDaneben };

    // The runs of SchriftlichZahl(k) with one-digit significands from kleinster, with their
    // chances and running chances; equal runs are merged. Returns how many.
    static int Laeufe(const TGeneratoreinstellungen& e, std::int32_t k, std::int32_t kleinster,
                      Zahlenlauf laeufe[49], double bis[49]);

    // The boxes are used instead of trying every pair.
    bool Aktiv() const { return aktiv; }
    void Vergessen() { aktiv = false; }
    const std::vector<Kasten>& Kaesten() const { return kaesten; }
    const Zahlenlauf& Erster(int i) const { return erste[i]; }
    const Zahlenlauf& Zweiter(int j) const { return zweite[j]; }

    // A try that lands in a box, and one that lands in none.
    void TreffendesPaarZiehen(std::int64_t& a, std::int64_t& b) const;
    void DanebenliegendesPaarZiehen(std::int64_t& a, std::int64_t& b) const;
    // Offers the tries of n that land in the boxes to annehmen until it accepts one.
    template <class Annehmen> Laufende Trefferlauf(std::int64_t n, Annehmen annehmen) const;

protected:
    // Starts the runs of the groups kErste and kZweite (0: the second number is always 0).
    void Beginnen(const TGeneratoreinstellungen& e, std::int32_t kleinster, std::int32_t kErste,
                  std::int32_t kZweite);
    void KastenAnfuegen(int i, int j, std::int64_t e0, std::int64_t e1, std::int64_t z0,
                        std::int64_t z1);
    // Holds q to [0, 1] and decides whether the boxes are worth using.
    void Abschliessen();

    bool aktiv = false;
    Zahlenlauf erste[49], zweite[49];
    double ersteBis[49] = {}, zweiteBis[49] = {};
    int nErste = 0, nZweite = 0;
    std::vector<Kasten> kaesten;          // ordered by the pair of runs
    std::vector<std::int32_t> paarBeginn; // first box of the pair i * nZweite + j
    double q = 0;                         // chance that a try lands in a box
    double logDaneben = 0;                // log(1 - q)

private:
    static void LaufZiehen(const Zahlenlauf laeufe[], const double bis[], int n, int& lauf,
                           std::int64_t& s);
    // The count of tries before the next one that lands in a box.
    std::int64_t Fehlversuche() const;
};

// Tries that land in the boxes come at gaps of Fehlversuche; each is offered to annehmen until it
// accepts one or the n tries are used up.
template <class Annehmen>
TKastenverteilung::Laufende TKastenverteilung::Trefferlauf(std::int64_t n,
                                                           Annehmen annehmen) const {
    std::int64_t versuch = 0;
    for (;;) {
        const std::int64_t luecke = Fehlversuche();
        if (luecke >= n - versuch)
            return Laufende::letzterDaneben;
        versuch += luecke + 1;
        if (annehmen())
            return Laufende::angenommen;
        if (versuch == n)
            return Laufende::letzterImKasten;
    }
}
