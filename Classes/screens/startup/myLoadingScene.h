#pragma once

#include <optional>

#include "formats/Season.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "services/myGameMgr.h"

namespace floe {

enum sceneType {
    stLevelMenu,
    stWinterLevel,
    stWinterRace,
    stSpringLevel,
    stSpringRace,
    stTropicLevel,
    stTropicRace,
    stHelp,
    stMainMenu,
};

enum sceneTrans { trNone, trFromRight, trFromLeft, trFade };

/// Stands between screens whose resources differ: drops the old sprite frames, loads the next
/// screen's sounds and atlases, builds that screen and gives way to it.
class myLoadingScene : public Layer {
public:
    /// The caller shows the scene. `trans` and `duration` say how the next one will follow it.
    static Ref<Scene> initNextScene(sceneType type, sceneTrans trans, float duration);
    /// The usual way: the loading screen comes in by `entry`, and the next screen by a fade.
    static void show(sceneType type, Transition entry = kScreenFade);

    myLoadingScene();

    static inline sceneType mSceneType = stMainMenu;
    static inline sceneTrans mSceneTrans = trNone;
    static inline float mDuration = 0;

protected:
    void transitionFinished() override;
    void leaving() override;

private:
    void load();

    static inline std::optional<Season> lastSeason_;

    ClassHook hook_{"myLoadingScene"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Ref<Label> label_;
};

}  // namespace floe
