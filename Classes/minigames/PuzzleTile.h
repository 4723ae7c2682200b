#pragma once

#include "scene/Sprite.h"

namespace floe {

/// One square of a tile puzzle's photo, placed by its lower left corner.
class PuzzleTile : public Node {
public:
    /// Its place in the solved puzzle, from 1, in reading order.
    int getNumber() const { return number_; }

protected:
    PuzzleTile(const Ref<Sprite>& picture, int number);

    /// Turns and scales about its centre, while the tile keeps the box that takes taps.
    Ref<Sprite> sprite;

private:
    int number_;
};

}  // namespace floe
