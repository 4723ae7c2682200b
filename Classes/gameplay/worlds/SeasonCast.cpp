/*
 * Ties each season to the classes that play its parts. A cast is a table of builders, made once
 * per season and picked by levelCast(), so the code that builds a level names parts and no
 * season's classes. Saved objects come back by name through makePlaceable().
 */
#include "gameplay/worlds/SeasonCast.h"

#include "gameplay/objects/Placeables.h"
#include "gameplay/objects/myStaticObject.h"
#include "gameplay/penguin/mySpringPenguin.h"
#include "gameplay/penguin/myTropicPenguin.h"
#include "gameplay/penguin/myWinterPenguin.h"
#include "gameplay/scenery/myBackObject.h"
#include "gameplay/scenery/mySidedObject.h"

namespace floe {
namespace {

template <class... Actors>
SeasonCast castOf(Season season) {
    // Filled by position: the classes must be listed in the order of SeasonCast's members,
    // background first and clock last.
    return {season, playedBy<Actors>...};
}

}  // namespace

const SeasonCast& levelCast(Season season) {
    static const std::array kCasts = {
        castOf<myWinterBackObject, myWinterSidedObject, myWinterStaticObject, myWinterCrateObject,
               myWinterFishObject, myWinterPenguin, myWinterTramplin, myWinterTurn, myWinterClock>(
            Season::winter),
        castOf<mySpringBackObject, mySpringSidedObject, mySpringStaticObject, mySpringCrateObject,
               mySpringFishObject, mySpringPenguin, mySpringTramplin, mySpringTurn, mySpringClock>(
            Season::spring),
        castOf<myTropicBackObject, myTropicSidedObject, myTropicStaticObject, myTropicCrateObject,
               myTropicFishObject, myTropicPenguin, myTropicTramplin, myTropicTurn, myTropicClock>(
            Season::tropic),
    };
    // The season's value is the index, so the rows above must stand in the order of Season's
    // values.
    return kCasts[static_cast<std::size_t>(season)];
}

Ref<myDynamicObject> SeasonCast::makePlaceable(const Placement& placement) const {
    for (const auto& [name, build] :
         {std::pair{kSpringboardName, &springboard}, {kTurnName, &turn}, {kClockName, &clock}}) {
        if (placement.name != name) continue;
        auto object = (*build)(toPoint(placement.position), placement.rotation);
        // The builders take only a cell and an angle, so the jump is set afterwards.
        object->jump = placement.jump;
        return object;
    }
    return nullptr;
}

}  // namespace floe
