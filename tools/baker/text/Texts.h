#pragma once

#include "baker/core/Bake.h"

namespace floe {

// Bakes the string tables and the list of achievements, which refers to them.
void bakeTexts(Bake& bake);

}  // namespace floe
