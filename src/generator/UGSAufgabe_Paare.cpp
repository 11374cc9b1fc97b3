// Written pairs sampled by boxes: where few tries of a written multiplication or division with a
// remainder are accepted, the tries that cannot be accepted are skipped in one step instead of
// being drawn one by one. The tries that remain are drawn exactly as SchriftlichZahl draws them,
// so problem sets keep their distribution (up to the rounding of doubles).
#include "Chance.h"
#include "Regeln.h"
#include "UGSAufgabe.h"

#include "Zehnerpotenzen.h"
#include "Zufall.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Where boxes hold at least half of all tries, trying every pair is as quick.
constexpr double HoechstensImKasten = 0.5;

// Largest magnitude of a product that a 32-bit result can hold (as a negative number).
constexpr std::int64_t GroessterProduktbetrag = std::int64_t{1} << 31;

} // namespace

// The runs of SchriftlichZahl(k) with their chances: the count of digits is drawn first, then the
// count of trailing zeros, each equally likely among its choices; equal runs are merged.
int TGSAufgabengenerator::SchriftlichVerteilung(std::int32_t k, Zahlenlauf laeufe[49],
                                                double bis[49]) const {
    const std::int32_t d1 = Stellenintervall[k], d2 = Stellenintervall[k + 1];
    const std::int32_t stellenWahl = std::max(d2 - d1 + 1, 1);
    int n = 0;
    for (std::int32_t r = 0; r < stellenWahl; ++r) {
        const std::int32_t d = zehner::Stellenindex(d1 + r);
        std::int32_t zLo, zHi;
        Regeln::SchriftlichNullen(*this, k, d, zLo, zHi);
        const std::int32_t nullenWahl = zHi - zLo + 1;
        for (std::int32_t u = 0; u < nullenWahl; ++u) {
            const std::int32_t z = std::max(zLo + u, 0);
            const Zahlenlauf lauf{Regeln::KleinsteSignifikante(d - z, KleinsterOperand),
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
void TGSAufgabengenerator::PaareBeginnen(Paarverteilung& v, std::int32_t kErste,
                                         std::int32_t kZweite) const {
    v.aktiv = false;
    v.nErste = SchriftlichVerteilung(kErste, v.erste, v.ersteBis);
    if (kZweite > 0) {
        v.nZweite = SchriftlichVerteilung(kZweite, v.zweite, v.zweiteBis);
    } else {
        v.nZweite = 1;
        v.zweite[0] = {0, 0, 1, 1.0};
        v.zweiteBis[0] = 1;
    }
    v.kaesten.clear();
    v.paarBeginn.assign(static_cast<std::size_t>(v.nErste * v.nZweite + 1), 0);
    v.q = 0;
}

void TGSAufgabengenerator::KastenAnfuegen(Paarverteilung& v, int i, int j, std::int64_t e0,
                                          std::int64_t e1, std::int64_t z0, std::int64_t z1) {
    const Zahlenlauf& a = v.erste[i];
    const Zahlenlauf& b = v.zweite[j];
    const double chance = a.chance * static_cast<double>(e1 - e0 + 1) /
                          static_cast<double>(a.hi - a.lo + 1) * b.chance *
                          static_cast<double>(z1 - z0 + 1) / static_cast<double>(b.hi - b.lo + 1);
    v.q += chance;
    v.kaesten.push_back({i, j, e0, e1, z0, z1, v.q});
    v.paarBeginn[static_cast<std::size_t>(i * v.nZweite + j + 1)] =
        static_cast<std::int32_t>(v.kaesten.size());
}

// Pairs without boxes start where the previous pair ended.
void TGSAufgabengenerator::PaareAbschliessen(Paarverteilung& v) {
    for (std::size_t k = 1; k < v.paarBeginn.size(); ++k)
        v.paarBeginn[k] = std::max(v.paarBeginn[k], v.paarBeginn[k - 1]);
    v.q = Chance(v.q);
    v.logDaneben = std::log1p(-v.q);
    v.aktiv = v.q < HoechstensImKasten;
}

// A product fits when its magnitude does. For each pair of runs the fitting significands lie
// under a hyperbola; boxes over stretches of the first significand that double cover it with at
// most about three tries in four wasted.
void TGSAufgabengenerator::MalPaareVorbereiten() {
    Paarverteilung& v = malPaare_;
    PaareBeginnen(v, 1, 5);
    for (int i = 0; i < v.nErste; ++i) {
        for (int j = 0; j < v.nZweite; ++j) {
            const Zahlenlauf& a = v.erste[i];
            const Zahlenlauf& b = v.zweite[j];
            const std::int64_t grenze = GroessterProduktbetrag / (a.p * b.p);
            if (a.lo * b.lo > grenze)
                continue;
            if (a.hi * b.hi <= grenze) {
                KastenAnfuegen(v, i, j, a.lo, a.hi, b.lo, b.hi);
                continue;
            }
            std::int64_t e = a.lo;
            if (e == 0) {
                KastenAnfuegen(v, i, j, 0, 0, b.lo, b.hi);
                e = 1;
            }
            while (e <= a.hi) {
                const std::int64_t zHi = std::min(b.hi, grenze / e);
                if (zHi < b.lo)
                    break;
                std::int64_t eHi = std::min(a.hi, 2 * e - 1);
                if (b.lo > 0)
                    eHi = std::min(eHi, grenze / b.lo);
                KastenAnfuegen(v, i, j, e, eHi, b.lo, zHi);
                e = eHi + 1;
            }
        }
    }
    PaareAbschliessen(v);
}

// A division try is accepted only with a positive divisor and a quotient of at least the lowest
// result; the dividend's significand then lies above a line, inside one box per pair of runs.
void TGSAufgabengenerator::TeilenPaareVorbereiten() {
    Paarverteilung& v = teilenPaare_;
    PaareBeginnen(v, 9, 13);
    const std::int64_t m = MinErgebnisDivision;
    for (int i = 0; i < v.nErste; ++i) {
        for (int j = 0; j < v.nZweite; ++j) {
            const Zahlenlauf& a = v.erste[i];
            const Zahlenlauf& b = v.zweite[j];
            std::int64_t e0 = a.lo, e1 = a.hi, z0 = std::max<std::int64_t>(b.lo, 1), z1 = b.hi;
            if (m > 0) {
                z1 = std::min(z1, e1 * a.p / (m * b.p));
                if (z1 >= z0)
                    e0 = std::max(e0, (m * z0 * b.p + a.p - 1) / a.p);
            }
            if (z0 <= z1 && e0 <= e1)
                KastenAnfuegen(v, i, j, e0, e1, z0, z1);
        }
    }
    PaareAbschliessen(v);
}

void TGSAufgabengenerator::OhneRestPaareVorbereiten() {
    Paarverteilung& v = ohneRestPaare_;
    v.aktiv = false;
    if (GeteiltArt != TGeteiltArt::Schriftlich || RestModus != TDreiwahl::nein ||
        MinErgebnisDivision < 1)
        return;
    // The divisor of these turns is never 0.
    const std::int32_t gemerkt = KleinsterOperand;
    KleinsterOperand = 1;
    PaareBeginnen(v, 13, 0);
    KleinsterOperand = gemerkt;
    // The quotient is at most the largest dividend over the divisor.
    const std::int64_t hoechster =
        GroessteZahlMitStellen[zehner::Stellenindex(Stellenintervall[10])] / MinErgebnisDivision;
    for (int i = 0; i < v.nErste; ++i) {
        const Zahlenlauf& b = v.erste[i];
        const std::int64_t hi = std::min(b.hi, hoechster / b.p);
        if (hi >= b.lo)
            KastenAnfuegen(v, i, 0, b.lo, hi, 0, 0);
    }
    PaareAbschliessen(v);
}

bool TGSAufgabengenerator::OhneRestGenau(int strategie) const {
    return machbar_.gueltig && strategie == 3 && GeteiltArt == TGeteiltArt::Schriftlich &&
           RestModus == TDreiwahl::nein && ohneRestPaare_.aktiv && machbar_.schriftlichOhneRest;
}

void TGSAufgabengenerator::LaufZiehen(const Zahlenlauf laeufe[], const double bis[], int n,
                                      int& lauf, std::int64_t& s) {
    const double u = ZufallAnteil() * bis[n - 1];
    lauf = std::min(static_cast<int>(std::upper_bound(bis, bis + n, u) - bis), n - 1);
    s = laeufe[lauf].lo + ZufallGross(laeufe[lauf].hi - laeufe[lauf].lo + 1);
}

void TGSAufgabengenerator::TreffendesPaarZiehen(const Paarverteilung& v, std::int64_t& a,
                                                std::int64_t& b) {
    const double u = ZufallAnteil() * v.q;
    const auto k = std::min<std::size_t>(
        static_cast<std::size_t>(
            std::upper_bound(v.kaesten.begin(), v.kaesten.end(), u,
                             [](double x, const Kasten& kasten) { return x < kasten.bis; }) -
            v.kaesten.begin()),
        v.kaesten.size() - 1);
    const Kasten& kasten = v.kaesten[k];
    a = (kasten.e0 + ZufallGross(kasten.e1 - kasten.e0 + 1)) * v.erste[kasten.i].p;
    b = (kasten.z0 + ZufallGross(kasten.z1 - kasten.z0 + 1)) * v.zweite[kasten.j].p;
}

// A try outside every box: tries drawn as SchriftlichZahl draws them until one misses the boxes.
void TGSAufgabengenerator::DanebenliegendesPaarZiehen(const Paarverteilung& v, std::int64_t& a,
                                                      std::int64_t& b) {
    for (;;) {
        int i, j;
        std::int64_t e, z;
        LaufZiehen(v.erste, v.ersteBis, v.nErste, i, e);
        LaufZiehen(v.zweite, v.zweiteBis, v.nZweite, j, z);
        const auto paar = static_cast<std::size_t>(i * v.nZweite + j);
        const bool imKasten = std::any_of(
            v.kaesten.begin() + v.paarBeginn[paar], v.kaesten.begin() + v.paarBeginn[paar + 1],
            [&](const Kasten& k) { return k.e0 <= e && e <= k.e1 && k.z0 <= z && z <= k.z1; });
        if (!imKasten) {
            a = e * v.erste[i].p;
            b = z * v.zweite[j].p;
            return;
        }
    }
}

// The count of tries before the next one that lands in a box, each landing with chance q.
std::int64_t TGSAufgabengenerator::Fehlversuche(double q, double logDaneben) {
    constexpr std::int64_t nie = std::numeric_limits<std::int64_t>::max();
    if (q >= 1)
        return 0;
    if (!(q > 0))
        return nie;
    const double luecke = std::floor(std::log(1.0 - ZufallAnteil()) / logDaneben);
    return luecke >= 1e18 ? nie : static_cast<std::int64_t>(luecke);
}

bool TGSAufgabengenerator::MalSchriftlichGenau() const {
    return machbar_.gueltig && MalArt == TMalArt::Schriftlich && malPaare_.aktiv;
}

// The calls of a written multiplication: each is one try, accepted when its product fits.
void TGSAufgabengenerator::MalSchriftlichZiehen(TGSAufgabe& aufgabe, std::int64_t aufrufe) {
    std::int64_t a = 0, b = 0;
    auto aufruf = [&] {
        StrategieBeginnen(aufgabe, TRechenart::Mal, NullMalGeteilt);
        MalAbschliessen(aufgabe, static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
        return aufgabe.Meldung.empty();
    };
    const Laufende ende = Trefferlauf(aufrufe, malPaare_, [&] {
        TreffendesPaarZiehen(malPaare_, a, b);
        return aufruf();
    });
    if (ende == Laufende::letzterDaneben) {
        DanebenliegendesPaarZiehen(malPaare_, a, b);
        aufruf();
    }
}
