#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"
#include "screens/menu/myConfirmPanel.h"

namespace floe {

/// The logo in a drifting sky, the penguin, and the box that carries the profiles and the switches.
class myMainMenuScene : public Layer {
public:
    static Ref<Scene> scene() { return makeScene<myMainMenuScene>(); }
    myMainMenuScene();

    /// Makes the cloud switch, if there is one on screen, show the setting.
    static void updateCloudItem();

    bool backPressed() override;

private:
    void addSky();
    void addBox(Size unit);
    void addSettings(Node& box, Size unit);
    void addCloudSwitch(Menu& menu, Point position);
    void menuSound(bool on);
    void menuMusic(bool on);
    void menuCloud();
    void menuCYes();

    static inline Weak<SpriteItem> pCloudItem;

    ClassHook hook_{"myMainMenuScene"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Ref<myConfirmPanel> cloudPanel_;
    Ref<Label> cloudLabel_;
};

}  // namespace floe
