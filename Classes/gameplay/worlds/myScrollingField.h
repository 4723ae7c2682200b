#pragma once

#include "gameplay/penguin/myPenguin.h"
#include "scene/ParallaxLayer.h"

namespace floe {

/// The playing field's camera: dragged and flung while the player arranges things, on the penguin's
/// heels once it runs, and never past the level's ends.
class myScrollingField : public ParallaxLayer {
public:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

    /// The window's width by the height of the stacked background.
    Size levelSize{myGameMgr::getInstance()->winSize.width, 0};
    /// None in a level whose file could not be read.
    Ref<myPenguin> penguin;

protected:
    myScrollingField();

    void update(float seconds) override;

    myGameMgr* mgr = myGameMgr::getInstance();
    /// How far from the window's edge the running penguin is kept.
    float margin = mgr->cellSize;
    bool running = false;

private:
    void followPenguin();
    bool wouldLeavePenguinBehind() const;
    float gapToPenguin() const;
    float easeInsideEnds(float y) const;
    float lowestY() const { return std::min(0.0f, mgr->winSize.height - levelSize.height); }

    ClassHook hook_{"myScrollingField"};
    /// In points a sixtieth of a second; positive moves the view up the level.
    float speed_ = 0;
    float lastDrag_ = 0;
    bool dragging_ = false;
};

}  // namespace floe
