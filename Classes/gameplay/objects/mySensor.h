#pragma once

#include "gameplay/Field.h"
#include "gameplay/objects/Holder.h"
#include "scene/Layer.h"
#include "services/ClassHook.h"

namespace floe {

/// A typed collision rectangle. It is tinted by its type, which shows if its holder is made visible
/// while debugging.
class mySensor : public ColourLayer {
public:
    /// `type` is one of `sensorType`; `box` is in the owner's points.
    mySensor(std::string_view type, const Rect& box);

    /// On the screen, where all collisions are tested.
    Rect boundingBox() const { return getBoxOnScreen(); }

    const std::string_view type;

private:
    ClassHook hook_{"mySensor"};
};

using Sensors = std::span<const Ref<mySensor>>;

}  // namespace floe
