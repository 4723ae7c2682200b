#pragma once

#include "minigames/TilePuzzle.h"
#include "minigames/my15Object.h"

namespace floe {

/// The fifteen puzzle: a tap slides a tile into the blank beside it.
class my15Game : public TilePuzzle {
public:
    my15Game(Point grid, int gridSize, Season season);

    void setTouchable() override;
    bool touchBegan(const Touch& touch) override;

private:
    void makeRandomMove() override;
    bool isMovable(int place) const;
    void moveBlankTo(int place);
    void slide(int place);
    my15Object& getBlank() const { return static_cast<my15Object&>(tileAt(blankPlace_)); }

    ClassHook hook_{"my15Game"};
    int blankPlace_;
};

}  // namespace floe
