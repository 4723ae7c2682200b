#pragma once

#include <functional>

#include "formats/LevelFile.h"
#include "gameplay/objects/myCrateObject.h"
#include "gameplay/objects/myDynamicObject.h"
#include "gameplay/objects/myFishObject.h"
#include "gameplay/penguin/myPenguin.h"

namespace floe {

/// The classes that play each part on one season's field.
struct SeasonCast {
    using Placeable = std::function<Ref<myDynamicObject>(Point cell, int angle)>;

    Season season;
    std::function<Ref<Node>(const std::string& name)> background;
    std::function<Ref<Node>(const std::string& name, float row, bool left)> scenery;
    std::function<Ref<myObject>(const TerrainShape& shape, Point cell)> terrain;
    std::function<Ref<myCrateObject>(Point cell)> crate;
    std::function<Ref<myFishObject>(const std::string& name, Point cell)> fish;
    std::function<Ref<myPenguin>(Point cell)> penguin;
    Placeable springboard;
    Placeable turn;
    Placeable clock;

    /// None for an unknown name.
    Ref<myDynamicObject> makePlaceable(const Placement& placement) const;
};

const SeasonCast& levelCast(Season season);

/// Fills a role of a cast.
template <class Actor>
inline constexpr auto playedBy = [](const auto&... arguments) { return make<Actor>(arguments...); };

}  // namespace floe
