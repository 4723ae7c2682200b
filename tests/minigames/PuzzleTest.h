/*
 * Writes a small level as text around one puzzle line, installs it and opens it, then reads the
 * running puzzle back through the game manager. installPuzzle stops before the level opens, which
 * leaves a test room to act in between, while openPuzzle goes on. The cell helpers return sets, so
 * occupied cells compare with whole rows whatever their order.
 */
#pragma once

#include <set>

#include "driver/PuzzleSolver.h"
#include "gameplay/myMiniGame.h"
#include "support/LevelTest.h"

namespace floe {

/// One small level, with a puzzle of the test's choice from row 5 up.
class PuzzleTest : public LevelTest {
protected:
    static constexpr int kPuzzleRow = 5;
    static constexpr std::string_view kFifteen = "fifteen 5 4";
    static constexpr std::string_view kPicture = "picture 5 3";
    static constexpr std::string_view kBlocks = "blocks 5 7";
    static constexpr std::string_view kPieceRows = R"(
         9  . . . . . . 2 2 .
         8  . . . . . . 2 . .
         7  . 1 1 1 . . . . .
    )";
    static constexpr std::string_view kSceneryRows = R"(
        12  # # . . f . . . #
         9  . . . # # . o . #
         6  # . . . . . # # .
    )";

    void installPuzzle(std::string_view puzzle, Season season = Season::winter) {
        std::string text = "energy 60\nrows 20\npuzzle " + std::string(puzzle) + '\n';
        text += "16  . . X . . . . . .\n";
        // Compared by content. The block puzzle gets pieces in rows 7 to 9, any other text gets
        // scenery.
        text += puzzle == kBlocks ? kPieceRows : kSceneryRows;
        text += "3  . . P . . . . . .\n2  . . P . . . . . .\n";
        install(text, levelOf(season));
    }

    void openPuzzle(std::string_view puzzle, Season season = Season::winter) {
        installPuzzle(puzzle, season);
        open(source.index);
    }

    template <class Puzzle = myMiniGame>
    static Puzzle& puzzle() {
        // A cast to a reference throws std::bad_cast if the level holds another kind of puzzle, so
        // the test fails here.
        return dynamic_cast<Puzzle&>(*mgr().miniGame);
    }

    static std::set<GridCell> occupiedCells() {
        std::set<GridCell> cells;
        for (const auto& marker : puzzle().cells->items()) {
            cells.insert(toCell(marker->getGridPosition()));
        }
        return cells;
    }

    // Both ends count: rows 5 to 6 give two full rows. A first row above the last gives an empty
    // set.
    static std::set<GridCell> cellsOfRows(int first, int last) {
        std::set<GridCell> cells;
        for (int row = first; row <= last; ++row) {
            for (int column = 0; column < kGridColumns; ++column) cells.insert({column, row});
        }
        return cells;
    }

    void tapPenguin() {
        // Scroll first, since the point on the screen depends on where the field stands.
        player->scrollToShow(Player::fieldBoxOf(source.level.penguin));
        game->tap(Player::screenPointOf(source.level.penguin));
    }
};

}  // namespace floe
