/*
 * Feeds level texts to the parser and compares what comes out. One test takes a valid text all the
 * way through compiling and reading back the binary files; the other gives the parser faulty texts
 * and demands the exact message. Both put their lines after the same short base map, which fixes
 * the line numbers that the messages must name.
 */
#include "levels/LevelSource.h"

#include <gmock/gmock.h>

namespace floe {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Four lines, so whatever a case adds begins on line 5.
constexpr const char* kBase = R"(energy 80
 15 . . . . X . . . .
  3 . . . . P . . . .
  2 . . . . P . . . .
)";

// The row count comes last, after the lines under test, so that it doesn't shift their numbers.
LevelSource parse(const std::string& more, int index) {
    return parseLevelSource(kBase + more + "\nrows 20", index, "test.level");
}

TEST(LevelSource, CompilesWhatTheTextSays) {
    const LevelSource source = parse(R"(title ru За поворотом
        scenery 4
        puzzle blocks 5 5
        12 # # . @ . . C . F
        11 # # . . . . . . o
         8 1 1 . 2 . . . . .
         7 1 . . 2 . . . . .
         6 . . . 2 . . . . .
        terrain 2_1_2 6 1
        fish 3 7
        place turn 4 13 left down
        place springboard 8 0 left 3)",
                                     24);
    EXPECT_EQ(source.russianTitle, "За поворотом");
    // The stored cells are not those of the text: the turn written at 4 13 is kept at {4, 12}, and
    // the springboard written at 8 0 at {9, 0}. Directions become degrees, here 0 and 270.
    EXPECT_THAT(source.solution.placements, ElementsAre(Placement{"turn.png", {4, 12}, 0, 2},
                                                        Placement{"tramplin.png", {9, 0}, 270, 3}));

    const std::vector<CompiledFile> files = compileLevel(source);
    ASSERT_EQ(files.size(), 2U);
    EXPECT_EQ(files[0].name, "24.lvl");
    const LevelFile level = readLevelFile(files[0].bytes, false).value.value();
    using Terrain = LevelFile::Terrain;
    // The four # signs in columns 0 and 1 of rows 11 and 12 merge into one 2_2_1 block at their
    // lower left cell. The @ gives a 1_1_1 block, and a fish in the same cell.
    EXPECT_THAT(level.terrain,
                UnorderedElementsAre(Terrain{"2_2_1", {0, 11}}, Terrain{"1_1_1", {3, 12}},
                                     Terrain{"2_1_2", {6, 1}}));
    // The F in row 12 becomes a fish with the frozen flag set, unlike those from @ and from the
    // fish line.
    EXPECT_THAT(level.fish, ElementsAre(LevelFile::Fish{"fish_0.png", {3, 12}, false},
                                        LevelFile::Fish{"fish_0.png", {8, 12}, true},
                                        LevelFile::Fish{"fish_0.png", {3, 7}, false}));
    // The C in column 6 counts twice, as a coin here and as a crate below, while the o is a coin
    // alone.
    EXPECT_THAT(level.coins, ElementsAre(GridCell{6, 12}, GridCell{8, 11}));
    EXPECT_THAT(level.crates, ElementsAre(GridCell{6, 12}));
    EXPECT_EQ(level.penguin, (GridCell{4, 2}));
    // The level refers to its board by the name of the second compiled file, so the two must
    // agree.
    EXPECT_EQ(level.miniGame, (LevelFile::MiniGame{"tetris", files[1].name, 0, {0, 5}}));
    // Piece cells count from the board's own lowest row, which is row 5 here: the line that starts
    // in row 6 is stored in row 1, and the corner that starts in row 7 in row 2.
    const BlockFile board{
        9, 5, Season::spring, {{"tetris_corner.png", {0, 2}, 0}, {"tetris_line.png", {3, 1}, 90}}};
    EXPECT_EQ(readBlockFile(files[1].bytes).value, board);
}

TEST(LevelSource, IsRefusedWithFileLineAndReason) {
    const struct {
        int index;
        std::string text;
        std::string reason;
    } cases[] = {
        {1, "terrain 2_2_1 3 1", "5: terrain at column 4, row 2 overlaps the map's P"},
        {1, "place turn 4 8 up right\nplace clock 5 8",
         "6: a clock at column 5, row 8 overlaps a turn"},
        {1, "fish 1 1\ncoin 1 1", "6: a coin at column 1, row 1 overlaps a fish"},
        {1, "puzzle blocks 5 4\nplace clock 0 6",
         "6: a clock at column 0, row 6 overlaps the puzzle's water"},
        {1, "puzzle picture 3 3", "5: the puzzle overlaps the penguin"},
        {1, "place springboard 8 5 right 2",
         "5: a springboard at column 9, row 5 is off the field"},
        {1, "20 # . . . . . . . .", "5: the map's # at column 0, row 20 is off the field"},
        {1, "puzzle fifteen 12 3", "5: the puzzle is off the field"},
        {41, "terrain 1_2_2 0 0", "5: tropic has no terrain 1_2_2"},
        {1, "rows 10", "5: the level is lower than the window"},
        {1, "puzzle blocks 5 4\n6 1 1 . . . . . . .", "6: no block piece has this shape"},
        {1, "puzzle blocks 5 4\n5 1 1 1 . . . . . .", "6: a piece is off the board"},
        {1, "7 . . . . . . . .", "5: column 8 is missing"},
        {1, "7 . . . ? . . . . .", "5: unknown sign ?"},
        {1, "7 P . . . . . . . .", "5: the penguin is one P above another"},
        {1, "place springboard 1 5 up 5", "5: the jump must be 2 to 4, not '5'"},
        {1, "steer 9 left", "5: only a race is steered"},
        {19, "place clock 1 1", "5: nothing can be placed in a race"},
    };
    for (const auto& bad : cases) {
        // The whole message must match, file name included, and the exception must be a
        // LevelError.
        EXPECT_THAT([&] { parse(bad.text, bad.index); },
                    testing::ThrowsMessage<LevelError>("test.level:" + bad.reason));
    }
}

}  // namespace
}  // namespace floe
