#pragma once

#include <utility>

#include "services/myGameMgr.h"

namespace floe {

/// A node that looks now and then whether it is near the window, and is drawn only while it is.
class CulledNode : public Node {
public:
    void checkScreen() {
        const bool near = getBoxOnScreen().meets(screenRect_);
        if (std::exchange(onScreen, near) != near) screenChanged();
    }

    void render(Canvas& canvas, const Affine& parentToScreen) override {
        if (onScreen) Node::render(canvas, parentToScreen);
    }

    /// True until the first look, so that a photo of a level being built shows everything.
    bool onScreen = true;

protected:
    /// `margin` is the share of the window's size, on every side, that still counts as near.
    CulledNode(float margin, float interval) : screenRect_(Rect{{}, mgr->winSize}.grownBy(margin)) {
        every(interval, [this] { checkScreen(); });
    }

    /// Heard as soon as it comes near the window or goes away from it.
    virtual void screenChanged() {}

    myGameMgr* mgr = myGameMgr::getInstance();

private:
    Rect screenRect_;
};

}  // namespace floe
