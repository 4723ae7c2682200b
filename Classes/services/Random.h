#pragma once

#include <optional>

namespace floe {

/// Seeds the shared generator from the clock, unless a seed is pinned.
void reseedRandom();
/// With a pinned seed, the same input gives the same run.
void pinRandomSeed(std::optional<long> seed);

/// From 0 to `bound` − 1; 0 when there is nothing to choose from.
int randomBelow(int bound);
/// The same whole number as a float, for a bound that is cut to its whole part.
float randomWhole(float bound);

}  // namespace floe
