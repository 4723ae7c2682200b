#pragma once

#include "minigames/PuzzleTile.h"
#include "services/ClassHook.h"

namespace floe {

/// A piece of the picture puzzle.
class myPazzleObject : public PuzzleTile {
public:
    myPazzleObject(const Ref<Sprite>& picture, int number) : PuzzleTile(picture, number) {}

    /// A selected piece wiggles over the others.
    void setSelected(bool selected);
    void animateSwap();

private:
    ClassHook hook_{"myPazzleObject"};
};

}  // namespace floe
