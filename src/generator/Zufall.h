// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The program's one pseudo-random source. Every random choice (generator, answer shuffle,
// copy hint) goes through Zufall so that a fixed seed reproduces a whole sheet.
// The algorithm (xoshiro256** with rejection sampling) is our own code, so a seed gives the
// same numbers with every compiler and standard library.

// A uniform integer from 0 to n - 1; 0 for n <= 0.
int Zufall(int n);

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
