#pragma once

#include "minigames/TilePuzzle.h"
#include "minigames/myPazzleObject.h"

namespace floe {

/// The picture puzzle: a tap selects a piece, and a tap on another swaps the two.
class myPazzleGame : public TilePuzzle {
public:
    myPazzleGame(Point grid, int gridSize, Season season);

    void setTouchable() override;
    bool touchBegan(const Touch& touch) override;

    std::optional<int> getSelectedPlace() const { return selectedPlace_; }

private:
    void makeRandomMove() override;
    void swap(int selectedPlace, int tappedPlace);
    myPazzleObject& pieceAt(int place) const { return static_cast<myPazzleObject&>(tileAt(place)); }

    ClassHook hook_{"myPazzleGame"};
    std::optional<int> selectedPlace_;
};

}  // namespace floe
