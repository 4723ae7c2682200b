/*
 * Plays whole levels to pin down what water does to the penguin: in winter it dives into a block
 * puzzle's water and the level is lost, while in spring and tropic it goes on after a splash. The
 * winter and jump tests build a board from text, set off through one helper that solves the puzzle
 * before tapping the penguin, then wait for a change of penguin state. From there they judge by
 * the sounds played, the height of the head and the way the level ends. The crash tests go the
 * same way but wait for the somersault and always end in a loss.
 */
#include "GameplayTest.h"
#include "audio/Audio.h"
#include "driver/PuzzleSolver.h"

namespace floe {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsSupersetOf;
using ::testing::Not;

constexpr const char* kSplashSound = "snd/salto_w.wav";
constexpr const char* kSpraySound = "snd/water_spray.wav";
constexpr const char* kIceThump = "snd/w_salto_g.wav";
constexpr const char* kGroundThump = "snd/salto_g.wav";

/// Beyond a one-row board from row 6 and a two-row board from row 9 alike.
const std::string kFinishBeyond = "14  . . . . X . . . .\n";

class WaterTest : public GameplayTest {
protected:
    /// Solves the board, sets out the solution and taps the penguin.
    void setOff(const std::string& level, Season season) {
        // The puzzle has to be solved before the tap, because an unsolved one refuses the start.
        open(level, season);
        solvePuzzle(*game);
        placeAll();
        player->start();
    }

    // The cast cuts off the fraction, so a head centre at 10.1 cells counts as row 10.
    static int headRow() { return static_cast<int>(penguin().getHeadPos().y / mgr().cellSize); }

