#pragma once

#include <string>

#include "formats/Season.h"
#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

enum miniType { miniFifteen, miniPicture, miniBlocks };

/// The scenery under a puzzle: open water in winter, ground or banks in the other seasons. Its
/// pictures reach beyond its box and are cut there.
class myMiniBackObj : public Node {
public:
    myMiniBackObj(Season season, Size size, miniType type);

private:
    void addWater(miniType type);
    void addGlow(float y, bool drifting);
    void addGround();
    void addBanks();
    void addSides(const std::string& left, const std::string& right, float y);
    void addEnds(const std::string& bottom, const std::string& top);

    ClassHook hook_{"myMiniBackObj"};
    myGameMgr* mgr = myGameMgr::getInstance();
    /// Holds every picture but the two ends.
    Ref<Node> cutOut_;
};

}  // namespace floe
