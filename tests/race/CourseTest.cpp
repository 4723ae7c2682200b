/*
 * Takes race levels from the countdown to the end of the run and checks what the player sees,
 * hears and can do on the way. Most tests build the course from text and run once per season; one
 * plays the real race with its stored solution. Unlike other levels, a race starts its run by
 * itself when the countdown is over, so the tests watch the level's state to tell the two phases
 * apart.
 */
#include "RaceTest.h"
#include "audio/Audio.h"
#include "gameplay/objects/myStaticObject.h"

namespace floe {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsSupersetOf;
using ::testing::Not;

using CourseTest = RaceTest;

TEST_P(CourseTest, TheCountdownStartsTheRunAndWaitsDuringAPause) {
    open(kCourse);
    EXPECT_THAT(shownTexts(), IsSupersetOf({text("READY?"), text("TAP_LEFT"), text("TAP_RIGHT")}));
    EXPECT_THAT(audio().getMusic(), EndsWith("race_back.mp3"));
    // Pressing a button that is not on show throws, so this proves that a race offers no objects
    // to place.
    EXPECT_THROW(game->press("btn_object_n.png"), std::runtime_error);
    const auto shows = [](const std::string& line) {
        return [line] { return std::ranges::count(shownTexts(), line) > 0; };
    };

    ASSERT_TRUE(game->waitUntil(shows("3"), 1));
    tapCell({4, 2});
    // Neither the tap nor the steering may have an effect before the run.
    EXPECT_FALSE(steer(kLeft));
    ASSERT_TRUE(game->waitUntil(shows("2"), 1));
    // Pauses in the middle of a number, to show that the countdown resumes there and does not
    // begin the number again.
    game->wait(0.4f);
    pause();
    game->wait(10);
    EXPECT_THAT(shownTexts(), Contains("2"));
    choose("RESUME");
    ASSERT_TRUE(game->waitUntil([] { return !penguin().isPaused(); }));

    const double resumed = game->getTime();
    ASSERT_TRUE(game->waitUntil(shows(text("GO!!!"))));
    EXPECT_EQ(mgr().state, gsArranging);
    player->start();
    // The 2 had been up for 0.4, so 0.6 of it is left, and 1 and GO!!! take 1 each, which makes
    // 2.6. The 10 spent in the pause do not count.
    EXPECT_NEAR(game->getTime() - resumed, 2.6, 0.1);
    EXPECT_THAT(shownTexts(), ElementsAre("100"));
    EXPECT_EQ(timesPlayed("snd/timer_tick.wav"), 3);
    EXPECT_EQ(timesPlayed("snd/start_race.wav"), 1);
}

TEST_P(CourseTest, LeavingInTheLastMomentOfTheCountdownStartsNothing) {
    open(kCourse);
    ASSERT_TRUE(game->waitUntil([&] { return timesPlayed("snd/start_race.wav") > 0; }));
    // The final step takes 1 after the start sound, so this pauses about 0.1 before the run would
    // begin.
    game->wait(0.9f);
    pause();
    choose("TO_MAP");
    game->waitForScene("myLevelMenuScene");
    // Time enough for a start that was left pending to go off.
    game->wait(2);
    EXPECT_NE(mgr().state, gsRunning);
    EXPECT_THAT(audio().getMusic(), Not(EndsWith("race_back.mp3")));
}

TEST_P(CourseTest, AnUnusableFileStartsNoRunAndThePausePanelLeadsToTheMap) {
    expectMissing();
    const std::string whole = compileLevel(parseLevelSource(kCourse, race())).front().bytes;
    // An empty file, and one that lacks just its last byte.
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 1)}) {
        resources.write("lvl/" + levelFileName(race()), bytes);
        LevelTest::open(race());
        // Longer than a whole countdown, so a run would have begun by now.
        game->wait(7);
        game->tap(at(kLeft, 0.5f));
        EXPECT_EQ(mgr().state, gsArranging);
        pause();
        choose("TO_MAP");
        game->waitForScene("myLevelMenuScene");
    }
    // The file failed twice but is listed once.
    EXPECT_THAT(missingSoFar(), ElementsAre(EndsWith(levelFileName(race()))));
}

