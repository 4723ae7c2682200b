#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"
#include "services/myGameMgr.h"

namespace floe {

/// The first screen, shown while the interface loads, and again after the story's end.
class mySplashScreen : public Layer {
public:
    static Ref<Scene> scene() { return makeScene<mySplashScreen>(); }

    mySplashScreen();

protected:
    void transitionFinished() override;

private:
    void startSplash();
    void endSplash();

    ClassHook hook_{"mySplashScreen"};
    myGameMgr* mgr = myGameMgr::getInstance();
};

}  // namespace floe
