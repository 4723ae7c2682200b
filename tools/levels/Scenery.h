#pragma once

#include "levels/LevelSource.h"

namespace floe {

/// Gives the level its background and, about `spacing` rows apart, its season's side scenery and
/// crabs (none for 0). The layout depends on the level's index alone, so every bake is the same.
void dressLevel(LevelSource& source, int rows, int spacing);

}  // namespace floe
