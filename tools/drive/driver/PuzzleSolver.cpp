/*
 * Solves the puzzle on stage by touch, choosing the method by the puzzle's class. Sliding tiles
 * and blocks follow a plan made once from the starting position, while picture tiles are swapped
 * home one by one from numbers read afresh. Each method first scrolls the puzzle into view, since
 * taps and drags are aimed at window points. solvePuzzle then waits for the game itself to report
 * the puzzle as clear.
 */
#include "driver/PuzzleSolver.h"

#include <algorithm>
#include <stdexcept>

#include "driver/BlockPlan.h"
#include "driver/NodeSearch.h"
#include "driver/Player.h"
#include "driver/SlidePlan.h"
#include "minigames/my15Game.h"
#include "minigames/myMiniOverlay.h"
#include "minigames/myPazzleGame.h"
#include "minigames/myTetrisGame.h"

namespace floe {
namespace {

/// Longer than any tile takes to reach its place.
constexpr float kTapPause = 0.2f;
constexpr float kLongestWinDelay = 1;

void tapTile(Driver& driver, const TilePuzzle& puzzle, int place) {
    driver.tapNode(*puzzle.getTiles().at(static_cast<std::size_t>(place)));
    driver.wait(kTapPause);
}

void solveFifteen(Driver& driver, const my15Game& puzzle) {
    uncoverTiles(driver, puzzle);
    for (const int place : planSlides(puzzle.getNumbers(), puzzle.getGridSize())) {
        // The puzzle may be in order before the plan runs out, and a further tap would disturb it.
        if (puzzle.isWin()) return;
        tapTile(driver, puzzle, place);
    }
}

void solvePicture(Driver& driver, const myPazzleGame& puzzle) {
    uncoverTiles(driver, puzzle);
    // A tile left selected would pair with the first tap below and swap the wrong two, so it is
    // tapped once to let go of it.
    if (const auto selected = puzzle.getSelectedPlace()) tapTile(driver, puzzle, *selected);
    for (int home = 0; home < std::ssize(puzzle.getTiles()); ++home) {
        // Read again for each home, because the last swap moved two tiles. From 3 1 2, home 0
        // swaps places 1 and 0 to give 1 3 2, then home 1 swaps places 2 and 1 to give 1 2 3.
        const auto numbers = puzzle.getNumbers();
        const auto place = static_cast<int>(std::ranges::find(numbers, home + 1) - numbers.begin());
        if (place == home) continue;
        tapTile(driver, puzzle, place);
        tapTile(driver, puzzle, home);
    }
}

void solveBlocks(Driver& driver, const myTetrisGame& puzzle) {
    Player(driver).scrollToShow(puzzle.getBoxInParent());
    for (const BlockMove& move : planBlockMoves(puzzle)) {
        // Twin pieces may cover the targets before each is in its own place.
        if (puzzle.getClear()) return;
        dragPiece(driver, *puzzle.getPieces()[move.piece], move.to);
    }
}

}  // namespace

void uncoverTiles(Driver& driver, const TilePuzzle& puzzle) {
    Player(driver).scrollToShow(puzzle.getBoxInParent());
    if (const auto* overlay = findFirst<myMiniOverlay>()) driver.tapNode(*overlay);
}

void dragPiece(Driver& driver, const myTetrisObject& piece, GridCell to) {
    const float cell = myGameMgr::getInstance()->cellSize;
    // The finger takes the middle of the piece's first filled cell, as the corner of its box may
    // be empty. A piece going from cell (1, 0) to (3, 2) is dragged two cells along each axis.
    const Point grip = toPoint(piece.getShape().cells.front()) + Point{0.5f, 0.5f};
    const Point from = piece.toScreen(grip * cell);
    driver.drag(from, from + toPoint(to - piece.getCell()) * cell);
}

void solvePuzzle(Driver& driver) {
    const Ref<myMiniGame> puzzle = myGameMgr::getInstance()->miniGame.get();
    if (!puzzle || puzzle->getClear()) return;
    if (const auto* fifteen = dynamic_cast<my15Game*>(puzzle.get())) solveFifteen(driver, *fifteen);
    if (const auto* picture = dynamic_cast<myPazzleGame*>(puzzle.get())) {
        solvePicture(driver, *picture);
    }
    if (const auto* blocks = dynamic_cast<myTetrisGame*>(puzzle.get()))
        solveBlocks(driver, *blocks);
    // The win may be reported a little after the last move, so the puzzle gets up to a second to
    // become clear.
    if (!driver.waitUntil([&] { return puzzle->getClear(); }, kLongestWinDelay)) {
        throw std::runtime_error("the puzzle is still unsolved");
    }
}

}  // namespace floe
