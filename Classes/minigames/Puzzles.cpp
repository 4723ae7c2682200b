/*
 * Chooses and builds a level's puzzle from its record. The kind picks the class, and saved data
 * decides whether the puzzle comes shuffled, solved or not at all. Records that cannot be used end
 * in the plain mini-game, so callers get an object in each case.
 */
#include "minigames/Puzzles.h"

#include "core/Report.h"
#include "minigames/my15Game.h"
#include "minigames/myPazzleGame.h"
#include "minigames/myTetrisGame.h"
#include "services/mySavedLevel.h"

namespace floe {
namespace {

template <class Puzzle>
Ref<myMiniGame> makeTilePuzzle(const LevelFile::MiniGame& record) {
    const auto season = seasonOfLetter(record.param);
    // Checked before building: a bad season letter or grid size is reported, and the level goes on
    // without a puzzle.
    if (!season || record.n < TilePuzzle::kSmallestGrid || record.n > TilePuzzle::kLargestGrid) {
        reportMissing("puzzle " + record.kind, "unknown season letter or impossible size");
        return make<myMiniGame>();
    }
    const auto puzzle = make<Puzzle>(toPoint(record.cell), record.n, *season);
    puzzle->shuffle();
    return puzzle;
}

Ref<myMiniGame> makeBlockPuzzle(const LevelFile::MiniGame& record, bool solved) {
    const auto puzzle = make<myTetrisGame>(toPoint(record.cell), record.param);
    if (solved) {
        puzzle->win();
    } else {
        puzzle->shuffle();
    }
    return puzzle;
}

}  // namespace

Ref<myMiniGame> makePuzzle(const LevelFile::MiniGame& record) {
    const bool restarted = mySavedLevel::getInstance()->hasData;
    // Must come before the test below, because after a restart the block puzzle is still built,
    // already won, while tile puzzles are left out.
    if (record.kind == kBlockPuzzleKind) return makeBlockPuzzle(record, restarted);
    if (restarted) return make<myMiniGame>();
    if (record.kind == kFifteenPuzzleKind) return makeTilePuzzle<my15Game>(record);
    if (record.kind == kPicturePuzzleKind) return makeTilePuzzle<myPazzleGame>(record);
    return make<myMiniGame>();
}

}  // namespace floe
