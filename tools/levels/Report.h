#pragma once

#include <ostream>

#include "levels/LevelSource.h"

// What the level tool tells a designer.

namespace floe {

/// One line a level: the cheapest way to the finish, the cheapest with all fish, the stored
/// solution and the energy given. False if a stored solution does not win with all fish.
bool printTable(const std::vector<LevelSource>& sources, std::ostream& out);

/// The stored and the cheapest route drawn side by side, and the cheapest as source lines.
void printRoutes(const LevelSource& source, std::ostream& out);

}  // namespace floe
