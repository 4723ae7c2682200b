#pragma once

#include "scene/Node.h"
#include "services/myAchivement.h"
#include "services/myGameMgr.h"

namespace floe {

/// The card of one achievement. It starts transparent, and fades as a whole.
class myAchSlide : public Node {
public:
    explicit myAchSlide(const myAchivement& achievement);

    void setOpacity(std::uint8_t opacity) override;
    void render(Canvas& canvas, const Affine& parentToScreen) override;

private:
    void addProgress(const myAchivement& achievement);
    void addStamp();

    ClassHook hook_{"myAchSlide"};
    myGameMgr* mgr = myGameMgr::getInstance();
};

}  // namespace floe
