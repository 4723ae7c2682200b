/*
 * Drives the pause panel and the ways out of a level: resuming, restarting, going to the map, and
 * on to the next level or the race. The panel comes up by its button or when the game returns from
 * the background, and the tests time either against touches, closing animations and changes of
 * scene. What the panel does is judged from outside, by the labels in sight, the effects that can
 * be heard and whether the penguin's position changes.
 */
#include "GameplayTest.h"
#include "audio/Audio.h"
#include "services/myNotyfMgr.h"

namespace floe {
namespace {

using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::Not;

// Matches the steps by the end of the effect's name, whatever stands before it.
const auto kHasSteps = Contains(EndsWith("_move.wav"));

class PauseTest : public SeasonTest {
protected:
    // The finish is on row 55, so the walk outlasts the waits of the tests. A failed assertion in
    // here leaves only this helper, and the calling test goes on.
    void startWalking() {
        open(kStart + "rows 60\n 55 . . . . X . . . .");
        player->start();
        ASSERT_TRUE(waitForPenguin(psMove));
        game->wait(0.6f);
    }

    // Both calls follow at once, with no frame between them.
    void leaveAndReturn() {
        game->runtime().enterBackground();
        game->runtime().enterForeground();
    }

    // RESUME stands for the whole panel, as the other buttons depend on the state of the level.
    static bool showsPanel() { return std::ranges::count(shownTexts(), text("RESUME")) > 0; }

