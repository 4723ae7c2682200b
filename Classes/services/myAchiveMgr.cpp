/*
 * Decides which achievements of the current user gain points. award() adds one point to each id,
 * while raise() lifts an id to a count reached in a level; both do nothing without a user and ask
 * for a save only after a change.
 */
#include "services/myAchiveMgr.h"

#include "services/myLevelResult.h"
#include "services/myUser.h"

namespace floe {
namespace {

constexpr int kCoinLevel = 31;
constexpr int kStrategyLevel = 51;
constexpr int kFirstTryLevel = 54;
constexpr int kTightEnergy = 4;
constexpr int kFishPerSeason = 3 * kLevelsPerSeason;

}  // namespace

void myAchiveMgr::award(std::initializer_list<const char*> ids) {
    myUser* user = mgr->getCurrentUser();
    if (!user) return;
    bool changed = false;
    for (const char* id : ids) {
        myAchivement* achievement = user->getAchivement(id);
        // Unknown ids and finished achievements are skipped, so one finished id does not hold back
        // the others in the list.
        if (!achievement || achievement->achieved) continue;
        achievement->addPoint();
        changed = true;
    }
    if (changed) user->saveSoon();
}

void myAchiveMgr::raise(const char* id, int points) {
    myUser* user = mgr->getCurrentUser();
    myAchivement* achievement = user ? user->getAchivement(id) : nullptr;
    if (achievement && achievement->addPoints(points)) user->saveSoon();
}

// Coins are counted on every level, but only level 31 reports them.
void myAchiveMgr::addAllMoneyPoint() {
    ++coinsInLevel;
    if (mgr->currentLevel == kCoinLevel) raise("ID_MONEY_ALL", coinsInLevel);
}

void myAchiveMgr::addStategicPoint() {
    if (mgr->currentLevel == kStrategyLevel && deletedObjects == 0) award({"ID_STRAT"});
}

void myAchiveMgr::addRestartPoint() {
    if (mgr->currentLevel == kFirstTryLevel && restarts == 0) award({"ID_RESTART"});
}

void myAchiveMgr::addAccuratePoint() {
    if (myLevelResult::getInstance()->energy <= kTightEnergy) award({"ID_COUNT"});
}

void myAchiveMgr::awardTour(const char* id, Season season) {
    // This asks for the level after the season's race; for tropic that is index 3 *
    // kLevelsPerSeason, so levels needs an entry there.
    if (isOpen(raceLevelOf(season) + 1)) award({id});
}

void myAchiveMgr::awardAllFish(const char* id, Season season) {
    const myUser* user = mgr->getCurrentUser();
    if (user && user->getFishCount(season) == kFishPerSeason) award({id});
}

void myAchiveMgr::awardRace(const char* id, Season season) {
    if (mgr->hasFishForRace(season) && isOpen(raceLevelOf(season))) award({id});
}

bool myAchiveMgr::isOpen(int level) const {
    const myUser* user = mgr->getCurrentUser();
    return user && user->levels[level].open;
}

}  // namespace floe
