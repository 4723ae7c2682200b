#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"
#include "services/myGameMgr.h"

namespace floe {

/// The maps of the seasons that the profile in use has reached, one above the other.
class myLevelMenuScene : public Layer {
public:
    static Ref<Scene> scene() { return makeScene<myLevelMenuScene>(); }
    myLevelMenuScene();

private:
    ClassHook hook_{"myLevelMenuScene"};
    myGameMgr* mgr = myGameMgr::getInstance();
};

}  // namespace floe
