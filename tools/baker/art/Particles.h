#pragma once

#include "baker/core/Bake.h"

namespace floe {

// Copies the particle systems, refusing what the game would silently read as zero.
void bakeParticles(Bake& bake);

}  // namespace floe
