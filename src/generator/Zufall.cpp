// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zufall.h"

#include <chrono>
#include <cmath>

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

using zufallsquelle::Schritt;

void Saeen(std::uint64_t (&s)[4], std::uint64_t seed) {
    for (auto& wort : s)
        wort = splitmix64(seed);
}

// Lemire's multiply-and-shift on 32 bits: unbiased, and a division only in rare cases.
template <class F> inline std::uint32_t Lemire(std::uint32_t n, F naechste) {
    std::uint64_t m = (naechste() >> 32) * n;
    if (static_cast<std::uint32_t>(m) < n) {
        const std::uint32_t verworfen = (0u - n) % n;
        while (static_cast<std::uint32_t>(m) < verworfen)
            m = (naechste() >> 32) * n;
    }
    return static_cast<std::uint32_t>(m >> 32);
}

using zufallsquelle::quelle;

void saeen(std::uint64_t seed) {
    Saeen(quelle.s, seed);
}

void uhrSaeen() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The counter keeps two reseeds within one clock tick apart.
    saeen(ticks ^ (++quelle.uhrSaaten * 0xD1B54A32D192ED03ULL));
}

std::uint32_t Klein(std::uint32_t n) {
    return Lemire(n, zufallsquelle::Naechste);
}

} // namespace

zufallsquelle::TQuelle zufallsquelle::quelle;

std::uint64_t zufallsquelle::Nachziehen(std::uint32_t n, std::uint64_t m) {
    const std::uint32_t verworfen = (0u - n) % n;
    while (static_cast<std::uint32_t>(m) < verworfen)
        m = (Naechste() >> 32) * n;
    return m;
}

TZufallsfolge::TZufallsfolge(std::uint64_t seed) {
    Saeen(s_, seed);
}

std::uint64_t TZufallsfolge::Naechste() {
    return Schritt(s_);
}

int TZufallsfolge::Zahl(int n) {
    if (n <= 1)
        return 0;
    return static_cast<int>(Lemire(static_cast<std::uint32_t>(n), [this] { return Naechste(); }));
}

std::int64_t ZufallGross(std::int64_t n) {
    if (n <= 1)
        return 0;
    if (n <= 0xFFFFFFFF)
        return Klein(static_cast<std::uint32_t>(n));
    const auto grenze = static_cast<std::uint64_t>(n);
    // Values below 2^64 mod n would make the low results more likely; draw again.
    const std::uint64_t verworfen = (0 - grenze) % grenze;
    std::uint64_t r;
    do {
        r = zufallsquelle::Naechste();
    } while (r < verworfen);
    return static_cast<std::int64_t>(r % grenze);
}

bool ZufallTreffer(double p) {
    if (!(p > 0))
        return false;
    if (p >= 1)
        return true;
    // Compares a uniform fraction with p, 32 binary digits at a time, until they differ; scaling
    // by a power of two and cutting off the integer part are exact in double arithmetic.
    for (;;) {
        p *= 4294967296.0;
        const double ganz = std::floor(p);
        p -= ganz;
        const auto ziffern = static_cast<std::int64_t>(ganz);
        const std::int64_t r = ZufallGross(std::int64_t{1} << 32);
        if (r != ziffern)
            return r < ziffern;
    }
}

double ZufallAnteil() {
    return std::ldexp(static_cast<double>(ZufallGross(std::int64_t{1} << 53)), -53);
}

void ZufallUhrzeitStart() {
    if (!quelle.fest)
        uhrSaeen();
}

void ZufallFesterStartwert(std::uint64_t seed) {
    quelle.fest = true;
    saeen(seed);
}

void ZufallFreigeben() {
    quelle.fest = false;
    uhrSaeen();
}

std::uint64_t ZufallVerbraucht() {
    return quelle.verbraucht;
}

TZufallStand ZufallStand() {
    return {{quelle.s[0], quelle.s[1], quelle.s[2], quelle.s[3]}, quelle.verbraucht};
}

void ZufallZurueck(const TZufallStand& stand) {
    for (int i = 0; i < 4; ++i)
        quelle.s[i] = stand.s[i];
    quelle.verbraucht = stand.verbraucht;
}
