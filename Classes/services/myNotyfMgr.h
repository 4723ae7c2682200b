#pragma once

#include <deque>
#include <string>

#include "scene/NineSlice.h"
#include "services/myCloudDialog.h"
#include "services/myGameMgr.h"
#include "services/myNotSavingDialog.h"

namespace floe {

/// The node over every scene that slides short notices up from the bottom edge, one at a time.
class myNotyfMgr : public Node {
public:
    static myNotyfMgr* getInstance();
    static void deleteInstance();

    myNotyfMgr();

    /// A text is not queued right behind itself.
    void addNotyfToShow(const std::string& text);
    void showCloudDialog();
    void showNotSavingDialog();

    /// The first one is on screen.
    const std::deque<std::string>& getQueue() const { return queue_; }

private:
    void showNotyf();
    void hideNotyf();
    void fitPanel();

    ClassHook hook_{"myNotyfMgr"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Ref<NineSlice> panel_;
    Ref<Label> label_;
    Ref<myCloudDialog> cloudDialog_;
    Ref<myNotSavingDialog> notSavingDialog_;
    float margin_;
    Action showAction_;
    std::deque<std::string> queue_;
};

}  // namespace floe
