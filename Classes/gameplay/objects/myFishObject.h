#pragma once

#include "formats/Shapes.h"
#include "gameplay/objects/myObject.h"

namespace floe {

/// Energy for the penguin, or a wall for as long as it is frozen.
class myFishObject : public myObject {
public:
    myFishObject(Season season, const std::string& name, Point cell);

    /// Freezes it.
    void setEmbeded();
    void setTouchable(bool on);

    bool touchBegan(const Touch& touch) override;

    const int energy = kFishEnergy;
    /// The taps that it takes to free it.
    int ice = 0;

private:
    void updateView();
    void checkIsOnWater();

    ClassHook hook_{"myFishObject"};
    const char* crackSound_;
};

using myWinterFishObject = InSeason<myFishObject, Season::winter>;
using mySpringFishObject = InSeason<myFishObject, Season::spring>;
using myTropicFishObject = InSeason<myFishObject, Season::tropic>;

}  // namespace floe
