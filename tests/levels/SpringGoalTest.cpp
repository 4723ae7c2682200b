/*
 * Compares two independent answers to the same question: the game played on screen and the
 * simulated run must agree on how a spring race ends. Each case builds one level text, plays it,
 * simulates it from the same source, and checks both against one expected energy. A lost race is
 * mapped to a negative number on both sides, so that a single comparison covers ending and energy.
 */
#include "levels/Run.h"
#include "race/RaceTest.h"

namespace floe {
namespace {

// Below any of the energies expected here, so a defeat can't pass for a win with little left.
constexpr int kLost = -1;

/// A spring race in which the penguin walks up one column to a finish line on row 12.
class SpringGoal : public GameplayTest {
protected:
    /// The energy that the penguin has left at the jetty, or kLost.
    int playInGame(const std::string& text) {
        LevelTest::open(text, raceLevelOf(Season::spring));
        player->start();
        return waitForEnd() == gsWon ? energy() : kLost;
    }
};

TEST_F(SpringGoal, TheToolForeseesHowEveryWayToTheJettyEnds) {
    const struct {
        const char* name;
        /// The jetty's left column, and the penguin's.
        int jetty;
        int penguin;
        const char* more;
        int energy;
    } cases[] = {
        {"8 columns short, from the line's left end", 8, 0, "", 83},
        {"7 short", 8, 1, "", 84},
        {"6 short", 8, 2, "", 86},
        {"5 short", 8, 3, "", 87},
        {"4 short", 8, 4, "", 89},
        {"3 short", 8, 5, "", 90},
        {"2 short", 8, 6, "", 92},
        {"1 short", 8, 7, "", 92},
        {"into the jetty", 8, 8, "", 92},
        {"into the jetty's right column", 3, 4, "", 92},
        {"past the jetty", 3, 5, "", kLost},
        {"into the jetty's top row from the side", 5, 8, "preset turn 8 15 up left", 87},
        {"above the jetty", 5, 8, "preset turn 8 16 up left", kLost},
        {"a landing on the line", 8, 3, "preset springboard 3 6 up 4", 89},
        {"a landing in the jetty's top row", 8, 8, "preset springboard 8 9 up 4", 92},
        {"a landing above the jetty", 8, 8, "preset springboard 8 10 up 4", kLost},
        {"a wall beside the slant", 8, 0, "terrain 1_1_1 3 12", 83},
        {"a wall on the slant", 8, 0, "terrain 1_1_1 4 14", kLost},
        {"a wall where the slant meets the jetty", 8, 0, "terrain 1_1_1 8 15", kLost},
        {"a fish on the slant", 8, 0, "fish 5 14", 83 + kFishEnergy},
    };
    // Walking straight into the jetty leaves 92 of 100, and starting eight columns short leaves
    // 83, so that slant costs 9 more. The jetty is two columns wide: from column 3 it still
    // catches column 4 but not column 5. Its top row is 15, as a turn there wins and one in row 16
    // loses.
    for (const auto& [name, jetty, penguin, more, energy] : cases) {
        SCOPED_TRACE(name);
        // Two P lines, the head in row 3 above row 2, make up the one penguin.
        const std::string text = "energy 100\nrows 30\n" + lane(12, jetty, 'X') +
                                 lane(3, penguin, 'P') + lane(2, penguin, 'P') + more;
        EXPECT_EQ(playInGame(text), energy);
        // Must come after playInGame, which opens the level that source then describes.
        const floe::Run run = runSolution(source, source.solution);
        EXPECT_EQ(run.finished ? run.energyLeft : kLost, energy);
    }
}

}  // namespace
}  // namespace floe
