#pragma once

#include "actions/Action.h"
#include "scene/Sprite.h"
#include "services/ClassHook.h"

namespace floe {

/// The penguin of the main menu, which blinks now and then.
class myMenuPenguin : public Sprite {
public:
    myMenuPenguin();

private:
    void eyeClip();
    void playOnEye(const Action& action);

    ClassHook hook_{"myMenuPenguin"};
    Ref<Sprite> eye_;
    Action eyeBlink_;
};

}  // namespace floe
