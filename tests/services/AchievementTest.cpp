/*
 * Fires each game event at the achievement manager and checks which achievements gain points in
 * the stored profile. A table pairs an event with the ids it must earn, the state in which it
 * counts and states that fall just short; every row starts from a new user and cleared counters.
 * Further tests cover counts within a level, ids without a definition and the queue of notices.
 * Launching comes first, since the managers are shared instances that the game sets up and the
 * tests reach through getInstance.
 */
#include <set>

#include "services/myAchiveMgr.h"
#include "services/myLevelResult.h"
#include "services/myNotyfMgr.h"
#include "support/GameTest.h"

namespace floe {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Event = void (myAchiveMgr::*)();
using M = myAchiveMgr;

class AchievementTest : public GameTest {
protected:
    AchievementTest() {
        launch();
        startAfresh();
    }

    static myAchiveMgr& events() { return *myAchiveMgr::getInstance(); }

    static void startAfresh() {
        // A new user alone is not enough. The event counters live in the shared manager and would
        // carry over from the row before, so they are cleared as well.
        mgr().setUser(std::make_unique<myUser>(1, "Ann"));
        mgr().currentLevel = 0;
        events().beginLevel();
        events().purgeData();
    }

    /// As the file has them.
    static std::vector<std::string> withPoints() {
        std::vector<std::string> ids;
        // The temporary user lives until the loop ends, because the range is bound directly to its
        // member. A getter returning a reference would not promise that in every language
        // standard.
        for (const myAchivement& achievement : myUser(1).achievements) {
            if (achievement.points > 0) ids.push_back(achievement.id);
        }
        return ids;
    }

    /// Opens the levels from `first` to `last` and spreads the fish over them.
    static std::function<void()> progress(int first, int last, int fish) {
        return [=] {
            for (int level = first; level <= last; ++level) {
                user().levels[level].open = true;
                // Three fish go to each level until they run out. With progress(0, 39, 119) the
                // levels up to 38 take 117 and level 39 gets two, one short of a full season.
                user().levels[level].setFish(std::clamp(fish - 3 * (level - first), 0, 3));
            }
        };
    }

    static std::function<void()> playing(int level, int mishaps = 0) {
        return [=] {
            mgr().currentLevel = level;
            // Both counters get the same number, so one mishap spoils a level for achievements
            // that allow no restart and for those that allow no deletion.
            events().restarts = events().deletedObjects = mishaps;
        };
    }

