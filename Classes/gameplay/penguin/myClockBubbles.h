#pragma once

#include <array>

#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

/// The thought bubbles, a child of the penguin, that count down a clock's pause.
class myClockBubbles : public Node {
public:
    myClockBubbles();

    /// They rise from the height `base` in the penguin, on its side that faces the window's middle.
    void startBubbles(Point heading, float base);
    void endBubbles() { setVisible(false); }
    void showCount(int count);

private:
    std::array<Point, 3> layOut(Point heading, float base) const;

    ClassHook hook_{"myClockBubbles"};
    myGameMgr* mgr = myGameMgr::getInstance();
    std::array<Ref<Sprite>, 3> bubbles_;
    Ref<Label> timerLabel_;
};

}  // namespace floe
