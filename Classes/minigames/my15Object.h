#pragma once

#include <functional>

#include "minigames/PuzzleTile.h"
#include "services/ClassHook.h"

namespace floe {

/// A numbered tile of the fifteen puzzle.
class my15Object : public PuzzleTile {
public:
    my15Object(const Ref<Sprite>& picture, int number);

    void makeBlank();
    /// The blank shows its number, and its picture pops in.
    void popIn(std::function<void()> whenDone);

private:
    ClassHook hook_{"my15Object"};
};

}  // namespace floe