TEST_P(CourseTest, PresetsAreFreeAndOneOfAnUnknownNameIsSkipped) {
    install(kCourse + "preset clock 4 7\n preset springboard 4 12 up 4\n 16 . . . . # . . . .",
            race());
    // Renamed after the text was parsed, so the level file itself carries a name that the game
    // does not know.
    source.level.presets.front().name = "catapult.png";
    installSource();
    LevelTest::open(race());
    EXPECT_THAT(arrangement(), ElementsAre(source.level.presets.back()));
    // Still the full amount, so the springboard cost nothing.
    EXPECT_EQ(energy(), 100);
    // The block in row 16 stands in the penguin's column, so getting to row 20 shows that the
    // springboard works.
    EXPECT_TRUE(walkTo(20));
}

TEST_P(CourseTest, TheRealRaceIsLostUnsteeredAndWonAfterARestart) {
    source = loadLevelSource(FLOEGLIDE_SOURCE "/assets/levels/" + levelSourceName(race()));
    LevelTest::open(race());
    // No steering at all, so the run must be lost and the next level stay closed.
    EXPECT_EQ(waitForEnd(), gsLost);
    EXPECT_FALSE(user().levels[race() + 1].open);

    chooseAndReload("RESTART");
    EXPECT_EQ(energy(), source.level.energy);
    ASSERT_TRUE(player->solve(source));
    EXPECT_TRUE(user().levels[race() + 1].open);
    // Sounds of movement must not go on after the win.
    game->wait(2);
    EXPECT_THAT(audio().getAudibleEffects(), Not(Contains(EndsWith("_move.wav"))));
}

