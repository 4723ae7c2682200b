/*
 * Clears the running attempt's figures and, after a win, merges them into the profile and saves
 * it.
 */
#include "services/myLevelResult.h"

#include "services/myGameMgr.h"
#include "services/myUser.h"

namespace floe {

void myLevelResult::purgeData() {
    fish = coins = energy = score = 0;
    name = kUnnamedResult;
}

void myLevelResult::updateLevelData() {
    const myGameMgr* mgr = myGameMgr::getInstance();
    if (myUser* user = mgr->getCurrentUser()) {
        myLevelData& record = user->levels[mgr->currentLevel];
        record.setFish(fish);
        record.setScore(score);
        record.name = name;
        user->save();
    }
    // Runs without a profile too, so one attempt's figures cannot leak into the next.
    purgeData();
}

}  // namespace floe
