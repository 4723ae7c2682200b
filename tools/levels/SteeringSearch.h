#pragma once

#include <optional>

#include "levels/LevelSource.h"

namespace floe {

/// Taps three rows apart are almost half a second apart, which anyone can follow.
inline constexpr int kRowsBetweenSteers = 3;

/// The way through a race with all its fish and the fewest taps.
std::optional<Solution> findFewestSteers(const LevelSource& source);

}  // namespace floe
