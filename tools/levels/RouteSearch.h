#pragma once

#include <optional>

#include "levels/LevelSource.h"

namespace floe {

enum class Aim { finish, allFish };

/// The solution that needs the least energy, if any needs no more than `mostEnergy`. It never buys
/// a clock, and may miss a route that walks back through more than two of its own turns.
std::optional<Solution> findCheapestRoute(const LevelSource& source, Aim aim, int mostEnergy);

}  // namespace floe
