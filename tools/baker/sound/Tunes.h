#pragma once

#include "baker/core/Bake.h"

namespace floe {

// Plays every score sound/*.abc into an MP3 file that loops without a seam.
void bakeTunes(Bake& bake);

}  // namespace floe
