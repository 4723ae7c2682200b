#pragma once

#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

/// Dims a tile puzzle until the player taps the picture in its middle. Until then the puzzle takes
/// no touches, so that the field can be scrolled across it.
class myMiniOverlay : public ColourLayer {
public:
    explicit myMiniOverlay(Season season);

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void transitionFinished() override;

private:
    ClassHook hook_{"myMiniOverlay"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Ref<Sprite> tapImage_;
    TimerId holdTimer_ = 0;
    bool heldTooLong_ = false;
};

}  // namespace floe