    // Lets a tenth of a second pass to find out, so asking also moves the game on.
    bool penguinMoves() {
        const Point before = penguin().getPosition();
        game->wait(0.1f);
        return penguin().getPosition() != before;
    }
};

TEST_P(PauseTest, HoldsThePenguinAndItsStepsWhichEndWithTheLevel) {
    startWalking();
    EXPECT_THAT(audio().getAudibleEffects(), kHasSteps);
    pause();
    game->wait(1);
    EXPECT_FALSE(penguinMoves());
    EXPECT_THAT(audio().getAudibleEffects(), Not(kHasSteps));
    EXPECT_THAT(shownTexts(), Contains(text("RESTART")));
    // CLEAN belongs to arranging and must not be offered once the penguin walks.
    EXPECT_THAT(shownTexts(), Not(Contains(text("CLEAN"))));

    // A tap beside the panel closes it as RESUME does.
    game->tap(at(0.1f, 0.5f));
    game->wait(0.7f);
    EXPECT_TRUE(penguinMoves());
    EXPECT_THAT(audio().getAudibleEffects(), kHasSteps);

    pause();
    choose("TO_MAP");
    game->waitForScene("myLevelMenuScene");
    game->wait(5);
    // Silence alone would not do: a loop that was only paused would still keep its channel busy.
    EXPECT_EQ(audio().getBusyChannels(), 0);
}

TEST_P(PauseTest, ARequestWhileThePanelClosesLeavesItUsable) {
    startWalking();
    // Moments early, midway and late in the closing, which is over within the 0.7 seconds waited
    // below.
    for (const float closingFor : {0.05f, 0.3f, 0.55f}) {
        SCOPED_TRACE(closingFor);
        pause();
        choose("RESUME");
        game->wait(closingFor);
        leaveAndReturn();
        game->wait(1);
        // The request must win over the closing, leaving a panel that is fully back, holds the
        // penguin and can be resumed.
        ASSERT_TRUE(showsPanel());
        EXPECT_FALSE(penguinMoves());
        choose("RESUME");
        game->wait(0.7f);
        EXPECT_FALSE(showsPanel());
        EXPECT_TRUE(penguinMoves());
    }
}

TEST_P(PauseTest, ARequestDuringAChangeOfSceneLeavesTheLevelPlayable) {
    startWalking();
    const std::string level = Driver::getSceneName();
    // While the old level fades out, and while the new one fades in.
    for (const std::string& comingIn : {std::string("myLoadingScene"), level}) {
        SCOPED_TRACE(comingIn);
        pause();
        choose("RESTART");
        // The old and the new level have the same scene name, so waiting for that alone would end
        // at once, before the change had begun.
        game->waitUntil([] { return Driver::getSceneName() == "myLoadingScene"; });
        game->waitUntil([&] { return Driver::getSceneName() == comingIn; });
        ASSERT_TRUE(stage().isChangingScene());
        leaveAndReturn();
        game->waitForScene(level);
        game->wait(1);
        // Whether the request brings the panel up is left open here; a paused penguin without a
        // panel, or a panel over a moving one, is not.
        EXPECT_EQ(showsPanel(), penguin().isPaused());
        if (showsPanel()) choose("RESUME");
        game->wait(1);
        player->start();
        EXPECT_TRUE(waitForPenguin(psMove));
    }
}

TEST_P(PauseTest, AFingerLiftedOffThePenguinUnderThePanelChangesNothing) {
    open(kStart + kFinishAhead);
    // Held for less than a tap, while a second finger taps the pause button.
    game->down(Player::screenPointOf({4, 2}), 1);
    // So short a touch would start the penguin if it were lifted now. The release comes with the
    // panel up and must not complete the tap.
    game->wait(0.05f);
    pause();
    EXPECT_EQ(mgr().state, gsArranging);
    game->wait(1);
    game->up(Player::screenPointOf({4, 2}), 1);
    EXPECT_EQ(mgr().state, gsArranging);
    EXPECT_FALSE(penguinMoves());

    choose("RESUME");
    game->wait(1);
    // The penguin must still answer to a proper tap after the one that was cut off.
    tapCell({4, 2});
    EXPECT_TRUE(waitForPenguin(psMove));
}

TEST_P(PauseTest, APauseIsNoTapOnThePenguin) {
    // Asks for the penguin's box again at the release, so the finger is lifted where the penguin
    // is then.
    const auto holdAndPause = [this] {
        game->down(penguin().getBoxOnScreen().centre(), 1);
        game->wait(0.05f);
        pause();
        EXPECT_THAT(myNotyfMgr::getInstance()->getQueue(), IsEmpty());
        game->wait(1);
        game->up(penguin().getBoxOnScreen().centre(), 1);
        choose("RESUME");
        game->wait(1);
    };
    // With the puzzle unsolved, a tap on the penguin brings the CLEAR_MINI message. That makes a
    // tap visible without a start: the queue stays empty after the pause, and the real tap below
    // fills it.
    open(kStart + "rows 30\n 25 . . . . X . . . .\n puzzle fifteen 6 3");
    holdAndPause();
    EXPECT_EQ(timesPlayed("snd/low_energy.wav"), 0);
    tapCell({4, 2});
    EXPECT_THAT(myNotyfMgr::getInstance()->getQueue(), Contains(text("CLEAR_MINI")));

    // At a clock a tap sends the penguin on, so here a tap taken by mistake would show as a walk.
    // The time that passes unpaused is about a second, well within the five for which a clock
    // holds.
    open(kStart + "energy 150\n 14 . . . . X . . . .\n place clock 4 6");
    placeAll();
    player->start();
    ASSERT_TRUE(waitForPenguin(psTimer));
    holdAndPause();
    EXPECT_EQ(penguin().state, psTimer) << "the clock still holds it";
}

TEST_P(PauseTest, AnOpenObjectMenuSellsNothingFromUnderThePanel) {
    open(kStart + kFinishAside);
    player->openObjectMenu();
    leaveAndReturn();
    // One tap beside the panel, over the open menu. It may close the panel but must not also buy
    // what lies beneath.
    game->tap(at(0.25f, 0.7f));
    game->wait(1);
    EXPECT_FALSE(showsPanel());
    EXPECT_THAT(arrangement(), IsEmpty());
    EXPECT_EQ(energy(), 100);
}

INSTANTIATE_TEST_SUITE_P(Seasons, PauseTest, kEverySeason);

using WayOnTest = SeasonTest;

TEST_P(WayOnTest, NextAndSkipOpenTheNextLevelWithAnEmptyField) {
    // The solution has a turn, so that the field is not empty when the level is left, and an
    // object carried into the next level would show.
    const std::string level = kStart + kFinishAhead + "place turn 1 7 up right";
    install(level, levelOf(GetParam()) + 1);
    install(level, levelOf(GetParam()) + 2);
    open(level);
    ASSERT_TRUE(player->solve(source));
    chooseAndReload("NEXT");
    EXPECT_EQ(mgr().currentLevel, source.index + 1);
    EXPECT_THAT(arrangement(), IsEmpty());

    // The second way on leaves during a run, after 10 was spent; the next level must start with
    // its own 100.
    placeAll();
    player->start();
    pause();
    chooseAndReload("SKIP_LEVEL");
    EXPECT_EQ(mgr().currentLevel, source.index + 2);
    EXPECT_THAT(arrangement(), IsEmpty());
    EXPECT_EQ(energy(), 100);
}

TEST_P(WayOnTest, TheRaceAsksForEnoughFish) {
    const int race = raceLevelOf(GetParam());
    // Spreads the fish over the levels, up to three each: 7 become 3, 3 and 1. The level before
    // the race is set to 0, so what it adds can come only from the run about to be played.
    const auto openWithFish = [&](int fish) {
        LevelTest::open(kStart + kFinishAhead + "6 . . . . f . . . .", race - 1);
        for (myLevelData& level : user().levels) {
            const bool inPlay = &level == &user().levels[race - 1];
            level.fish = inPlay ? 0 : std::min(fish, 3);
            level.open = true;
            fish -= level.fish;
        }
    };
    const int needed = fishNeededForRace(GetParam());

    // The level holds one fish in the penguin's way. Two short before the run is therefore still
    // one short after it, and the race stays shut.
    openWithFish(needed - 2);
    ASSERT_TRUE(player->solve(source));
    choose("NEXT");
    game->wait(1);
    EXPECT_THAT(shownTexts(), Contains(text("ISUF_FISH")));
    choose("TO_MAP");
    game->waitForScene("myLevelMenuScene");

    // One short now. Skipping eats no fish and must lead nowhere, while solving brings the one
    // that is missing.
    openWithFish(needed - 1);
    pause();
    choose("SKIP_LEVEL");
    EXPECT_EQ(mgr().currentLevel, race - 1);
    // The touch fell through the greyed button, and closed the panel.
    game->wait(1);
    ASSERT_TRUE(player->solve(source));
    choose("NEXT");
    EXPECT_EQ(mgr().currentLevel, race) << "the fish just eaten counts";
}

INSTANTIATE_TEST_SUITE_P(Seasons, WayOnTest, kEverySeason);

}  // namespace
}  // namespace floe
