#pragma once

#include "services/myGameMgr.h"

namespace floe {

/// A crab that rocks its claws.
class myCrab : public Node {
public:
    /// `place` counts cells from the window's left edge, not from the grid's.
    myCrab(Point place, int rotation);

private:
    void addClaw(const char* frame, Point anchor, Point position, const Action& rocking);

    ClassHook hook_{"myCrab"};
};

}  // namespace floe
