#pragma once

#include <string>

#include "core/Geometry.h"

namespace floe {

/// What a particle file says, in window points; docs/assets.md explains the values.
struct ParticleRecipe {
    /// A missing or damaged file is reported and gives a recipe that emits nothing.
    static ParticleRecipe load(const std::string& path);

    std::string imagePath;
    bool additive = false;
    int capacity = 0;
    float rate = 0;
    float duration = 0;
    float life = 0;
    float lifeSpread = 0;
    Point positionSpread;
    float angle = 0;
    float angleSpread = 0;
    float speed = 0;
    float speedSpread = 0;
    Point gravity;
    float drag = 0;
    float startSize = 0;
    float endSize = 0;
    float sizeSpread = 0;
    float startSpin = 0;
    float endSpin = 0;
    float spinSpread = 0;
    Colour4 startColour;
    Colour4 endColour;
};

}  // namespace floe
