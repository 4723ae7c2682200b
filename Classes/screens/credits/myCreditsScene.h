#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"
#include "services/myGameMgr.h"

namespace floe {

/// The credits, with five photos to play with.
class myCreditsScene : public ColourLayer {
public:
    static Ref<Scene> scene() { return makeScene<myCreditsScene>(); }
    myCreditsScene();

    bool backPressed() override;

private:
    static void menuBack();

    ClassHook hook_{"myCreditsScene"};
    myGameMgr* mgr = myGameMgr::getInstance();
};

}  // namespace floe
