/*
 * Checks the searches that solve levels by themselves, and the simulated run that judges their
 * results. Small maps are parsed from text, a search proposes placements or steers, and in the
 * route tests runSolution then replays them to tell whether the finish is reached and at what
 * energy. Trail and taps of such a run show which way it went.
 */
#include "levels/RouteSearch.h"

#include <gmock/gmock.h>

#include "levels/Run.h"
#include "levels/SteeringSearch.h"

namespace floe {
namespace {

// The penguin stands in column 1 with its head in row 3; a case adds only what lies above.
LevelSource withPenguin(const std::string& map, int index = 1) {
    return parseLevelSource("energy 200\nrows 20\n3 . P . . . . . . .\n2 . P . . . . . . .\n" + map,
                            index);
}

TEST(RouteSearch, FindsTheLeastEnergyAndNothingBelowIt) {
    const struct {
        const char* name;
        const char* map;
        Aim aim;
        int energy;
    } cases[] = {
        {"one turn", "8 . . . . . X . . .", Aim::finish, 10 + 8 + 1},
        {"a fish pays for the rest", "8 . . . . . X . . .\n5 . f . . . . . . .", Aim::allFish,
         10 + 1 + 1},
        {"one long jump onto the finish", "10 . X . . . . . . .\n9 # # # # # # # # #", Aim::finish,
         25 + 3 + 1},
        {"a loop for the fish", "11 . . f . . . . . .\n6 X . . . . . . . .", Aim::allFish,
         30 + 8 + 1},
    };
    // In the first case the finish is five cells up and four across, which makes the 8 + 1 of the
    // sum; the 10 comes on top.
    for (const auto& [name, map, aim, energy] : cases) {
        const LevelSource source = withPenguin(map);
        const auto found = findCheapestRoute(source, aim, 200);
        ASSERT_TRUE(found) << name;
        const auto run = runSolution(source, *found);
        EXPECT_TRUE(run.finished) << name;
        EXPECT_EQ(run.energyNeeded, energy) << name;
        // One unit less must yield no route at all, which proves that the energy found is the
        // least and not just enough.
        EXPECT_FALSE(findCheapestRoute(source, aim, energy - 1)) << name;
    }
}

TEST(RouteSearch, UsesATurnFromBothMouths) {
    const LevelSource source = parseLevelSource(R"(energy 200
        rows 20
        14 . # . . . . f . .
        10 # # . . . . . . .
         8 # . # # # # # # #
         7 # . # # # # # # #
         6 # P # # # # # # #
         5 # P # # # # # # #
         4 # . # # # # # # #
         3 # X # # # # # # #)",
                                                1);
    const auto run = runSolution(source, findCheapestRoute(source, Aim::allFish, 200).value());
    EXPECT_TRUE(run.finished);
    // Row 10 is walled above the shaft, and the shaft is the only way down to the finish in row 3.
    // The penguin therefore has to pass the cell at its top twice, once leaving for the fish and
    // once coming back.
    EXPECT_EQ(std::ranges::count(run.trail, GridCell{1, 9}), 2);
}

TEST(RunSolution, TapsTheIceItFliesThroughButNotTheCratesItFliesOver) {
    const LevelSource source = withPenguin(R"(12 . X . . . . . . .
        10 . c . . . . . . .
         7 . F . . . . . . .
         6 . c . . . . . . .
        place springboard 1 4 up 2)");
    // The jump starts in row 4, passes over the crate in row 6 and through the frozen fish in row
    // 7, and is over before row 10, where the second crate has to be tapped.
    EXPECT_THAT(runSolution(source, source.solution).taps,
                testing::ElementsAre(GridCell{1, 7}, GridCell{1, 10}));
}

TEST(SteeringSearch, NeedsRoomBetweenTwoTaps) {
    // The wall covers columns 0 to 2 and the penguin comes up column 1, so a shift by one column
    // to either side doesn't clear it.
    const auto steerRoundWallIn = [](const std::string& row) {
        return findFewestSteers(
            withPenguin("15 X . . . . . . . .\n" + row + " # # # . . . . . .", 59));
    };
    EXPECT_THAT(steerRoundWallIn("8").value().steering,
                testing::ElementsAre(Steer{3, false}, Steer{6, false}));
    // One row lower, the wall comes too soon for the second tap, and no steering is found.
    EXPECT_FALSE(steerRoundWallIn("7"));
}

}  // namespace
}  // namespace floe
