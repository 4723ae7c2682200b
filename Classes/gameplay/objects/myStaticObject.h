#pragma once

#include "formats/Shapes.h"
#include "gameplay/objects/myObject.h"

namespace floe {

/// A block of terrain: occupied cells, and a wall over all of them.
class myStaticObject : public myObject {
public:
    enum class Surroundings { withWaves, bare };

    myStaticObject(Season season, const TerrainShape& shape, Point cell,
                   Surroundings surroundings = Surroundings::withWaves);

private:
    ClassHook hook_{"myStaticObject"};
};

using myWinterStaticObject = InSeason<myStaticObject, Season::winter>;
using mySpringStaticObject = InSeason<myStaticObject, Season::spring>;
using myTropicStaticObject = InSeason<myStaticObject, Season::tropic>;

}  // namespace floe
