#pragma once

#include <array>

#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

enum cloud_type { ctNear, ctMiddle, ctFar };

/// Drifts across the main menu's sky again and again, each time with a new picture and height.
class myCloud : public Node {
public:
    myCloud(cloud_type type, int offset);

    /// Starts a crossing, `offset` per cent along it; above 100 the count starts again.
    void reset(int offset);

protected:
    void update(float seconds) override;

private:
    void pickPicture();

    ClassHook hook_{"myCloud"};
    myGameMgr* mgr = myGameMgr::getInstance();
    cloud_type type_;
    std::array<Ref<Sprite>, 3> sprites_ = {Sprite::fromFrame("cloud_01.png"),
                                           Sprite::fromFrame("cloud_02.png"),
                                           Sprite::fromFrame("cloud_03.png")};
    Ref<Sprite> sprite_;
};

}  // namespace floe
