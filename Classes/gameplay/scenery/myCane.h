#pragma once

#include "gameplay/CulledNode.h"

namespace floe {

/// Reeds at both edges of the pond, in a band ten cells high.
class myCane : public CulledNode {
public:
    static constexpr float kBandCells = 10;

    explicit myCane(float middleHeight);

private:
    ClassHook hook_{"myCane"};
};

}  // namespace floe
