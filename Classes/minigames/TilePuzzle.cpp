/*
 * Runs what both tile puzzles share: cutting a photo of the field into tiles, mixing them,
 * hit-testing them and clearing the field at the end. The order of tiles_ is the state of play,
 * with the index as the place. exchange() changes that order without moving a node, so jumpTo(),
 * glideTo() or display() must follow to show it. The constructor leaves tiles_ empty, and a
 * subclass has to call cutTiles() before it uses a tile.
 */
#include "minigames/TilePuzzle.h"

#include <algorithm>

#include "gameplay/objects/myGridObject.h"
#include "minigames/PuzzleCommon.h"
#include "minigames/myMiniOverlay.h"
#include "render/RenderTexture.h"
#include "services/Random.h"

namespace floe {
namespace {

constexpr int kOverlayZ = 100;
constexpr int kBorderZ = 110;
constexpr int kMovesPerShuffle = 500;
constexpr float kBorderFadeSeconds = 0.5f;

}  // namespace

TilePuzzle::TilePuzzle(Point grid, int gridSize, Season season, miniType type)
    : gridSize_(gridSize) {
    reseedRandom();
    setPosition(mgr->gridToWorld(grid));
    setSize({mgr->winSize.width, getSide()});
    backdrop = add(make<myMiniBackObj>(season, getSize(), type));
    // Takes the field's origin off again, because the backdrop spans the window's width and not
    // just the field's.
    backdrop->setPosition(-mgr->gridToWorld({0, 0}));
    occupyCells();
    add(make<myMiniOverlay>(season), kOverlayZ);
    border_ = add(Sprite::fromFile(seasonImagePath(season, "border")), kBorderZ);
    border_->setPosition({getSide() / 2, getSide() / 2});
}

void TilePuzzle::occupyCells() {
    for (int row = 0; row < mgr->columns; ++row) {
        for (int column = 0; column < mgr->columns; ++column) {
            cells->put(make<myGridObject>(toPoint({column, row})));
        }
    }
}

std::vector<Ref<Sprite>> TilePuzzle::cutPhoto(Point grid) const {
    const Ref<Texture> photo = mgr->getWorldTexture(grid);
    const float side = getSide() / static_cast<float>(gridSize_);
    std::vector<Ref<Sprite>> pictures;
    for (int place = 0; place < gridSize_ * gridSize_; ++place) {
        // positionOf() also gives the corner within the photo, so a piece in its own place shows
        // the part of the field that it hides.
        pictures.push_back(Sprite::fromTexture(photo, {positionOf(place), {side, side}}));
        pictures.back()->setFlipY(true);
    }
    return pictures;
}

void TilePuzzle::shuffle() {
    // Random moves can lead back to the solved order, and another round follows while they do, up
    // to the limit.
    for (int round = 0; round < kMostShuffleRounds && isWin(); ++round) {
        for (int move = 0; move < kMovesPerShuffle; ++move) makeRandomMove();
    }
    clear = false;
    display();
}

std::vector<int> TilePuzzle::getNumbers() const {
    std::vector<int> numbers;
    for (const auto& tile : tiles_) numbers.push_back(tile->getNumber());
    return numbers;
}

bool TilePuzzle::isWin() const {
    // Tiles are numbered from 1 by their first places, so ascending means solved. An empty list is
    // sorted too, which keeps this true after win().
    return std::ranges::is_sorted(getNumbers());
}

void TilePuzzle::win() {
    clear = true;
    stopListeningForTouches();
    cells->removeAll();
    for (const auto& tile : tiles_) tile->remove();
    tiles_.clear();
    backdrop->remove();
    border_->run(sequence(fadeTo(kBorderFadeSeconds, 0), call([this] { border_->remove(); })));
    mgr->playEffect(kPuzzleSolvedSound);
}

std::optional<int> TilePuzzle::findPlaceUnder(Point onScreen) const {
    for (int place = getTileCount() - 1; place >= 0; --place) {
        // The hidden blank of the fifteen is passed over here.
        if (tileAt(place).isVisible() && tileAt(place).covers(onScreen)) return place;
    }
    return std::nullopt;
}

void TilePuzzle::exchange(int place, int otherPlace) {
    std::iter_swap(tiles_.begin() + place, tiles_.begin() + otherPlace);
}

void TilePuzzle::jumpTo(int place) {
    // A glide still under way would carry the tile off again.
    tileAt(place).stopActions();
    tileAt(place).setPosition(positionOf(place));
}

void TilePuzzle::glideTo(int place, float seconds) {
    tileAt(place).stopActions();
    tileAt(place).run(moveTo(seconds, positionOf(place)));
}

void TilePuzzle::display() {
    for (int place = 0; place < getTileCount(); ++place) jumpTo(place);
}

float TilePuzzle::getSide() const {
    return static_cast<float>(mgr->columns * mgr->cell);
}

Point TilePuzzle::positionOf(int place) const {
    const auto offset = [this](int tiles) {
        return static_cast<float>(tiles) * getSide() / static_cast<float>(gridSize_);
    };
    // Rows count from the top but y grows upwards, hence the subtraction. With a grid of 4 and a
    // side of 400, place 5 is column 1, row 1 and gives {100, 200}.
    return {offset(place % gridSize_), offset(gridSize_ - 1 - place / gridSize_)};
}

}  // namespace floe
