/*
 * Turns pairs of taps into swaps: the first tap is kept in selectedPlace_, and the second ends the
 * selection and may swap and win.
 */
#include "minigames/myPazzleGame.h"

#include <utility>

#include "services/Random.h"

namespace floe {
namespace {

constexpr float kGlideSeconds = 0.2f;

}  // namespace

myPazzleGame::myPazzleGame(Point grid, int gridSize, Season season)
    : TilePuzzle(grid, gridSize, season, miniPicture) {
    cutTiles<myPazzleObject>(grid);
}

void myPazzleGame::setTouchable() {
    listenForTouches(touchPriority::kPicturePuzzle);
}

bool myPazzleGame::touchBegan(const Touch& touch) {
    const auto place = findPlaceUnder(touch.position);
    if (!place) return false;
    mgr->playEffect(kClickSound);
    // The selection is emptied first, since swap() can win and drop the tiles to which it refers.
    // A second tap on the same piece just ends the selection.
    if (const auto selected = std::exchange(selectedPlace_, std::nullopt)) {
        pieceAt(*selected).setSelected(false);
        if (selected != place) swap(*selected, *place);
    } else {
        selectedPlace_ = place;
        pieceAt(*place).setSelected(true);
    }
    return true;
}

void myPazzleGame::swap(int selectedPlace, int tappedPlace) {
    pieceAt(tappedPlace).setSelected(false);
    exchange(selectedPlace, tappedPlace);
    // With 2 selected and 7 tapped, the piece from 7 jumps to 2 and the one from 2 glides to 7.
    jumpTo(selectedPlace);
    pieceAt(selectedPlace).animateSwap();
    glideTo(tappedPlace, kGlideSeconds);
    if (isWin()) win();
}

void myPazzleGame::makeRandomMove() {
    const int first = randomBelow(getTileCount());
    // Both draws may hit the same place, and the move then changes nothing.
    exchange(first, randomBelow(getTileCount()));
}

}  // namespace floe