TEST_P(CourseTest, EachSeasonBuildsTheObstaclesOfItsOwnCodesAsWallsAndSkipsTheRest) {
    constexpr int kNone = -1;
    // The cell is the lower left one, and the cells are the width and height. The code begins with
    // the same two numbers: "1_3_1" is 1 wide and 3 high.
    struct Obstacle {
        const char* code;
        GridCell cell;
        GridCell cells;
        const char* picture;
        /// In winter, spring and the tropics; none where the season has no such code.
        std::array<int, 3> rotation;
    };
    // A wide block reuses the picture of the tall one, turned by 90: "2_1_1" shows "1_2_1.png".
    // The last code belongs to no season and must be skipped everywhere.
    const Obstacle obstacles[] = {
        {"1_2_1", {0, 4}, {1, 2}, "1_2_1.png", {0, 0, 0}},
        {"2_1_1", {1, 4}, {2, 1}, "1_2_1.png", {90, 90, 90}},
        {"2_2_1", {6, 4}, {2, 2}, "2_2_1.png", {0, 0, 0}},
        {"1_3_1", {8, 4}, {1, 3}, "1_3_1.png", {0, 0, 0}},
        {"3_1_1", {0, 8}, {3, 1}, "1_3_1.png", {90, 90, 90}},
        // In the penguin's way.
        {"1_1_1", {4, 12}, {1, 1}, "1_1_1.png", {0, 0, 180}},
        {"1_2_2", {8, 8}, {1, 2}, "1_2_2.png", {kNone, 0, kNone}},
        {"2_1_2", {6, 10}, {2, 1}, "1_2_2.png", {kNone, 90, kNone}},
        {"4_4_1", {1, 10}, {4, 4}, "4_4_1.png", {kNone, kNone, kNone}},
    };
    install(kCourse, race());
    // Written past the notation, which refuses a code that the season lacks.
    for (const Obstacle& obstacle : obstacles)
        source.level.terrain.push_back({obstacle.code, obstacle.cell});
    installSource();
    LevelTest::open(race());
    game->wait(0.2f);

    const float cell = mgr().cellSize;
    std::size_t drawn = 0;
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.code);
        // The season serves as the index, so the rotations must stand in the order of the
        // enumeration.
        const int rotation = obstacle.rotation[static_cast<std::size_t>(GetParam())];
        const auto blocks = findAll<myStaticObject>();
        const auto found = std::ranges::find_if(
            blocks, [&](const myStaticObject* block) { return block->name == obstacle.code; });
        if (rotation == kNone) {
            EXPECT_EQ(found, blocks.end());
            continue;
        }
        ASSERT_NE(found, blocks.end());
        const myStaticObject& block = **found;
        ++drawn;
        EXPECT_EQ(block.type, objectType::kStatic);
        // Compares addresses: the block in the node tree must be the very object that the manager
        // holds.
        EXPECT_TRUE(std::ranges::any_of(mgr().getGameObjects(),
                                        [&](const auto& object) { return object == &block; }));

        const Size size{obstacle.cells.column * cell, obstacle.cells.row * cell};
        EXPECT_EQ(block.getBoxInParent(), (Rect{mgr().gridToWorld(toPoint(obstacle.cell)), size}));
        std::vector<GridCell> covered;
        for (const auto& marker : block.getGridObjects())
            covered.push_back(toCell(marker->getGridPosition()) - obstacle.cell);
        // Goes column by column, as the order counts too: a block of 2 by 2 gives (0,0), (0,1),
        // (1,0), (1,1).
        std::vector<GridCell> expected;
        for (int column = 0; column < obstacle.cells.column; ++column) {
            for (int row = 0; row < obstacle.cells.row; ++row) expected.push_back({column, row});
        }
        EXPECT_EQ(covered, expected);
        ASSERT_EQ(block.getSensors().size(), 1U);
        EXPECT_EQ(block.getSensors().front()->type, sensorType::kBorder);
        EXPECT_EQ(block.getSensors().front()->boundingBox(), block.getBoxOnScreen());

        // The batch holds the picture centred on the block, and no waves.
        std::vector<const Sprite*> pictures;
        for (const auto& child : mgr().getObjectBatch()->getChildren()) {
            const auto* picture = dynamic_cast<const Sprite*>(child.get());
            // The picture is found by its place, the block's corner plus half its size. Exactly
            // one may be there, so an extra sprite at the same centre fails the test.
            if (picture && picture->getPosition() == block.getPosition() + size.centre())
                pictures.push_back(picture);
        }
        ASSERT_EQ(pictures.size(), 1U);
        EXPECT_EQ(pictures.front()->getFrame()->name, obstacle.picture);
        EXPECT_EQ(pictures.front()->getRotation(), static_cast<float>(rotation));
        EXPECT_EQ(pictures.front()->getZ(), -30);
    }
    // No block beyond those in the table: 6 in winter and the tropics, 8 in spring.
    EXPECT_EQ(findAll<myStaticObject>().size(), drawn);

    player->start();
    // Unsteered, the penguin walks into the block at column 4, row 12, with a single bang.
    EXPECT_EQ(waitForEnd(), gsLost);
    EXPECT_EQ(timesPlayed("snd/bang.wav"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seasons, CourseTest, kEverySeason);

/// The column in which the penguin walks up to the spring finish, whose line spans the field.
class SpringFinishTest : public GameplayTest, public ::testing::WithParamInterface<int> {};

// Walks straight up from each column in turn. The win must come without a bang, so the line may
// have no end that acts as a wall.
TEST_P(SpringFinishTest, ThePenguinWinsFromWhicheverColumnItCrossesTheLine) {
    const int column = GetParam();
    // The goal's sign in the last column puts the line's left end on the field's.
    LevelTest::open(
        "energy 100\nrows 30\n" + lane(12, 8, 'X') + lane(3, column, 'P') + lane(2, column, 'P'),
        raceLevelOf(Season::spring));
    player->start();
    EXPECT_EQ(waitForEnd(), gsWon);
    EXPECT_EQ(timesPlayed("snd/bang.wav"), 0);
}

// The end of the range is left out, so the last run is in column kGridColumns - 1.
INSTANTIATE_TEST_SUITE_P(Columns, SpringFinishTest, ::testing::Range(0, kGridColumns));

}  // namespace
}  // namespace floe
