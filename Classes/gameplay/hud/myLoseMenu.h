#pragma once

#include "gameplay/hud/myLevelPanel.h"

namespace floe {

/// Offers another try, or the map.
class myLoseMenu : public myLevelPanel {
public:
    myLoseMenu();

    void showMenu();

private:
    ClassHook hook_{"myLoseMenu"};
    Button restartButton_ = addRestartButton("btn_menu", {0.5f, 0.55f});
    Button mapButton_ = addMapButton({0.5f, 0.45f});
};

}  // namespace floe
