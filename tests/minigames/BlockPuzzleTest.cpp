/*
 * Drives the block puzzle by touch and checks where its pieces end up. The fixture opens the
 * board, scrolls it into view and puts a line and a corner piece on known cells; drags are then
 * given in board cells and turned into screen points. The last test needs no touches: it opens
 * boards that must count as solved from the start.
 */
#include "minigames/PuzzleTest.h"
#include "minigames/myTetrisGame.h"

namespace floe {
namespace {

class BlockPuzzleTest : public PuzzleTest {
protected:
    // Cells are column and row on the board, where row 0 is the lower frame.
    static constexpr GridCell kLineStart{3, 3};
    static constexpr GridCell kCornerStart{0, 1};

    void openBoard() {
        openPuzzle(kBlocks);
        // The board has to be in view before touches are aimed at it, as they are given as screen
        // points.
        player->scrollToShow(puzzle().getBoxInParent());
        line().setCell(kLineStart);
        corner().setCell(kCornerStart);
    }

    static myTetrisObject& line() { return *puzzle<myTetrisGame>().getPieces()[0]; }
    static myTetrisObject& corner() { return *puzzle<myTetrisGame>().getPieces()[1]; }
    static Point onBoard(Point grid) { return puzzle().toScreen(mgr().gridToWorld(grid)); }
    // Half a cell in from the corner, so that a touch falls clearly inside the cell and not on its
    // edge.
    static Point middleOf(GridCell cell) { return onBoard(toPoint(cell) + Point{0.5f, 0.5f}); }
};

TEST_F(BlockPuzzleTest, ADropSnapsToFreeBoardCellsOrPopsBack) {
    // Each drop is where the line's first cell is let go. The line is three cells wide, so {6, 5}
    // fills columns 6 to 8 and is the last that fits, while {7, 4} would reach column 9. Between
    // cells the nearest one wins: {4.4, 3.6} becomes {4, 4}.
    const std::tuple<const char*, Point, std::optional<GridCell>> cases[] = {
        {"a mere tap", {3, 3}, kLineStart},
        {"between cells", {4.4f, 3.6f}, GridCell{4, 4}},
        {"the last place", {6, 5}, GridCell{6, 5}},
        {"the gap of the corner piece", {1, 1}, GridCell{1, 1}},
        {"on the corner piece", {1, 2}, std::nullopt},
        {"the lower frame", {3, 0}, std::nullopt},
        {"the upper frame", {3, 6}, std::nullopt},
        {"past the left edge", {-1, 4}, std::nullopt},
        {"past the right edge", {7, 4}, std::nullopt},
    };
    openBoard();
    for (const auto& [name, drop, landing] : cases) {
        SCOPED_TRACE(name);
        // Puts the line back after a successful drop, since the drag below always starts from
        // there.
        line().setCell(kLineStart);
        game->effectsPlayed.clear();
        game->drag(middleOf(kLineStart), onBoard(drop + Point{0.5f, 0.5f}));
        EXPECT_EQ(line().getPosition(), mgr().gridToWorld(toPoint(landing.value_or(kLineStart))));
        // The puff sounds only for a refused drop; a tap that leaves the piece in place is not
        // one.
        EXPECT_EQ(timesPlayed(kPuffSound), landing ? 0 : 1);
        const Sprite& picture = *findAll<Sprite>(&line()).front();
        EXPECT_EQ(picture.getColor(), kWhite);
        EXPECT_EQ(picture.getOpacity(), 255);
    }
}

TEST_F(BlockPuzzleTest, APieceIsTakenByItsCellsAndByOneFingerAtATime) {
    openBoard();
    // The cell right of the corner's start lies within its square but is its gap, so a touch there
    // takes nothing.
    game->down(middleOf(kCornerStart + GridCell{1, 0}));
    EXPECT_FALSE(corner().isDragged());
    game->up(middleOf(kCornerStart + GridCell{1, 0}));

    game->down(middleOf(kLineStart));
    game->move(middleOf({3, 0}));
    // A second finger presses the corner while the first still holds the line; the corner must not
    // follow it.
    game->down(middleOf(kCornerStart), 1);
    game->up(middleOf(kLineStart), 1);
    EXPECT_EQ(corner().getCell(), kCornerStart);

    // No finger was lifted: going to the background ends the drag itself and returns the line from
    // the frame to its start.
    game->runtime().enterBackground();
    EXPECT_EQ(line().getCell(), kLineStart);
    EXPECT_FALSE(line().isDragged());
}

TEST_F(BlockPuzzleTest, ABoardWithNoOtherArrangementStaysSolved) {
    // The first line fills the only row between the frames, the second stands at an angle that is
    // no quarter turn, and the third board has no pieces.
    const BlockFile boards[] = {
        {3, 3, Season::winter, {{"tetris_line.png", {0, 1}, 0}}},
        {9, 7, Season::winter, {{"tetris_line.png", {0, 1}, 45}}},
        {9, 7, Season::winter, {}},
    };
    for (const BlockFile& board : boards) {
        installPuzzle(kBlocks);
        // The board is swapped between the two install steps, so that installSource works on the
        // changed source.
        source.blocks = board;
        installSource();
        open(source.index);
        EXPECT_TRUE(puzzle().getClear());
    }
}

}  // namespace
}  // namespace floe
