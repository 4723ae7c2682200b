#pragma once

#include <vector>

#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

/// A crab that rocks its claws.
class myCrab : public Node {
public:
    /// `place` counts cells from the window's left edge, not from the grid's.
    myCrab(Point place, int rotation);

    /// Lets the claws that lie far from the window keep their time aside.
    void checkClawsInSight(const Rect& near);

private:
    void addClaw(const char* frame, Point anchor, Point position, const Action& rocking);

    ClassHook hook_{"myCrab"};
    std::vector<Ref<Sprite>> claws_;
};

}  // namespace floe
