/*
 * Plays the stored solution of each level in the real game, as a test of its own, and compares the
 * outcome with what the level tool works out for the same solution. A failure therefore names the
 * one level that broke.
 */
#include <map>

#include "levels/Run.h"
#include "support/LevelTest.h"

namespace floe {
namespace {

/// The achievements that hang on how one level is built, and that its solution earns.
const std::multimap<int, std::string> kEarnedIn = {
    {5, "ID_MONEY_TRAMP"}, {31, "ID_MONEY_ALL"}, {48, "ID_TRAMP_LEVEL"}, {51, "ID_STRAT"},
    {51, "ID_TURN_LEVEL"}, {52, "ID_TURN_PING"}, {54, "ID_RESTART"},     {55, "ID_COUNT"},
};

class StoredSolution : public LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoredSolution, WinsWithThreeFishAndTheEnergyThatTheLevelToolExpects) {
    const int index = GetParam();
    source = loadLevelSource(FLOEGLIDE_SOURCE "/assets/levels/" + levelSourceName(index));
    open(index);
    ASSERT_TRUE(player->solve(source));
    EXPECT_EQ(user().levels[index].fish, 3);
    EXPECT_EQ(energy(), runSolution(source, source.solution).energyLeft);
    // A level may have several entries, as 51 has two, or none, and then the loop does not run.
    for (auto [earned, end] = kEarnedIn.equal_range(index); earned != end; ++earned) {
        EXPECT_TRUE(user().getAchivement(earned->second)->achieved) << earned->second;
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, StoredSolution, ::testing::Range(0, kLevelCount));

}  // namespace
}  // namespace floe
