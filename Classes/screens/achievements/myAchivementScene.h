#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"
#include "services/myGameMgr.h"

namespace floe {

/// The profile's achievements, pinned to a long board that is scrolled and flung.
class myAchivementScene : public Layer {
public:
    static Ref<Scene> scene() { return makeScene<myAchivementScene>(); }
    myAchivementScene();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }
    bool backPressed() override;

protected:
    void transitionFinished() override;
    void update(float seconds) override;

private:
    static void menuBack();

    void pinCards();
    void layTiles();
    /// The board's position when its top edge is the window's.
    float lowestPosition() const { return mgr->winSize.height - boardHeight_; }

    ClassHook hook_{"myAchivementScene"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Ref<Node> content_ = add(make<Node>());
    float boardHeight_ = 0;
    float lastDelta_ = 0;
    /// Upwards, in points a frame.
    float velocity_ = 0;
    bool touching_ = false;
};

}  // namespace floe
