#pragma once

#include "gameplay/objects/myObject.h"
#include "scene/ParticleSystem.h"

namespace floe {

/// The goal of a level, with its sign.
class myFinishObject : public myObject {
public:
    /// Only a finish of this name plays its effect.
    static constexpr const char* kName = "finish.png";

    myFinishObject(const std::string& name, Point cell);

    /// The penguin has arrived.
    void animate();

private:
    void addSign();

    ClassHook hook_{"myFinishObject"};
    Ref<Sprite> arrow_;
    Ref<ParticleSystem> particles_;
};

}  // namespace floe
