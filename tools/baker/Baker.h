#pragma once

#include "baker/core/Bake.h"

namespace floe {

// Brings the resource folder up to date with the sources and returns how many files that changed.
// Throws at the first bad source, leaving the folder as it was.
int bakeAssets(const BakeOptions& options);

}  // namespace floe
