#pragma once

#include "scene/Layer.h"
#include "services/myGameMgr.h"
#include "ui/Menu.h"

namespace floe {

/// Asks whether to take the progress that cloud storage holds, on a platform that has any.
class myCloudDialog : public ColourLayer {
public:
    myCloudDialog();

    void showDialog();

    bool touchBegan(const Touch& /*touch*/) override { return true; }

private:
    void addButton(Menu& menu, const char* textId, float height, void (myCloudDialog::*handler)());
    void hideDialog();
    void menuYes();
    void menuNo();

    ClassHook hook_{"myCloudDialog"};
    myGameMgr* mgr = myGameMgr::getInstance();
};

}  // namespace floe
