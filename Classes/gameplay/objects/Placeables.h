#pragma once

#include "gameplay/objects/myDynamicObject.h"

// The three things that the player can place. Each stands with its origin on `cell`.
namespace floe {

/// Entered at its lower end, it throws the penguin. Any other side is a wall.
class myTramplin : public myDynamicObject {
public:
    myTramplin(Season season, Point cell, int angle);

private:
    static const SensorBox kSensors[5];

    ClassHook hook_{"myTramplin"};
};

/// An L of three cells that turns the penguin, from either of its two mouths.
class myTurn : public myDynamicObject {
public:
    myTurn(Season season, Point cell, int angle);

private:
    static const SensorBox kSensors[7];

    ClassHook hook_{"myTurn"};
};

/// Stops the penguin for five seconds. It never turns.
class myClock : public myDynamicObject {
public:
    myClock(Season season, Point cell, int angle);

    void rotateR(float /*duration*/) override {}
    void rotateL(float /*duration*/) override {}

private:
    static const SensorBox kSensors[1];

    ClassHook hook_{"myClock"};
};

using myWinterTramplin = InSeason<myTramplin, Season::winter>;
using mySpringTramplin = InSeason<myTramplin, Season::spring>;
using myTropicTramplin = InSeason<myTramplin, Season::tropic>;

using myWinterTurn = InSeason<myTurn, Season::winter>;
using mySpringTurn = InSeason<myTurn, Season::spring>;
using myTropicTurn = InSeason<myTurn, Season::tropic>;

using myWinterClock = InSeason<myClock, Season::winter>;
using mySpringClock = InSeason<myClock, Season::spring>;
using myTropicClock = InSeason<myClock, Season::tropic>;

}  // namespace floe
