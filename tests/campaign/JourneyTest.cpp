/*
 * Plays the whole campaign as one new player, through the screens that a person would use. For
 * each level it taps through the story pages, waits for the field, wins and chooses to go on, so
 * every level depends on the one before. At a few levels it first repeats runs to earn
 * achievements that the solution alone would miss. In the end the player's profile must hold all
 * fish and achievements.
 */
#include <map>

#include "driver/Player.h"
#include "driver/PuzzleSolver.h"
#include "gameplay/hud/myGameScene.h"
#include "screens/ScreenTest.h"

namespace floe {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

using Screens = std::vector<std::string>;

/// The comics and lessons, by the level that they come before.
const std::map<int, Screens> kStory = {
    {0, {"myCPage1", "myCPage2", "myHSPage1"}},
    {1, {"myHSPage2"}},
    {2, {"myHSPage3"}},
    {9, {"myHSPage4"}},
    {11, {"myHSPage5"}},
    {20, {"myCPage3"}},
    {40, {"myCPage4"}},
    {kLevelCount, {"myCPage5", "myCPage6"}},
};

// Where the player lingers for the achievements that faultless play does not earn.
constexpr int kWallAheadLevel = 1;
constexpr int kWaterAheadLevel = 10;
constexpr int kClockLevel = 15;

// A bound, so that a page that never gives way ends in a failed wait for the next scene instead of
// an endless loop.
constexpr int kMostTapsOnAPage = 40;
// After this many runs the test goes on; an achievement still missing then shows up in the last
// check.
constexpr int kMostAttempts = 25;

/// One player's whole game. It looks at the game, but changes it by touches and keys alone.
class JourneyTest : public ScreenTest {
protected:
    void beginAs(const std::string& name) {
        openMainMenu();
        player.emplace(*game);
        // Slot 1, the same that is read back through userViaIndex at the end.
        tapAndWait(button("usr_btn", 1));
        game->runtime().insertText(name + "\n");
        game->wait(0.6f);
        game->press("usr_btn_n.png");
        game->waitForScene("myLevelMenuScene");
        game->tapNode(popUp(0));
    }

    void readStoryBefore(int level) {
        if (!kStory.contains(level)) return;
        for (const std::string& page : kStory.at(level)) {
            game->waitForScene(page);
            // The number of taps that a page needs is not fixed, so it is tapped until the scene
            // has another name.
            for (int taps = 0; taps < kMostTapsOnAPage && Driver::getSceneName() == page; ++taps) {
                game->tap(at(0.5f, 0.5f));
                game->wait(0.4f);
            }
        }
    }

    void waitForLevel() {
        // A failed ASSERT leaves only this function, so a caller that must stop as well wraps it
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(game->waitUntil([] {
            // The scene can be found while the stage is still changing to it, so both are asked.
            return findFirst<myGameScene>() && !stage().isChangingScene();
        })) << Driver::getSceneName();
        game->wait(1);
    }

    void choose(const std::string& stringId) {
        game->wait(1);
        game->pressText(stringId);
    }

    /// Runs the field as it stands and restarts, over and over.
    void repeatUntilEarned(const std::string& id, const LevelSource& level) {
        // Does nothing if the achievement is already there. Otherwise it ends with a restart,
        // which leaves the level ready for the next step.
        for (int attempt = 0; attempt < kMostAttempts && !isEarned(id); ++attempt) {
            player->start();
            player->playRun(level);
            restart();
        }
    }

    void restart() {
        choose("RESTART");
        waitForLevel();
    }

    void dropATurnOnThePenguin(const LevelSource& level) {
        player->openObjectMenu();
        const auto turn = player->takeFromMenu(kTurnName);
        ASSERT_TRUE(turn);
        player->dropAt(*turn, level.level.penguin);
    }

    // Earns the level's side achievements first, then places the stored solution and returns
    // whether its run wins. The order matters: the wall and water runs need the field without the
    // solution.
    bool win(const LevelSource& level) {
        solvePuzzle(*game);
        if (level.index == kWallAheadLevel) {
            dropATurnOnThePenguin(level);
            repeatUntilEarned("ID_SALTO_2", level);
        }
        if (level.index == kWaterAheadLevel) repeatUntilEarned("ID_ICE", level);
        for (const Placement& placement : level.solution.placements) player->place(placement);
        // These runs, unlike the others, need the solution in place.
        if (level.index == kClockLevel) repeatUntilEarned("ID_CLOCK_2", level);
        player->start();
        return player->playRun(level);
    }

    static bool isEarned(const std::string& id) { return user().getAchivement(id)->achieved; }

    // Takes the profile as an argument, so that it can look at one fetched by slot and not just at
    // the current user.
    static std::vector<std::string> unearned(const myUser& profile) {
        std::vector<std::string> ids;
        for (const myAchivement& achievement : profile.achievements) {
            if (!achievement.achieved) ids.push_back(achievement.id);
        }
        return ids;
    }

    std::optional<Player> player;
};

TEST_F(JourneyTest, ANewPlayerWinsEveryLevelAndEarnsEverything) {
    beginAs("Pip");
    for (const LevelSource& level : loadLevelSources(FLOEGLIDE_SOURCE "/assets/levels")) {
        SCOPED_TRACE(levelSourceName(level.index));
        readStoryBefore(level.index);
        ASSERT_NO_FATAL_FAILURE(waitForLevel());
        // The files and the game must agree on the order of the levels.
        ASSERT_EQ(mgr().currentLevel, level.index);
        ASSERT_TRUE(win(level));
        choose("NEXT");
    }
    // The closing pages are listed under the number after the last level.
    readStoryBefore(kLevelCount);
    game->waitForScene("mySplashScreen");
    game->waitForScene("myMainMenuScene");
    EXPECT_THAT(shownTexts(), Contains("Pip"));

    const auto saved = myUser::userViaIndex(1);
    ASSERT_TRUE(saved);
    // At three fish a level, 180 stand for 60 levels.
    EXPECT_EQ(saved->getFishCount(), 180);
    EXPECT_EQ(saved->achievements.size(), 32U);
    EXPECT_THAT(unearned(*saved), IsEmpty());
}

}  // namespace
}  // namespace floe
