#pragma once

#include "core/Geometry.h"

namespace floe {

/// One finger, in window points from the lower left.
struct Touch {
    int finger = 0;
    Point position;
    Point previous;

    Point delta() const { return position - previous; }
};

/// Whether the listeners after the one that claims a touch are still offered it.
enum class Claim { Swallow, Share };

}  // namespace floe