    /// That it went under with its head's centre that far up the field, in cells, and that the
    /// level is then lost.
    void expectDive(float headAt) {
        // A failed ASSERT here leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(waitForPenguin(psStopped));
        // Taken at the moment of the stop, so that the later difference measures only the pause
        // between dive and defeat, 0.75 to 0.85 seconds.
        const double dived = game->getTime();
        EXPECT_NEAR(penguin().getHeadPos().y, headAt * mgr().cellSize, mgr().moveUnit);
        // Going under stops the penguin first; the level still counts as running until the pause
        // is over.
        EXPECT_EQ(mgr().state, gsRunning);
        EXPECT_THAT(audio().getAudibleEffects(), Not(Contains(EndsWith("_move.wav"))));
        EXPECT_EQ(waitForEnd(), gsLost);
        EXPECT_NEAR(game->getTime() - dived, 0.8, 0.05);
        EXPECT_EQ(timesPlayed(kSplashSound), 1);
        EXPECT_EQ(timesPlayed(kSpraySound), 1);
        EXPECT_EQ(timesPlayed("snd/bang.wav"), 0);
        EXPECT_EQ(penguin().state, psStopped);
        game->wait(1);
        EXPECT_THAT(shownTexts(), IsSupersetOf({text("RESTART"), text("TO_MAP")}));
    }
};

TEST_F(WaterTest, TheWinterPenguinDivesIntoThePuzzlesWaterButCrossesItsPieces) {
    const struct {
        const char* name;
        const char* board;
        /// 0 if it gets across.
        int waterRow;
    } cases[] = {
        {"the bare board", "puzzle blocks 6 3", 7},
        {"a piece beside the way", "puzzle blocks 6 3\n 7 1 1 1 . . . . . .", 7},
        {"water just past a piece", "puzzle blocks 6 4\n 7 . . . 1 1 1 . . .", 8},
        {"a piece across the way", "puzzle blocks 6 3\n 7 . . . 1 1 1 . . .", 0},
    };
    // A board's lowest and highest rows are frame, so "6 3" spans rows 6 to 8 with water in row 7
    // only, and "6 4" has water in rows 7 and 8. With a piece across row 7 of the latter, the dive
    // comes at row 8.
    for (const auto& [name, board, waterRow] : cases) {
        SCOPED_TRACE(name);
        setOff(kStart + kFinishBeyond + board, Season::winter);
        if (waterRow == 0) {
            EXPECT_EQ(waitForEnd(), gsWon);
            EXPECT_EQ(timesPlayed(kSplashSound), 0);
            continue;
        }
        // At once, as the head touches the water.
        expectDive(waterRow - 0.1f);
        // Points for ice are kept although the level is lost, but the next level stays closed.
        EXPECT_GT(pointsOf("ID_ICE"), 0);
        EXPECT_FALSE(user().levels[source.index + 1].open);
    }
}

TEST_F(WaterTest, AWinterJumpThumpsDownOnIceAndComesDownSilentlyInWater) {
    const struct {
        const char* name;
        const char* level;
        bool onIce;
        int waterRow;
    } cases[] = {
        {"into the water", "place springboard 4 6 up 2\n puzzle blocks 9 3", false, 10},
        {"onto a piece", "place springboard 4 6 up 2\n puzzle blocks 9 3\n 10 . . . 1 1 1 . . .",
         true, 0},
        {"onto the last ice before the water",
         "place springboard 4 6 up 2\n puzzle blocks 9 4\n 10 . . . 1 1 1 . . .", true, 11},
    };
    for (const auto& [name, level, onIce, waterRow] : cases) {
        SCOPED_TRACE(name);
        setOff(kStart + kFinishBeyond + level, Season::winter);
        // Without first waiting for the flight, the wait for its end would be over at once, with
        // the penguin still walking.
        ASSERT_TRUE(waitForPenguin(psFly));
        // Drops the sounds of the walk and the take-off, so that the counts below concern the
        // landing and what follows it.
        game->effectsPlayed.clear();
        ASSERT_TRUE(game->waitUntil([] { return penguin().state != psFly; }));
        EXPECT_EQ(timesPlayed(kIceThump), onIce ? 1 : 0);
        if (waterRow == 0) {
            EXPECT_EQ(waitForEnd(), gsWon);
        } else if (onIce) {
            // The jump ends on the piece in row 10, and the penguin walks on until its head
            // touches row 11, at 10.9 cells.
            expectDive(waterRow - 0.1f);
        } else {
            // On the next step, with the head already in the water.
            expectDive(waterRow + 0.1f);
        }
    }
}

// Runs in the two seasons in which water does not stop the penguin; winter has its own tests
// above.
class AfloatTest : public WaterTest, public ::testing::WithParamInterface<Season> {};

// The jump from row 6 ends with the head in row 10 and the tail in row 9. A finish or a clock at
// the head, or a piece under the tail, keeps the spray from sounding. A board "8 3" has its water
// in row 9, just where the tail comes down.
TEST_P(AfloatTest, AJumpSplashesDownOnlyInOpenWaterAndGoesOnEitherWay) {
    const struct {
        const char* name;
        std::string level;
        bool splashes;
    } cases[] = {
        {"open water", kFinishBeyond, true},
        {"the finish ahead", "10 . . . . X . . . .", false},
        {"a clock ahead", kFinishBeyond + "place clock 4 10", false},
        {"a piece under the tail", kFinishBeyond + "puzzle blocks 8 3\n 9 . . . 1 1 1 . . .",
         false},
        // Once the board is solved, only its pieces are ground.
        {"a piece beside the tail", kFinishBeyond + "puzzle blocks 8 3\n 9 1 1 1 . . . . . .",
         true},
    };
    const std::string springboard = kStart + "energy 150\n place springboard 4 6 up 2\n";
    for (const auto& [name, level, splashes] : cases) {
        SCOPED_TRACE(name);
        setOff(springboard + level, GetParam());
        ASSERT_TRUE(waitForPenguin(psFly));
        game->effectsPlayed.clear();
        ASSERT_TRUE(game->waitUntil([] { return penguin().state != psFly; }));
        EXPECT_EQ(headRow(), 10);
        EXPECT_EQ(timesPlayed(kSpraySound), splashes ? 1 : 0);
        EXPECT_EQ(waitForEnd(), gsWon);
        EXPECT_EQ(timesPlayed(kSplashSound), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Seasons, AfloatTest, ::testing::Values(Season::spring, Season::tropic));

using CrashLandingTest = SeasonTest;

TEST_P(CrashLandingTest, ASomersaultComesDownOnGroundOrInWaterByWhereItEnds) {
    // Heading right along row 7 from the left edge of the field.
    const std::string alongRow7 = R"(
        energy 100
        rows 20
         3  P . . . . . . . .
         2  P . . . . . . . .
        place turn 0 7 up right
    )";
    const struct {
        const char* name;
        std::string level;
        /// The winter penguin has ground under it everywhere but on the puzzle.
        bool groundInWinter;
        // Afloat, only a wall or a piece under the tail is ground, with one exception: a wall in
        // column 5 carries the tail to column 8 and the front to column 9, past the last column,
        // and that counts as ground too.
        bool groundAfloat;
    } cases[] = {
        // A crash into row 7 carries the tail on to row 10, and into column 4 on to column 7.
        {"a cell past a wall", kStart + "7 . . . . # . . . .", true, false},
        {"the last cell of a wall",
         kStart + "10 . . . . # . . . .\n 9 . . . . # . . . .\n 8 . . . . # . . . .\n" +
             "7 . . . . # . . . .",
         true, true},
        {"a piece", kStart + "7 . . . . # . . . .\n puzzle blocks 9 3\n 10 . . . 1 1 1 . . .", true,
         true},
        {"the board beside a piece",
         kStart + "7 . . . . # . . . .\n puzzle blocks 9 3\n 10 1 1 1 . . . . . .", false, false},
        {"the front in column 8", alongRow7 + "7 . . . . # . . . .", true, false},
        {"the front in column 9, over water", alongRow7 + "7 . . . . . # . . .", true, true},
    };
    const bool winter = GetParam() == Season::winter;
    for (const auto& [name, level, groundInWinter, groundAfloat] : cases) {
        SCOPED_TRACE(name);
        open(kFinishAside + level);
        solvePuzzle(*game);
        placeAll();
        player->start();
        ASSERT_TRUE(waitForPenguin(psSalto));
        // Cleared once the somersault has begun, so that the exact lists below hold the landing
        // alone and not the crash before it.
        game->effectsPlayed.clear();
        EXPECT_EQ(waitForEnd(), gsLost);
        const bool ground = winter ? groundInWinter : groundAfloat;
        if (ground) {
            EXPECT_THAT(game->effectsPlayed, ElementsAre(winter ? kIceThump : kGroundThump));
        } else {
            // ElementsAre also fixes the order, splash before spray, and lets no thump in beside
            // them.
            EXPECT_THAT(game->effectsPlayed, ElementsAre(kSplashSound, kSpraySound));
        }
        EXPECT_EQ(penguin().state, psStopped);
    }
}

INSTANTIATE_TEST_SUITE_P(Seasons, CrashLandingTest, kEverySeason);

}  // namespace
}  // namespace floe
