#pragma once

#include <optional>
#include <vector>

#include "gameplay/myMiniGame.h"
#include "minigames/PuzzleTile.h"
#include "minigames/myMiniBackObj.h"

namespace floe {

/// What the fifteen and the picture puzzle share: a square of the field, hidden under tiles that
/// are cut from its own photo, until they are in order again. Places count from 0 in reading order.
class TilePuzzle : public myMiniGame {
public:
    static constexpr int kSmallestGrid = 2;
    static constexpr int kLargestGrid = 9;

    void shuffle() override;
    void win() override;

    int getGridSize() const { return gridSize_; }
    /// By place; empty once the puzzle is won.
    const std::vector<Ref<PuzzleTile>>& getTiles() const { return tiles_; }
    std::vector<int> getNumbers() const;
    bool isWin() const;

protected:
    TilePuzzle(Point grid, int gridSize, Season season, miniType type);

    template <class Tile>
    void cutTiles(Point grid) {
        for (const auto& picture : cutPhoto(grid)) {
            tiles_.push_back(add(make<Tile>(picture, getTileCount() + 1)));
        }
        display();
    }

    /// One step of the shuffle.
    virtual void makeRandomMove() = 0;

    int getTileCount() const { return static_cast<int>(tiles_.size()); }
    PuzzleTile& tileAt(int place) const { return *tiles_[static_cast<std::size_t>(place)]; }
    /// The place of the shown tile under a window point. A tile that glides belongs to its goal.
    std::optional<int> findPlaceUnder(Point onScreen) const;

    void exchange(int place, int otherPlace);
    // Each takes the tile that belongs to the place there.
    void jumpTo(int place);
    void glideTo(int place, float seconds);

private:
    std::vector<Ref<Sprite>> cutPhoto(Point grid) const;
    void occupyCells();
    void display();
    float getSide() const;
    Point positionOf(int place) const;

    int gridSize_;
    std::vector<Ref<PuzzleTile>> tiles_;
    Weak<Sprite> border_;
};

}  // namespace floe
