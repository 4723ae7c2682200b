#pragma once

#include <string>

#include "baker/penguin/Pose.h"

namespace floe {

// SVG elements for one pose, centred on the origin: the rig, its shadow and the effects round it.
// They refer to assets/penguin/parts.svg; their own ids start with `id`.
std::string drawPenguin(const Pose& pose, const std::string& id);

}  // namespace floe
