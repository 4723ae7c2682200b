#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"
#include "services/ClassHook.h"

namespace floe {

/// The last scene. Once the one before it is gone, nothing needs the game's services any more.
class myEndScene : public Layer {
public:
    static Ref<Scene> scene() { return makeScene<myEndScene>(); }
    static void endApp();

protected:
    void transitionFinished() override { endApp(); }

private:
    ClassHook hook_{"myEndScene"};
};

}  // namespace floe
