/*
 * Plays the fifteen by tracking the place of the hidden last tile. Taps and the shuffle both check
 * isMovable() and then call moveBlankTo(), so blankPlace_ and the tile order change together, and
 * a mix made of such moves can be solved.
 */
#include "minigames/my15Game.h"

#include <cstdlib>

#include "services/Random.h"

namespace floe {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

my15Game::my15Game(Point grid, int gridSize, Season season)
    : TilePuzzle(grid, gridSize, season, miniFifteen), blankPlace_(gridSize * gridSize - 1) {
    cutTiles<my15Object>(grid);
    getBlank().makeBlank();
}

void my15Game::setTouchable() {
    listenForTouches(touchPriority::kFifteenPuzzle);
}

bool my15Game::touchBegan(const Touch& touch) {
    const auto place = findPlaceUnder(touch.position);
    // Tiles in order are waiting for the last one to pop in, and must stay as they are.
    if (place && isMovable(*place) && !isWin()) slide(*place);
    return place.has_value();
}

void my15Game::slide(int place) {
    mgr->playEffect(kClickSound);
    const int gap = blankPlace_;
    // From here on the tapped tile belongs to the gap and the blank to the tapped place.
    moveBlankTo(place);
    glideTo(gap, kSlideSeconds);
    jumpTo(place);
    if (isWin()) getBlank().popIn([this] { win(); });
}

void my15Game::makeRandomMove() {
    std::vector<int> movable;
    for (int place = getTileCount() - 1; place >= 0; --place) {
        if (isMovable(place)) movable.push_back(place);
    }
    moveBlankTo(*(movable.begin() + randomBelow(static_cast<int>(movable.size()))));
}

bool my15Game::isMovable(int place) const {
    const int n = getGridSize();
    // Columns and rows are compared apart. In a grid of 4 with the blank at 11, place 12 is next
    // in number but one row and three columns away: 3 + 1 is not 1.
    return std::abs(place % n - blankPlace_ % n) + std::abs(place / n - blankPlace_ / n) == 1;
}

void my15Game::moveBlankTo(int place) {
    exchange(place, blankPlace_);
    blankPlace_ = place;
}

}  // namespace floe
