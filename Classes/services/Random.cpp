/*
 * Wraps the process-wide drand48 generator and lets a pinned seed hold off reseeding from the
 * clock.
 */
#include "services/Random.h"

#include <cstdlib>
#include <ctime>

namespace floe {
namespace {

bool pinned = false;

}  // namespace

void reseedRandom() {
    if (!pinned) srand48(std::clock());
}

void pinRandomSeed(std::optional<long> seed) {
    pinned = seed.has_value();
    if (seed) srand48(*seed);
}

int randomBelow(int bound) {
    // lrand48() is never negative, so the remainder is not either.
    return bound > 0 ? static_cast<int>(lrand48() % bound) : 0;
}

float randomWhole(float bound) {
    return static_cast<float>(randomBelow(static_cast<int>(bound)));
}

}  // namespace floe
