#pragma once

#include "baker/core/Bake.h"

namespace floe {

// Synthesises every recipe of sound/*.sounds into a WAV file.
void bakeEffects(Bake& bake);

}  // namespace floe
