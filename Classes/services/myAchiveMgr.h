/*
 * Turns events into points and keeps the counters behind them. Plain events go to award(), which
 * adds a point each time; counting ones go to raise() with the new count, so an achievement holds
 * the best count so far and not a sum. The questions at a win test the counters, the last result
 * or the profile. beginLevel() has to run when a level is chosen and purgeData() at each attempt,
 * or counts carry over.
 */
#pragma once

#include <initializer_list>

#include "services/myGameMgr.h"

namespace floe {

/// Turns the game's events into points for the achievements of the profile in use.
class myAchiveMgr : public Singleton<myAchiveMgr> {
public:
    /// A level was chosen: forgets what is counted across its attempts.
    void beginLevel() { deletedObjects = restarts = 0; }
    /// An attempt begins.
    void purgeData() { turnsInLevel = trampsInLevel = turnPings = coinsInLevel = 0; }

    // Taking one back lowers the counter only, not the points already raised: after two turns,
    // removing one and adding another reports 2 again.
    void remTurnLevel() { --turnsInLevel; }
    void remTrampLevel() { --trampsInLevel; }
    void addDeletedObject() { ++deletedObjects; }

    // Events that count each time

    void addCallOfNaturePoint() { award({"ID_ICE"}); }
    void addFirstMoneyPoint() { award({"ID_MONEYMAKER"}); }
    void addMoneyTrampPoint() { award({"ID_MONEY_TRAMP"}); }
    void addEatPoint() { award({"ID_EAT"}); }
    void addFirstCratePoint() { award({"ID_CRASHER"}); }
    // One event feeds both ids, and each stops at its own maximum.
    void addTrampPoint() { award({"ID_TRAMP_1", "ID_TRAMP_2"}); }
    void addTurnPoint() { award({"ID_TURN_1", "ID_TURN_2"}); }
    void addClockPoint() { award({"ID_CLOCK_1", "ID_CLOCK_2"}); }
    void addSaltoPoint() { award({"ID_SALTO_1", "ID_SALTO_2"}); }
    void addDeletePoint() { award({"ID_DELETE"}); }
    void addTurnRotatePoint() { award({"ID_TURN_ROTATE"}); }

    // Events of which the most in one level count

    void addAllMoneyPoint();
    void addTurnPingPoint() { raise("ID_TURN_PING", ++turnPings); }
    void addTurnLevelPoint() { raise("ID_TURN_LEVEL", ++turnsInLevel); }
    void addTrampLevelPoint() { raise("ID_TRAMP_LEVEL", ++trampsInLevel); }
    // The count outlives purgeData(), since it spans the attempts at a level; addRestartPoint()
    // relies on it being 0 for a first try.
    void addRestart() { raise("ID_THRUST", ++restarts); }

    // Asked at every win

    void addStategicPoint();
    void addRestartPoint();
    void addAccuratePoint();
    void addWinterTourPoint() { awardTour("ID_TOURIST_1", Season::winter); }
    void addSpringTourPoint() { awardTour("ID_TOURIST_2", Season::spring); }
    void addTropicTourPoint() { awardTour("ID_TOURIST_3", Season::tropic); }
    void addWinterTourSuperPoint() { awardAllFish("ID_TOURIST_1_S", Season::winter); }
    void addSpringTourSuperPoint() { awardAllFish("ID_TOURIST_2_S", Season::spring); }
    void addTropicTourSuperPoint() { awardAllFish("ID_TOURIST_3_S", Season::tropic); }
    void addUnlockWinterRace() { awardRace("ID_AMATEUR", Season::winter); }
    void addUnlockSpringRace() { awardRace("ID_COLLECTOR", Season::spring); }
    void addUnlockTropicRace() { awardRace("ID_FAN", Season::tropic); }

    int turnsInLevel = 0;
    int trampsInLevel = 0;
    int turnPings = 0;
    int coinsInLevel = 0;
    // Cleared by beginLevel() but not by purgeData(), so a deletion in an earlier attempt still
    // rules out ID_STRAT at the win.
    int deletedObjects = 0;
    int restarts = 0;

private:
    void award(std::initializer_list<const char*> ids);
    void raise(const char* id, int points);
    void awardTour(const char* id, Season season);
    void awardAllFish(const char* id, Season season);
    void awardRace(const char* id, Season season);
    bool isOpen(int level) const;

    ClassHook hook_{"myAchiveMgr"};
    myGameMgr* mgr = myGameMgr::getInstance();
};

}  // namespace floe
