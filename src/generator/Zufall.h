#pragma once

#include <cstdint>

// The program's one pseudo-random source. Every random choice (generator, answer shuffle,
// copy hint) goes through Zufall so that a fixed seed reproduces a whole sheet.

// A uniform integer from 0 to n - 1; 0 for n <= 0.
int Zufall(int n);

// Seeds the source from the clock. While a fixed seed is in force (ZufallFesterStartwert)
// this does nothing, so later problem sets continue the reproducible sequence.
void ZufallUhrzeitStart();

// Seeds the source with a fixed value and keeps it from being reseeded by the clock.
void ZufallFesterStartwert(std::uint64_t seed);

// Returns to clock seeding (and seeds from the clock now).
void ZufallFreigeben();
