// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The program's one pseudo-random source. Every random choice (generator, answer shuffle,
// copy hint) goes through Zufall so that a fixed seed reproduces a whole sheet.
// The algorithm (xoshiro256** with rejection sampling) is our own code, so a seed gives the
// same numbers with every compiler and standard library.

// A uniform integer from 0 to n - 1; 0 for n <= 0. Inline below: a problem set draws it
// hundreds of thousands of times.
inline int Zufall(int n);

// The same for bounds beyond the int range; 0 for n <= 0.
std::int64_t ZufallGross(std::int64_t n);

// True with probability p, exactly for the double p, however small (false for p <= 0).
bool ZufallTreffer(double p);

// A uniform fraction from [0, 1) in steps of 2^-53.
double ZufallAnteil();

// Seeds the source from the clock. While a fixed seed is in force (ZufallFesterStartwert)
// this does nothing, so later problem sets continue the reproducible sequence.
void ZufallUhrzeitStart();

// Seeds the source with a fixed value and keeps it from being reseeded by the clock.
void ZufallFesterStartwert(std::uint64_t seed);

// Returns to clock seeding (and seeds from the clock now).
void ZufallFreigeben();

// A sequence of numbers of its own, fixed by its seed, drawn as Zufall draws; it takes nothing
// from the program's source. For an order that must follow from what it orders alone.
class TZufallsfolge {
public:
    explicit TZufallsfolge(std::uint64_t seed);
    // The next 64 random bits.
    std::uint64_t Naechste();
    // A uniform integer from 0 to n - 1; 0 for n <= 0.
    int Zahl(int n);

private:
    std::uint64_t s_[4];
};

// Where the source stands: ZufallZurueck(ZufallStand()) later makes the numbers taken since then
// come again, as if they had never been taken.
struct TZufallStand {
    std::uint64_t s[4];
    std::uint64_t verbraucht;
};
TZufallStand ZufallStand();
void ZufallZurueck(const TZufallStand& stand);

// How many numbers have been taken from the source so far. A bound of 0 or 1 takes none,
// since its answer is fixed; the generator uses this to tell a failure that no random
// number could change from one that another try might mend.
std::uint64_t ZufallVerbraucht();

// The source itself, for the inline Zufall only.
namespace zufallsquelle {
struct TQuelle {
    std::uint64_t s[4] = {1, 2, 3, 4};
    bool fest = false;
    std::uint64_t verbraucht = 0;
    std::uint64_t uhrSaaten = 0;
};
extern TQuelle quelle;

// xoshiro256**: the next number of the state s, which it advances.
inline std::uint64_t Schritt(std::uint64_t (&s)[4]) {
    const std::uint64_t x = s[1] * 5;
    const std::uint64_t result = ((x << 7) | (x >> 57)) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = (s[3] << 45) | (s[3] >> 19);
    return result;
}
// The next number of the source, counted as taken.
inline std::uint64_t Naechste() {
    ++quelle.verbraucht;
    return Schritt(quelle.s);
}
// The rare rest of Lemire's method when the first product m falls low: draws again while it
// lies in the biased part.
std::uint64_t Nachziehen(std::uint32_t n, std::uint64_t m);
} // namespace zufallsquelle

// Lemire's multiply-and-shift on 32 bits: unbiased, and a division only in rare cases.
inline int Zufall(int n) {
    if (n <= 1)
        return 0;
    const auto grenze = static_cast<std::uint32_t>(n);
    std::uint64_t m = (zufallsquelle::Naechste() >> 32) * grenze;
    if (static_cast<std::uint32_t>(m) < grenze)
        m = zufallsquelle::Nachziehen(grenze, m);
    return static_cast<int>(m >> 32);
}
