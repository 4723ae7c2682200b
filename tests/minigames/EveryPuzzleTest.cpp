/*
 * Takes the fifteen, picture and block puzzles through the same course in each season: a refused
 * start, solving by touch, a start, and a restart that must keep the solution. Further tests spoil
 * a puzzle's record or its file and expect a level that is reported once and still playable, and
 * compare screenshots to find where the puzzle's backdrop is painted. The occupied cells are the
 * common measure of what blocks the way before and after solving.
 */
#include "minigames/PuzzleTest.h"
#include "minigames/myMiniBackObj.h"
#include "minigames/myTetrisGame.h"

namespace floe {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class EveryPuzzleTest : public PuzzleTest, public ::testing::WithParamInterface<Season> {
protected:
    /// Refuses the start, is solved by touches, and stays solved over a restart.
    void playThrough(const std::set<GridCell>& before, const std::set<GridCell>& after) {
        EXPECT_EQ(occupiedCells(), before);
        tapPenguin();
        EXPECT_EQ(mgr().state, gsArranging);
        EXPECT_EQ(timesPlayed(kRefusalSound), 1);

        solvePuzzle(*game);
        EXPECT_EQ(occupiedCells(), after);
        tapPenguin();
        EXPECT_EQ(mgr().state, gsRunning);

        // The name is noted before the restart; the loading scene must be awaited first, or the
        // second wait could be met by the scene still showing.
        const std::string scene = Driver::getSceneName();
        mgr().restartGame();
        game->waitForScene("myLoadingScene");
        game->waitForScene(scene);
        EXPECT_TRUE(puzzle().getClear());
        EXPECT_EQ(occupiedCells(), after);
        // Counted over both plays: a puzzle found solved after the restart doesn't sound its win
        // again.
        EXPECT_EQ(timesPlayed("snd/mini_win.wav"), 1);
    }
};

TEST_P(EveryPuzzleTest, FifteenPuzzleFreesItsSquare) {
    openPuzzle(kFifteen, GetParam());
    playThrough(cellsOfRows(5, 13), {});
}

TEST_P(EveryPuzzleTest, PicturePuzzleFreesItsSquare) {
    openPuzzle(kPicture, GetParam());
    playThrough(cellsOfRows(5, 13), {});
}

TEST_P(EveryPuzzleTest, BlocksBecomeFloesInWinterAndWallsLater) {
    const bool winter = GetParam() == Season::winter;
    const std::set<GridCell> pieces{{1, 7}, {2, 7}, {3, 7}, {6, 8}, {6, 9}, {7, 9}};
    // In winter the pieces are the way across, so what stays occupied is the board without them;
    // in the other seasons it is the pieces alone.
    std::set<GridCell> water = cellsOfRows(6, 10);
    std::erase_if(water, [&](GridCell cell) { return pieces.contains(cell); });

    openPuzzle(kBlocks, GetParam());
    playThrough(cellsOfRows(6, 10), winter ? water : pieces);

    std::set<GridCell> sensed;
    for (const auto& sensor : puzzle().sensors->items()) {
        EXPECT_EQ(sensor->type, winter ? sensorType::kWater : sensorType::kBorder);
        // Takes each sensor's corner back from the screen through the world to its grid cell, so
        // that sensors can be compared with cells.
        sensed.insert(toCell(mgr().worldToGrid(mgr().screenToWorld(sensor->boundingBox().origin))));
    }
    // What the sensors cover and what the puzzle reports as occupied must not drift apart.
    EXPECT_EQ(sensed, occupiedCells());
}

INSTANTIATE_TEST_SUITE_P(Seasons, EveryPuzzleTest, ::testing::ValuesIn(kSeasons),
                         [](const auto& test) { return std::string(seasonName(test.param)); });

TEST_F(PuzzleTest, APuzzleThatCannotBeBuiltIsReportedAndCountsAsSolved) {
    const auto spoilFile = [this](const std::function<void(std::string&)>& spoil) {
        // Returns a function to be run later, once installPuzzle has supplied the blocks. It
        // captures spoil by value, because the argument is a temporary that is gone by then.
        return [this, spoil] {
            std::string bytes = writeBlockFile(*source.blocks);
            spoil(bytes);
            resources.write("lvl/spoilt", bytes);
            source.level.miniGame.param = "spoilt";
        };
    };
    // A reference, so the changes in the cases reach the source itself, whatever installPuzzle has
    // put there before.
    auto& record = source.level.miniGame;
    // The path case points at the very file that exists, and must still be refused because the
    // name holds a path.
    const std::tuple<const char*, std::string_view, std::function<void()>> cases[] = {
        {"one tile", kFifteen, [&] { record.n = 1; }},
        {"too many tiles", kPicture, [&] { record.n = 10; }},
        {"unknown season", kPicture, [&] { record.param = "x"; }},
        {"missing file", kBlocks, [&] { record.param = "absent"; }},
        {"a path for a name", kBlocks, [&] { record.param = "../lvl/" + record.param; }},
        {"cut file", kBlocks, spoilFile([](std::string& bytes) { bytes.pop_back(); })},
        {"unknown season in file", kBlocks, spoilFile([](std::string& bytes) { bytes[8] = 'x'; })},
    };
    for (const auto& [name, kind, spoil] : cases) {
        SCOPED_TRACE(name);
        installPuzzle(kind);
        // Has to come before the reset below, as spoilFile writes out the blocks that the reset
        // removes.
        spoil();
        source.blocks.reset();
        installSource();
        open(source.index);
        EXPECT_TRUE(puzzle().getClear());
        EXPECT_THAT(occupiedCells(), IsEmpty());
        EXPECT_THAT(missingSoFar(), SizeIs(1));
        // Clears the report, so that the next case again counts from none.
        forgetMissing();
    }
}

TEST_F(PuzzleTest, TheBackdropIsCutToItsBoxWhereverTheFieldIsScrolled) {
    openPuzzle(kBlocks);
    auto& backdrop = *findFirst<myMiniBackObj>();
    std::set<float> heights;
    // Shows the field at its bottom and further up, so that the backdrop's box sits at two
    // heights.
    for (const int row : {0, 16}) {
        player->scrollToShow(Player::fieldBoxOf({0, row}));
        const Image with = game->takePicture();
        // Hiding only the backdrop makes any pixel that differs between the two pictures one that
        // it painted.
        backdrop.setVisible(false);
        const Image without = game->takePicture();
        backdrop.setVisible(true);

        std::set<int> painted;
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                // Picture rows count from the top and screen heights from the bottom, hence the
                // reversal.
                if (with.at(x, y) != without.at(x, y)) painted.insert(with.height - 1 - y);
            }
        }
        const Rect box = backdrop.getBoxOnScreen();
        ASSERT_FALSE(painted.empty());
        // A box reaching below the screen can be seen only from height 0 on.
        EXPECT_NEAR(*painted.begin(), std::max(box.origin.y, 0.0f), 1);
        EXPECT_NEAR(*painted.rbegin(), box.top() - 2, 1);
        heights.insert(box.origin.y);
    }
    // Two different heights prove that the field really scrolled; otherwise both rounds would have
    // checked the same view.
    EXPECT_THAT(heights, SizeIs(2));
}

}  // namespace
}  // namespace floe
