#pragma once

#include "screens/credits/Photos.h"
#include "services/ClassHook.h"

namespace floe {

/// A photo of the credits. It can be dragged and twisted, and springs back when it is let go.
class myCrSlide : public Sprite {
public:
    explicit myCrSlide(const Photo& photo);

    bool touchBegan(const Touch& touch) override { return covers(touch.position); }
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& /*touch*/) override { startAnimation(); }
    void touchCancelled(const Touch& /*touch*/) override { startAnimation(); }

protected:
    void transitionFinished() override { listenForTouches(-photo_.z); }

private:
    void startAnimation();
    void endAnimation();

    ClassHook hook_{"myCrSlide"};
    Photo photo_;
};

}  // namespace floe