    static std::function<void()> leftWith(int energy) {
        return [=] { myLevelResult::getInstance()->energy = energy; };
    }
};

TEST_F(AchievementTest, EveryAchievementIsEarnedByItsEventAndNotByANearMiss) {
    // A row passes when `hit` followed by the event earns exactly `ids`, and each of `misses`
    // followed by the same event earns nothing. Where there are several ids the one needing the
    // most points must stand last, since the test repeats the event until that one is reached.
    struct Row {
        Event event;
        std::vector<std::string> ids;
        std::function<void()> hit = [] {};
        std::vector<std::function<void()>> misses;
    };
    // The near misses change one thing at a time. For the winter race, 39 fish are one too few,
    // while progress(0, 18, 40) has the fish but leaves level 19 closed. For the full winter tour,
    // progress(1, 20, 60) has 60 fish too, but three of them lie on level 20, outside the season.
    const std::vector<Row> rows = {
        {&M::addCallOfNaturePoint, {"ID_ICE"}},
        {&M::addFirstMoneyPoint, {"ID_MONEYMAKER"}},
        {&M::addAllMoneyPoint, {"ID_MONEY_ALL"}, playing(31), {playing(30)}},
        {&M::addMoneyTrampPoint, {"ID_MONEY_TRAMP"}},
        {&M::addEatPoint, {"ID_EAT"}},
        {&M::addFirstCratePoint, {"ID_CRASHER"}},
        {&M::addTrampPoint, {"ID_TRAMP_1", "ID_TRAMP_2"}},
        {&M::addTurnPoint, {"ID_TURN_1", "ID_TURN_2"}},
        {&M::addTurnPingPoint, {"ID_TURN_PING"}},
        {&M::addClockPoint, {"ID_CLOCK_1", "ID_CLOCK_2"}},
        {&M::addSaltoPoint, {"ID_SALTO_1", "ID_SALTO_2"}},
        {&M::addTurnLevelPoint, {"ID_TURN_LEVEL"}},
        {&M::addTrampLevelPoint, {"ID_TRAMP_LEVEL"}},
        {&M::addDeletePoint, {"ID_DELETE"}},
        {&M::addTurnRotatePoint, {"ID_TURN_ROTATE"}},
        {&M::addRestart, {"ID_THRUST"}},
        {&M::addStategicPoint, {"ID_STRAT"}, playing(51), {playing(50), playing(51, 1)}},
        {&M::addRestartPoint, {"ID_RESTART"}, playing(54), {playing(55), playing(54, 1)}},
        {&M::addAccuratePoint, {"ID_COUNT"}, leftWith(4), {leftWith(5)}},
        {&M::addWinterTourPoint, {"ID_TOURIST_1"}, progress(0, 20, 0), {progress(0, 19, 0)}},
        {&M::addSpringTourPoint, {"ID_TOURIST_2"}, progress(0, 40, 0), {progress(0, 39, 0)}},
        {&M::addTropicTourPoint, {"ID_TOURIST_3"}, progress(0, 60, 0), {progress(0, 59, 0)}},
        {&M::addWinterTourSuperPoint,
         {"ID_TOURIST_1_S"},
         progress(0, 19, 60),
         {progress(1, 20, 60)}},
        {&M::addSpringTourSuperPoint,
         {"ID_TOURIST_2_S"},
         progress(20, 39, 60),
         {progress(0, 39, 119)}},
        {&M::addTropicTourSuperPoint,
         {"ID_TOURIST_3_S"},
         progress(40, 59, 60),
         {progress(41, 60, 60)}},
        {&M::addUnlockWinterRace,
         {"ID_AMATEUR"},
         progress(0, 19, 40),
         {progress(0, 19, 39), progress(0, 18, 40)}},
        {&M::addUnlockSpringRace,
         {"ID_COLLECTOR"},
         progress(0, 39, 70),
         {progress(0, 39, 69), progress(0, 38, 70)}},
        {&M::addUnlockTropicRace,
         {"ID_FAN"},
         progress(0, 59, 100),
         {progress(0, 59, 99), progress(0, 58, 100)}},
    };
    // Collects the ids that were really earned. Comparing its size with the definitions makes a
    // new achievement without a row fail here.
    std::set<std::string> covered;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ids.front());
        for (const auto& miss : row.misses) {
            startAfresh();
            miss();
            (events().*row.event)();
            EXPECT_THAT(withPoints(), IsEmpty());
        }
        startAfresh();
        row.hit();
        const myAchivement& last = *user().getAchivement(row.ids.back());
        // It must still be open before every repetition, so one that is earned a point too early
        // fails as well as one that comes too late.
        for (int times = 0; times < last.maxPoint; ++times) {
            EXPECT_FALSE(last.achieved);
            (events().*row.event)();
        }
        EXPECT_TRUE(last.achieved);
        EXPECT_THAT(withPoints(), ::testing::UnorderedElementsAreArray(row.ids));
        covered.insert(row.ids.begin(), row.ids.end());
    }
    EXPECT_EQ(covered.size(), user().achievements.size());
}

TEST_F(AchievementTest, PerLevelCountKeepsItsBestAttempt) {
    for (int i = 0; i < 3; ++i) events().addTurnLevelPoint();
    events().purgeData();
    events().addTurnLevelPoint();
    events().addTurnLevelPoint();
    events().remTurnLevel();
    events().addTurnLevelPoint();
    // The first attempt counts 3. After the purge the second makes 2, loses 1 and gains 1, which
    // is 2 again, so the stored 3 stays.
    EXPECT_EQ(user().getAchivement("ID_TURN_LEVEL")->points, 3);
}

TEST_F(AchievementTest, IdThatTheDefinitionsLackIsIgnored) {
    // The empty definitions must be in place before startAfresh, so that the new user is made from
    // them.
    resources.write("default.plist", "<plist><dict/></plist>");
    startAfresh();
    events().addTrampPoint();
    events().addRestart();
    EXPECT_THAT(withPoints(), IsEmpty());
}

TEST_F(AchievementTest, NoticesShowInTurnAndNeverTwiceInARow) {
    myNotyfMgr& notices = *myNotyfMgr::getInstance();
    // The second A equals the notice before it and is dropped; the last A follows B and stays.
    // That leaves A, B, A to be shown.
    for (const char* text : {"A", "A", "B", "A"}) notices.addNotyfToShow(text);
    game->wait(0.7f);
    const Label& label = *findAll<Label>(&notices).front();
    EXPECT_EQ(label.getText(), "A");
    EXPECT_GT(label.getBoxOnScreen().origin.y, 0);
    game->wait(1.5f);
    // Just the first notice has left the queue by now, so the others wait their turn. The longer
    // wait below is enough for both of them to come and go.
    EXPECT_THAT(notices.getQueue(), ElementsAre("B", "A"));
    game->wait(4.4f);
    EXPECT_FALSE(label.isShowing());
}

}  // namespace
}  // namespace floe
