#include "race/CourseObjects.h"

namespace floe {
namespace {

constexpr Size kSlantLine{kGridColumns, 0.2f};
constexpr Size kWholeRow{kGridColumns, 1};
/// The slant after the line rises a row in two columns, so from the line's left end it meets the
/// jetty nearly four rows up: the goal reaches that high.
constexpr Rect kJetty{{8, 0}, {2, 4}};
/// The finish counts as near the screen, and so can be met, while any of the slant's way is.
constexpr Size kLineToJetty{kGridColumns, kJetty.top()};

}  // namespace

myRaceBackObject::myRaceBackObject(Season season, const std::string& /*name*/)
    : myBackObject(waterPicture(season, "_water_race.png")) {}

myWinterRaceFinish::myWinterRaceFinish(Point cell)
    : myObject("winter_finish.png", objectType::kFinish, {2, 1}) {
    sprite = addPicture(*this, name);
    addSensor(sensorType::kFinish, {{0, -1}, {2, 2}});
    setGridPosition(cell);
}

mySpringRaceFinish::mySpringRaceFinish(Point cell)
    : myObject("spring_finish.png", objectType::kFinish, kLineToJetty) {
    sprite = addPicture(*this, name);
    sprite->setAnchor({0, 0});
    sprite->setPosition(Point{kSlantLine.width, kSlantLine.height} * mgr->cellSize);
    addSensor(sensorType::kFinish, kJetty);
    addSensor(sensorType::kFinishTurn, {{}, kSlantLine});
    setGridPosition(cell);
}

myTropicRaceFinish::myTropicRaceFinish(Point cell)
    : myObject("tropic_finish.png", objectType::kFinish, kWholeRow) {
    addSensor(sensorType::kFinish, {{}, kWholeRow});
    setGridPosition(cell);
}

}  // namespace floe
