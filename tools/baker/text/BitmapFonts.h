#pragma once

#include "baker/core/Bake.h"

namespace floe {

// Bakes each row of fonts/bitmap.fonts into a .fnt with its .png.
void bakeBitmapFonts(Bake& bake);

}  // namespace floe
