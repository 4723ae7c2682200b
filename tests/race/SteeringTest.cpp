/*
 * Taps to the left and right of the penguin on a race course and checks when a tap becomes a
 * strafe, what it costs and where it lands. Each test first calls setOff, which loads the course
 * and waits out the countdown, then steers. Since steer reads the state right after its tap, the
 * penguin must first be brought to psMove, and often to a given row, for a refusal to mean
 * anything.
 */
#include "RaceTest.h"

namespace floe {
namespace {

class SteeringTest : public RaceTest {
protected:
    static bool isMirrored() {
        return std::ranges::any_of(findAll<Sprite>(&penguin()),
                                   [](const Sprite* part) { return part->getScaleX() < 0; });
    }
};

TEST_P(SteeringTest, AStrafeGoesOneCellAsideAndOnForOneEnergyAtAnyFrameRate) {
    setOff(kCourse);
    // Left comes before right, so each frame rate starts from the same column.
    for (const int frameRate : {60, 24, 144}) {
        SCOPED_TRACE(frameRate);
        game->setFrameRate(frameRate);
        // The very middle counts as the right.
        for (const auto& [across, side] : {std::pair{0.499f, -1.0f}, {0.5f, 1.0f}}) {
            const Point from = penguin().getPosition();
            const int energyBefore = energy();
            ASSERT_TRUE(steer(across));
            // This returns true merely because the first hop still runs, so the energy has to show
            // that the tap was ignored.
            steer(across);
            EXPECT_EQ(energy(), energyBefore - 1) << "a tap during the hop is ignored";
            ASSERT_TRUE(waitForPenguin(psMove));
            const Point cells = (penguin().getPosition() - from) * (1 / mgr().cellSize);
            EXPECT_NEAR(cells.x, side, 0.001);
            EXPECT_NEAR(cells.y, 1.15, 0.16) << "it may have walked on for a frame";
        }
    }
}

TEST_P(SteeringTest, TheEdgesOfTheCourseRefuseAStrafe) {
    setOff(kCourse);
    for (const auto& [across, edge] : {std::pair{kLeft, 0}, {kRight, 8}}) {
        // From column 4 this makes four hops to column 0, then eight from there to column 8.
        for (int left = std::abs(edge - front().column); left > 0; --left) {
            ASSERT_TRUE(steer(across));
            game->wait(kHop);
        }
        ASSERT_EQ(front().column, edge);
        const int energyBefore = energy();
        EXPECT_FALSE(steer(across));
        EXPECT_EQ(energy(), energyBefore);
    }
}

TEST_P(SteeringTest, APuzzleCellBesideTheFrontCellBlocksThatSideOnly) {
    // In winter the pieces are the ground, and later the walls: either way a lane in column 4.
    const bool winter = GetParam() == Season::winter;
    setOff(kCourse + "puzzle blocks 10 6\n" +
           (winter ? R"(
        14  . . . . 2 2 . . .
        13  . . . . 2 2 . . .
        12  . . . . 1 1 . . .
        11  . . . . 1 1 . . .)"
                   : R"(
        12  . . 1 1 . . . . .
        11  . . 1 1 . . . . .)"));
    ASSERT_TRUE(walkTo(12));
    // The blocked side goes first: a refused tap leaves the penguin walking, ready for the other.
    EXPECT_FALSE(steer(kLeft));
    EXPECT_TRUE(steer(kRight));
}

TEST_P(SteeringTest, HeadingDownTheSidesAreTheScreensAndSidewaysThereAreNone) {
    setOff(kCourse + "preset turn 4 16 up right\n preset turn 7 16 right down");
    ASSERT_TRUE(waitForPenguin(psTurn));
    EXPECT_FALSE(steer(kLeft));
    ASSERT_TRUE(waitForPenguin(psMove));
    EXPECT_FALSE(steer(kLeft));

    ASSERT_TRUE(walkTo(12));
    ASSERT_TRUE(steer(kLeft));
    ASSERT_TRUE(waitForPenguin(psMove));
    // The tap on the left takes column 7 to 6, although that is the penguin's own right as it
    // heads down, and the hop takes row 12 on to 11.
    EXPECT_EQ(front(), (GridCell{6, 11}));
}

TEST_P(SteeringTest, AClockRunsItsFullTimeAndLeavesTheSteering) {
    setOff(kCourse + "preset clock 4 10");
    ASSERT_TRUE(waitForPenguin(psTimer));
    const double stopped = game->getTime();
    game->tapNode(penguin());
    ASSERT_TRUE(waitForPenguin(psMove));
    EXPECT_NEAR(game->getTime() - stopped, 5, 0.1);
    EXPECT_TRUE(steer(kRight));
}

TEST_P(SteeringTest, AClockMetInMidHopLeavesThePenguinUnmirroredInItsLane) {
    setOff(kCourse + "preset clock 3 10");
    ASSERT_TRUE(walkTo(9));
    game->wait(0.05f);
    ASSERT_TRUE(steer(kLeft));
    // Shorter than kHop, so the clock in column 3 cuts the hop off before it ends.
    game->wait(0.14f);
    ASSERT_EQ(penguin().state, psTimer);
    ASSERT_TRUE(waitForPenguin(psMove));
    EXPECT_EQ(penguin().getPosition().x, Player::fieldBoxOf({3, 0}).origin.x);
    EXPECT_FALSE(isMirrored());
}

TEST_P(SteeringTest, AStrafeOnTheLastEnergyStillHopsAndLoses) {
    setOff(kCourse + "energy 6");
    ASSERT_TRUE(game->waitUntil([] { return energy() == 1; }));
    // The result goes unchecked: the state is already psStopped, not psStrafe, yet the hop still
    // carries the penguin from column 4 to 3.
    steer(kLeft);
    EXPECT_EQ(penguin().state, psStopped);
    EXPECT_EQ(waitForEnd(), gsLost);
    EXPECT_EQ(front().column, 3);
}

TEST_P(SteeringTest, TheSpringsMirroredLeftStrafeEndsUnmirrored) {
    setOff(kCourse);
    ASSERT_TRUE(steer(kLeft));
    // The mirroring is looked for one frame into the hop.
    game->frame();
    EXPECT_EQ(isMirrored(), GetParam() == Season::spring);
    game->wait(kHop);
    EXPECT_FALSE(isMirrored());
}

INSTANTIATE_TEST_SUITE_P(Seasons, SteeringTest, kEverySeason);

}  // namespace
}  // namespace floe
