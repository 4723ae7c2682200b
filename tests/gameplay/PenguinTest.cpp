/*
 * Sends the penguin through turns, jumps, clocks, crashes and shortages of energy, and checks
 * where it stands, what it costs and what is heard. A test waits for the penguin's states in the
 * order they must come, so a state left out fails there and not at the end. Where a run is won,
 * its energy is often compared with runSolution, which works the same solution out from the level
 * source. The last test checks the quick refusal made before an object's sensors are asked,
 * against the sensors themselves.
 */
#include <random>

#include "GameplayTest.h"
#include "audio/Audio.h"
#include "driver/PuzzleSolver.h"
#include "levels/Run.h"
#include "race/CourseObjects.h"

namespace floe {
namespace {

using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::IsSupersetOf;
using ::testing::Not;

using PenguinTest = SeasonTest;

TEST_P(PenguinTest, AShortTapStartsItAndEveryCellCostsOne) {
    open(kStart + kFinishAhead);
    game->down(Player::screenPointOf({4, 2}));
    // Too long for a tap, so the release starts nothing; nor does a tap on the cell beside the
    // penguin.
    game->wait(0.4f);
    game->up(Player::screenPointOf({4, 2}));
    tapCell({5, 2});
    ASSERT_EQ(mgr().state, gsArranging);

    tapCell({4, 2});
    EXPECT_EQ(waitForEnd(), gsWon);
    // Six cells at one each, out of 100.
    EXPECT_EQ(energy(), 94);
    EXPECT_EQ(timesPlayed("snd/finish.wav"), 1);
    // The menu's button is gone once the level is over, and pressing what cannot be found throws.
    EXPECT_THROW(game->press("btn_object_n.png"), std::runtime_error);
}

TEST_P(PenguinTest, LeavesBothMouthsOfATurnAtEveryRotation) {
    using enum Heading;
    struct Bend {
        GridCell corner;
        Heading to;
    };
    // The first spiral turns clockwise and the second anticlockwise, four bends each, so together
    // they take every heading into a turn on either hand. Both end facing up, with the finish
    // further along the same column.
    const struct {
        const char* map;
        std::vector<Bend> bends;
        /// How far into the corner cell the penguin's tail is when it walks on.
        float tailInCorner;
    } spirals[] = {
        {"8 . . . . . X . . .\n 3 . . . P . . . . .\n 2 . . . P . . . . .",
         {{{3, 11}, right}, {{8, 11}, down}, {{8, 5}, left}, {{5, 5}, up}},
         0.3f},
        {"8 . . . . . . X . .\n 3 . . . . . . . P .\n 2 . . . . . . . P .",
         {{{7, 11}, left}, {{3, 11}, down}, {{3, 4}, right}, {{6, 4}, up}},
         0.4f},
    };
    for (const auto& [map, bends, tailInCorner] : spirals) {
        open(std::string("energy 100\nrows 20\n") + map);
        // The way out of one bend is the way into the next: up into {3, 11} and out to the right,
        // then right into {8, 11} and out downwards.
        Heading from = up;
        for (const auto& [corner, to] : bends)
            source.solution.placements.push_back(turnAt(corner, std::exchange(from, to), to));
        placeAll();
        player->start();
        for (const auto& [corner, to] : bends) {
            SCOPED_TRACE(::testing::Message() << corner.column << ' ' << corner.row);
            // The states are waited for in pairs, one pair per bend, so the check below falls on
            // the first frame of the walk out of this corner.
            ASSERT_TRUE(waitForPenguin(psTurn));
            ASSERT_TRUE(waitForPenguin(psMove));
            const Point ahead = toPoint(stepOf(to));
            EXPECT_EQ(penguin().direction, ahead);
            // It has walked for one frame since.
            const float along = (tailInCorner - 0.5f) * mgr().cellSize + mgr().moveUnit;
            // The tail is the middle of the penguin's lower edge, taken through its rotation. It
            // is measured from the centre of the corner cell: a tail 0.3 into the cell is 0.2
            // short of the centre, plus the one frame's step.
            const Point tail = penguin().toScreen(penguin().getSize().at(0.5f, 0));
            EXPECT_LT((tail - Player::screenPointOf(corner) - ahead * along).length(), 0.1f);
        }
        EXPECT_EQ(waitForEnd(), gsWon);
        // Walks and turns are charged frame by frame in the game and by rule in runSolution; the
        // two must agree to the unit.
        EXPECT_EQ(energy(), runSolution(source, source.solution).energyLeft);
    }
}

TEST_P(PenguinTest, LandsWhereTheKnobIsAndPicksUpInFlight) {
    // The springboard on row 6 covers rows 6 and 7, and the landing is on row 6, plus two, plus
    // the jump. The pickups on rows 8 and 9 lie below even the shortest landing, on row 10, so
    // each jump passes over both.
    for (const auto& [jump, landingRow] : {std::pair(2, 10), {3, 11}, {4, 12}}) {
        SCOPED_TRACE(jump);
        open(kStart + "15 . . . . X . . . .\n 9 . . . . * . . . .\n 8 . . . . @ . . . .\n" +
             "place springboard 4 6 up " + std::to_string(jump));
        placeAll();
        player->start();
        ASSERT_TRUE(waitForPenguin(psFly));
        ASSERT_TRUE(waitForPenguin(psMove));
        // Cutting the fraction off the height in cells gives the row the head is in.
        EXPECT_EQ(static_cast<int>(penguin().getHeadPos().y / mgr().cellSize), landingRow);
        EXPECT_EQ(result().fish, 1);
        EXPECT_EQ(result().coins, 1);
        EXPECT_EQ(waitForEnd(), gsWon);
        EXPECT_EQ(energy(), runSolution(source, source.solution).energyLeft);
    }
    EXPECT_GT(pointsOf("ID_MONEY_TRAMP"), 0);
}

TEST_P(PenguinTest, EveryCrashLosesTheLevel) {
    // Each line is added to a level that could otherwise go on. Among them are objects met from a
    // wrong side, bends that lead to an edge, and both ways for a jump to fail: from row 5 with a
    // jump of 2, the F on row 8 is hit in flight and the terrain on row 9 at the landing.
    const char* const crashes[] = {
        "7 . . . . # . . . .",
        "7 . . . . c . . . .",
        "7 . . . . F . . . .",
        "# nothing but the top edge",
        "place turn 4 7 up right",
        "place turn 4 7 up left",
        "place turn 4 7 up right\n place turn 7 7 right down",
        "place turn 4 7 left up",
        "place springboard 4 7 right 2",
        "place springboard 4 7 down 2",
        "place springboard 4 5 up 2\n 8 . . . . F . . . .",
        "place springboard 4 5 up 2\n 9 . . . . # . . . .",
        "place turn 4 7 up right\n place springboard 7 7 right 2",
    };
    for (const char* crash : crashes) {
        SCOPED_TRACE(crash);
        open(kStart + kFinishAside + crash);
        placeAll();
        player->start();
        // The steps fall silent as it hits, not only once the field stops for the panel.
        ASSERT_TRUE(waitForPenguin(psSalto));
        EXPECT_THAT(audio().getAudibleEffects(), Not(Contains(EndsWith("_move.wav"))));
        EXPECT_EQ(waitForEnd(), gsLost);
        EXPECT_EQ(timesPlayed("snd/bang.wav"), 1);
        EXPECT_EQ(result().fish, 0);
        // Heard again after a second, in case the steps come back with the panel.
        game->wait(1);
        EXPECT_THAT(audio().getAudibleEffects(), Not(Contains(EndsWith("_move.wav"))));
        EXPECT_THAT(shownTexts(), IsSupersetOf({text("RESTART"), text("TO_MAP")}));
    }
    // A lost level must not open the next one.
    EXPECT_FALSE(user().levels[source.index + 1].open);
}

TEST_P(PenguinTest, StopsWhereTheEnergyRunsOut) {
    // After 25 for a springboard or 10 for a turn, the first three cases have 4 left to walk with
    // and the last two 5. The last unit is never spent, so each ends with 1. The one unit more is
    // just enough to get through the turn or the jump, which is why only the turn's case ends at
    // 90 degrees.
    const struct {
        const char* level;
        int refusals;
        float rotation;
    } cases[] = {
        {"energy 4", 1, 0},
        {"energy 29\n place springboard 4 6 up 2", 1, 0},
        {"energy 14\n place turn 4 7 up right", 1, 0},
        // Refused at the end of a turn or a jump, it still walks to the next cell.
        {"energy 15\n place turn 4 7 up right", 2, 90},
        {"energy 30\n place springboard 4 6 up 2", 2, 0},
    };
    for (const auto& [level, refusals, rotation] : cases) {
        SCOPED_TRACE(level);
        open(kStart + kFinishAside + level);
        EXPECT_FALSE(player->solve(source));
        EXPECT_EQ(energy(), 1);
        EXPECT_EQ(timesPlayed(kRefusalSound), refusals);
        // Running dry is a loss without a crash.
        EXPECT_EQ(timesPlayed("snd/bang.wav"), 0);
        EXPECT_EQ(penguin().getRotation(), rotation);
        EXPECT_THAT(audio().getAudibleEffects(), Not(Contains(EndsWith("_move.wav"))));
    }
}

TEST_P(PenguinTest, AClockHoldsItForFiveSecondsOrUntilATap) {
    open(kStart + "energy 150\n 14 . . . . X . . . .\n place clock 4 6\n place clock 4 10");
    placeAll();
    player->start();
    ASSERT_TRUE(waitForPenguin(psTimer));
    const double stopped = game->getTime();
    // The clock that stopped the penguin has left the field; the one on row 10 remains.
    EXPECT_EQ(arrangement().size(), 1);
    game->wait(2.5f);
    // Seconds are rounded up: 2.5 remain and 3 is shown. At the second clock 4.5 remain and 5 is
    // shown.
    EXPECT_THAT(shownTexts(), Contains("3"));
    ASSERT_TRUE(waitForPenguin(psMove));
    EXPECT_NEAR(game->getTime() - stopped, 5, 0.1);
    EXPECT_EQ(timesPlayed("snd/timer_tick.wav"), 5);

    ASSERT_TRUE(waitForPenguin(psTimer));
    game->wait(0.5f);
    EXPECT_THAT(shownTexts(), Contains("5"));
    game->tapNode(penguin());
    EXPECT_EQ(penguin().state, psMove);
    EXPECT_EQ(waitForEnd(), gsWon);
    // The full wait ticked five times; the second clock had ticked once when the tap ended it.
    EXPECT_EQ(timesPlayed("snd/timer_tick.wav"), 6);
    // The two clocks cost 100 of the 150, and the walk takes more.
    EXPECT_LT(energy(), 50);
}

TEST_P(PenguinTest, TheViewDoesNotCoastAwayFromItAtAClock) {
    open(kStart + "energy 150\n 16 . . . . X . . . .\n place clock 4 7");
    placeAll();
    player->start();
    ASSERT_TRUE(waitForPenguin(psTimer));
    // Three seconds are inside the five for which the clock holds, so the penguin has not moved
    // while the view had time to drift.
    game->wait(3);
    EXPECT_GT(penguin().getBoxOnScreen().centre().y, 0.5f * mgr().cellSize);
}

TEST_P(PenguinTest, TheSameSolutionWinsAtEveryFrameRate) {
    launch();
    // Steps differ in length with the rate, so a check that looks only at exact positions could
    // miss a cell, a mouth or a landing at one rate and not at another.
    for (const int rate : {30, 60, 120}) {
        SCOPED_TRACE(rate);
        game->setFrameRate(rate);
        // The springboard carries the penguin from row 6 to row 11, over the pickup on row 8 and
        // the terrain on row 9. Two turns then lead it to column 1, where it meets the C on row 26
        // before the F on row 28.
        open(kStart + R"(
            rows 40
            33  . X . . . . . . .
            28  . F . . . . . . .
            26  . C . . . . . . .
             9  . . . . # . . . .
             8  . . . . @ . . . .
            place springboard 4 6 up 3
            place turn 4 14 up left
            place turn 1 14 left up)");
        EXPECT_TRUE(player->solve(source));
        EXPECT_EQ(energy(), runSolution(source, source.solution).energyLeft);
    }
}

INSTANTIATE_TEST_SUITE_P(Seasons, PenguinTest, kEverySeason);

/// The penguin asks an object whether it may meet its head before asking the object's sensors;
/// a wrong no would let it walk through a border or past a turn.
TEST_F(GameplayTest, AnObjectMayMeetEveryBoxThatOneOfItsSensorsMeetsAndNoneFarAway) {
    // A fixed seed, so a failure comes back on the next run.
    std::mt19937 random(52);
    std::uniform_real_distribution<float> share(-1, 1);
    // The exact answer, from the sensors one by one, against which the quick one is held.
    const auto anyMeets = [](const myObject& object, const Rect& box) {
        return std::ranges::any_of(object.getSensors(), [&](const auto& sensor) {
            return sensor->boundingBox().meets(box);
        });
    };
    const auto check = [&](const myObject& object) {
        const float cell = mgr().cellSize;
        for (const auto& sensor : object.getSensors()) {
            const Rect box = sensor->boundingBox();
            // Sensors turned off meet nothing.
            if (box.isEmpty()) continue;
            // Boxes that only touch a side, as a walk along a row meets its neighbours' sensors.
            const Size small{cell / 4, cell / 4};
            // A quarter-cell box against each side of the sensor, sharing an edge or part of one
            // but no area.
            const Rect touching[] = {{{box.right(), box.origin.y}, small},
                                     {{box.origin.x - small.width, box.top()}, small},
                                     {{box.origin.x, box.top()}, small},
                                     {{box.right(), box.origin.y - small.height}, small}};
            for (const Rect& near : touching) {
                // Guards the test itself: these boxes prove something only as long as meets()
                // counts touching as meeting.
                ASSERT_TRUE(box.meets(near));
                EXPECT_TRUE(object.mayMeetSensors(near)) << object.name;
            }
            for (int i = 0; i < 20; ++i) {
                // Boxes up to a cell wide, starting within two cells of the sensor's centre on
                // either axis, so that some meet it and some do not.
                const float side = cell * std::abs(share(random));
                const Rect near{box.centre() + Point{share(random), share(random)} * 2 * cell,
                                {side, side}};
                // Checked one way only. A yes for a box that meets no sensor merely costs a closer
                // look, but a no for one that does loses a contact.
                if (anyMeets(object, near)) {
                    EXPECT_TRUE(object.mayMeetSensors(near)) << object.name;
                }
            }
            const Rect far{{box.right() + 2 * cell, box.top() + 2 * cell}, small};
            // Without this, an object that answers yes to everything would pass. Another sensor of
            // the same object may reach this far, and then yes is right.
            if (!anyMeets(object, far)) {
                EXPECT_FALSE(object.mayMeetSensors(far)) << object.name;
            }
        }
    };
    // A finish whose sensor reaches below its own box, in sight.
    open(kStart + kFinishAhead);
    const Ref<myObject> finish = make<myWinterRaceFinish>(Point{3, 4});
    world().objectLayer->add(finish);
    check(*finish);
    // Turned arrows and springboards, coins whose sensors are off, and a race.
    for (const int index : {12, 19, 24, 52}) {
        SCOPED_TRACE(index);
        // Loaded into source because placeAll takes the solution from there.
        source = loadLevelSource(FLOEGLIDE_SOURCE "/assets/levels/" + levelSourceName(index));
        open(index);
        solvePuzzle(*game);
        placeAll();
        player->start();
        // At most twelve looks, 0.7 seconds apart, so objects are checked in the different states
        // a run puts them in, and a run that ends early stops the loop.
        for (int look = 0; look < 12 && mgr().state == gsRunning; ++look) {
            for (const auto* objects : {&world().gameObjects, &world().bonusObjects}) {
                for (const auto& object : *objects) check(*object);
            }
            // Kept outside the loops over the lists, as the running game may change them.
            game->wait(0.7f);
        }
    }
}

}  // namespace
}  // namespace floe
