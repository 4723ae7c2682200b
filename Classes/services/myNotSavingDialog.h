#pragma once

#include "scene/Layer.h"
#include "services/myGameMgr.h"
#include "ui/Menu.h"

namespace floe {

/// Tells the player of a second game on the same data folder that it saves nothing, until the
/// button is pressed. It is drawn over every scene and takes every touch meanwhile.
class myNotSavingDialog : public ColourLayer {
public:
    myNotSavingDialog();

    void showDialog();

    bool touchBegan(const Touch& /*touch*/) override { return true; }

private:
    void hideDialog();

    ClassHook hook_{"myNotSavingDialog"};
    myGameMgr* mgr = myGameMgr::getInstance();
};

}  // namespace floe
