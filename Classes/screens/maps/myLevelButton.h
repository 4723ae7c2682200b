#pragma once

#include "services/myGameMgr.h"
#include "services/myLevelData.h"
#include "ui/MenuItem.h"

namespace floe {

/// In fish.
inline constexpr int kBestRating = 3;

/// The sign that pops up over a level's point on the map, with the level's number, best score and
/// fish. That of a race for which the profile lacks fish refuses to start it.
class myLevelButton : public SpriteItem {
public:
    myLevelButton(const myLevelData& level, Handler start);

    void popUp();
    void foldAway();
    void activate() override;

private:
    void addRecord(const myLevelData& level, Colour3 colour);
    void addLock(Season season);
    void addFishMark(int fish);
    void menuClosedLevel();

    ClassHook hook_{"myLevelButton"};
    myGameMgr* mgr = myGameMgr::getInstance();
    /// Only on a locked race.
    Ref<Label> closedLabel_;
};

}  // namespace floe
