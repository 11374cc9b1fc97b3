// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kastenverteilung.h"

#include "Chance.h"
#include "Regeln.h"
#include "Zehnerpotenzen.h"
#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Where boxes hold at least half of all tries, trying every pair is as quick.
constexpr double HoechstensImKasten = 0.5;
} // namespace

// The count of digits is drawn first, then the count of trailing zeros, each equally likely among
// its choices.
int TKastenverteilung::Laeufe(const TGeneratoreinstellungen& e, std::int32_t k,
                              std::int32_t kleinster, Zahlenlauf laeufe[49], double bis[49]) {
    const std::int32_t d1 = e.Stellenintervall[k], d2 = e.Stellenintervall[k + 1];
    const std::int32_t stellenWahl = std::max(d2 - d1 + 1, 1);
    int n = 0;
    for (std::int32_t r = 0; r < stellenWahl; ++r) {
        const std::int32_t d = zehner::Stellenindex(d1 + r);
        std::int32_t zLo, zHi;
        Regeln::SchriftlichNullen(e, k, d, zLo, zHi);
        const std::int32_t nullenWahl = zHi - zLo + 1;
        for (std::int32_t u = 0; u < nullenWahl; ++u) {
            const std::int32_t z = std::max(zLo + u, 0);
            const Zahlenlauf lauf{Regeln::KleinsteSignifikante(d - z, kleinster),
                                  GroessteZahlMitStellen[d - z], zehner::Hoch(z),
                                  1.0 / stellenWahl / nullenWahl};
            auto* gleich = std::find_if(laeufe, laeufe + n, [&](const Zahlenlauf& l) {
                return l.lo == lauf.lo && l.hi == lauf.hi && l.p == lauf.p;
            });
            if (gleich == laeufe + n)
                laeufe[n++] = lauf;
            else
                gleich->chance += lauf.chance;
        }
    }
    double summe = 0;
    for (int i = 0; i < n; ++i)
        bis[i] = summe += laeufe[i].chance;
    return n;
}

// Without a second group (kZweite 0) the second number is always 0.
void TKastenverteilung::Beginnen(const TGeneratoreinstellungen& e, std::int32_t kleinster,
                                 std::int32_t kErste, std::int32_t kZweite) {
    aktiv = false;
    nErste = Laeufe(e, kErste, kleinster, erste, ersteBis);
    if (kZweite > 0) {
        nZweite = Laeufe(e, kZweite, kleinster, zweite, zweiteBis);
    } else {
        nZweite = 1;
        zweite[0] = {0, 0, 1, 1.0};
        zweiteBis[0] = 1;
    }
    kaesten.clear();
    paarBeginn.assign(static_cast<std::size_t>(nErste * nZweite + 1), 0);
    q = 0;
}

void TKastenverteilung::KastenAnfuegen(int i, int j, std::int64_t e0, std::int64_t e1,
                                       std::int64_t z0, std::int64_t z1) {
    const Zahlenlauf& a = erste[i];
    const Zahlenlauf& b = zweite[j];
    const double chance = a.chance * static_cast<double>(e1 - e0 + 1) /
                          static_cast<double>(a.hi - a.lo + 1) * b.chance *
                          static_cast<double>(z1 - z0 + 1) / static_cast<double>(b.hi - b.lo + 1);
    q += chance;
    kaesten.push_back({i, j, e0, e1, z0, z1, q});
    paarBeginn[static_cast<std::size_t>(i * nZweite + j + 1)] =
        static_cast<std::int32_t>(kaesten.size());
}

// Pairs without boxes start where the previous pair ended.
void TKastenverteilung::Abschliessen() {
    for (std::size_t k = 1; k < paarBeginn.size(); ++k)
        paarBeginn[k] = std::max(paarBeginn[k], paarBeginn[k - 1]);
    q = Chance(q);
    logDaneben = std::log1p(-q);
    aktiv = q < HoechstensImKasten;
}

void TKastenverteilung::LaufZiehen(const Zahlenlauf laeufe[], const double bis[], int n, int& lauf,
                                   std::int64_t& s) {
    const double u = ZufallAnteil() * bis[n - 1];
    lauf = std::min(static_cast<int>(std::upper_bound(bis, bis + n, u) - bis), n - 1);
    s = laeufe[lauf].lo + ZufallGross(laeufe[lauf].hi - laeufe[lauf].lo + 1);
}

void TKastenverteilung::TreffendesPaarZiehen(std::int64_t& a, std::int64_t& b) const {
    const double u = ZufallAnteil() * q;
    const auto k = std::min<std::size_t>(
        static_cast<std::size_t>(
            std::upper_bound(kaesten.begin(), kaesten.end(), u,
                             [](double x, const Kasten& kasten) { return x < kasten.bis; }) -
            kaesten.begin()),
        kaesten.size() - 1);
    const Kasten& kasten = kaesten[k];
    a = (kasten.e0 + ZufallGross(kasten.e1 - kasten.e0 + 1)) * erste[kasten.i].p;
    b = (kasten.z0 + ZufallGross(kasten.z1 - kasten.z0 + 1)) * zweite[kasten.j].p;
}

// A try outside every box: tries drawn as SchriftlichZahl draws them until one misses the boxes.
void TKastenverteilung::DanebenliegendesPaarZiehen(std::int64_t& a, std::int64_t& b) const {
    for (;;) {
        int i, j;
        std::int64_t e, z;
        LaufZiehen(erste, ersteBis, nErste, i, e);
        LaufZiehen(zweite, zweiteBis, nZweite, j, z);
        const auto paar = static_cast<std::size_t>(i * nZweite + j);
        const bool imKasten = std::any_of(
            kaesten.begin() + paarBeginn[paar], kaesten.begin() + paarBeginn[paar + 1],
            [&](const Kasten& k) { return k.e0 <= e && e <= k.e1 && k.z0 <= z && z <= k.z1; });
        if (!imKasten) {
            a = e * erste[i].p;
            b = z * zweite[j].p;
            return;
        }
    }
}

// The count of tries before the next one that lands in a box, each landing with chance q.
std::int64_t TKastenverteilung::Fehlversuche() const {
    constexpr std::int64_t nie = std::numeric_limits<std::int64_t>::max();
    if (q >= 1)
        return 0;
    if (!(q > 0))
        return nie;
    const double luecke = std::floor(std::log(1.0 - ZufallAnteil()) / logDaneben);
    return luecke >= 1e18 ? nie : static_cast<std::int64_t>(luecke);
}
