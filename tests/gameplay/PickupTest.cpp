/*
 * Plays small levels written as text grids in each season and checks what taps on coins, crates
 * and frozen fish do to sounds, counters and the outcome. A test opens a level, mostly lets a
 * clock hold the penguin while it taps cells, and then compares running totals or waits for the
 * end. The last one has the player solve a whole level, to check the score shown and stored.
 */
#include "GameplayTest.h"

namespace floe {
namespace {

using ::testing::IsSupersetOf;

class PickupTest : public SeasonTest {
protected:
    /// A clock holds the penguin, so that the view stands still.
    void startAndHold() {
        player->place(placementAt(kClockName, {4, 4}, Heading::up));
        player->start();
        ASSERT_TRUE(waitForPenguin(psTimer));
        game->wait(1);
    }
};

TEST_P(PickupTest, CratesAndCoinsAnswerOnlyDuringTheRunAndOnlyOnce) {
    open(kStart + kFinishAhead + "7 . o . . C . C . .");
    for (const int column : {1, 4, 6}) tapCell({column, 7});
    game->wait(0.5f);
    // Neither number can be negative, so a zero sum proves both are zero.
    EXPECT_EQ(timesPlayed("snd/wood_crash.wav") + result().coins, 0);

    startAndHold();
    // Column, then the totals after that tap. Column 6 needs two taps, one for the crate and one
    // for its coin; a third changes nothing.
    const std::tuple<int, int, int> taps[] = {{1, 0, 1}, {1, 0, 1}, {6, 1, 1},
                                              {6, 1, 2}, {6, 1, 2}, {4, 2, 2}};
    for (const auto& [column, cratesBroken, coins] : taps) {
        tapCell({column, 7});
        EXPECT_EQ(timesPlayed("snd/wood_crash.wav"), cratesBroken);
        EXPECT_EQ(result().coins, coins);
    }
    EXPECT_EQ(waitForEnd(), gsWon);
    // Column 4 was tapped once, which only broke its crate, so the third coin is picked on the way
    // to the finish.
    EXPECT_EQ(timesPlayed("snd/pick_coin.wav"), 3);
}

TEST_P(PickupTest, AFrozenFishTakesTwoTapsDuringTheRun) {
    for (const int taps : {1, 2, 3}) {
        SCOPED_TRACE(taps);
        open(kStart + kFinishAhead + "7 . . . . F . . . .");
        // This tap comes before the start and must not count: otherwise one tap later would
        // already free the fish and win.
        tapCell({4, 7});
        startAndHold();
        for (int tap = 0; tap < taps; ++tap) tapCell({4, 7});
        const bool winter = GetParam() == Season::winter;
        EXPECT_EQ(timesPlayed(winter ? "snd/ice_crash.wav" : "snd/wood_crash.wav"),
                  std::min(taps, 2));
        EXPECT_EQ(waitForEnd(), taps < 2 ? gsLost : gsWon);
        EXPECT_EQ(energy() > 50, taps >= 2);
    }
}

TEST_P(PickupTest, TwoCratesOnOneCoinGiveItOnce) {
    install(kStart + kFinishAhead + "7 . . . . C . . . .", levelOf(GetParam()));
    // A grid cell holds one sign, so the second crate goes straight into the level, which must
    // then be installed again.
    source.level.crates.push_back({4, 7});
    installSource();
    LevelTest::open(source.index);
    startAndHold();
    for (int tap = 0; tap < 4; ++tap) {
        tapCell({4, 7});
        game->wait(0.6f);
    }
    EXPECT_EQ(result().coins, 1);
    EXPECT_EQ(waitForEnd(), gsWon);
    EXPECT_EQ(timesPlayed("snd/pick_coin.wav"), 1);
}

TEST_P(PickupTest, ALevelIsLeftWhileACoinIsBeingPicked) {
    open(kStart + kFinishAhead + "7 . o . . . . . . .");
    startAndHold();
    tapCell({1, 7});
    pause();
    chooseAndReload("RESTART");
    EXPECT_EQ(result().coins, 0);
    EXPECT_EQ(world().bonusObjects.size(), 1);
}

TEST_P(PickupTest, TheScoreAddsEnergyFishAndCoins) {
    open(kStart + R"(
        energy 10
        rows 80
        74  . . . . X . . . .
        40  . o . . . . . . .
        30  . . . . o . . o .
        20  . . . . f . . . .
         6  . . . . f . . . .)");
    player->tapsCoins = true;
    ASSERT_TRUE(player->solve(source));
    game->wait(1);
    // Energy counts 1 a point, a fish 10 and a coin 15: 40 + 20 + 45 = 105.
    EXPECT_THAT(shownTexts(),
                IsSupersetOf(std::vector<std::string>{"40 = 40", "2 = 20", "3 = 45",
                                                      text("TOTAL") + " 105", text("GOOD_JOB_2")}));
    EXPECT_THAT(game->describeState(), ::testing::HasSubstr(R"("energy":40,"fish":2,"coins":3)"));
    const myUser stored(1);
    EXPECT_EQ(stored.levels[source.index].score, 105);
    EXPECT_EQ(stored.levels[source.index].fish, 2);
    EXPECT_TRUE(stored.levels[source.index + 1].open);
}

INSTANTIATE_TEST_SUITE_P(Seasons, PickupTest, kEverySeason);

}  // namespace
}  // namespace floe
