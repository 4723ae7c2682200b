#pragma once

#include "gameplay/objects/myStaticObject.h"
#include "gameplay/scenery/myBackObject.h"

// What a race's course is made of, where that differs from a level.
namespace floe {

/// Still water, whatever the level names.
class myRaceBackObject : public myBackObject {
public:
    myRaceBackObject(Season season, const std::string& name);
};

using mySpringRaceBackObject = InSeason<myRaceBackObject, Season::spring>;
using myTropicRaceBackObject = InSeason<myRaceBackObject, Season::tropic>;

/// Terrain without waves.
class myRaceStaticObject : public myStaticObject {
public:
    myRaceStaticObject(Season season, const TerrainShape& shape, Point cell)
        : myStaticObject(season, shape, cell, Surroundings::bare) {}
};

using mySpringRaceStaticObject = InSeason<myRaceStaticObject, Season::spring>;
using myTropicRaceStaticObject = InSeason<myRaceStaticObject, Season::tropic>;

/// A gate two cells wide.
class myWinterRaceFinish : public myObject {
public:
    explicit myWinterRaceFinish(Point cell);
};

/// A line across the course that sends the penguin off on a slant, to the jetty at its right end.
class mySpringRaceFinish : public myObject {
public:
    explicit mySpringRaceFinish(Point cell);
};

/// A whole row, with nothing to see.
class myTropicRaceFinish : public myObject {
public:
    explicit myTropicRaceFinish(Point cell);
};

}  // namespace floe
