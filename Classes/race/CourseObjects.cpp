#include "race/CourseObjects.h"

namespace floe {
namespace {

constexpr Size kSlantLine{kGridColumns, 0.2f};
constexpr Size kWholeRow{kGridColumns, 1};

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
    : myObject("spring_finish.png", objectType::kFinish, kSlantLine) {
    sprite = addPicture(*this, name);
    sprite->setAnchor({0, 0});
    sprite->setPosition(getSize().at(1, 1));
    addSensor(sensorType::kFinish, {{8, 0}, {2, 2}});
    addSensor(sensorType::kFinishTurn, {{}, kSlantLine});
    setGridPosition(cell);
}

myTropicRaceFinish::myTropicRaceFinish(Point cell)
    : myObject("tropic_finish.png", objectType::kFinish, kWholeRow) {
    addSensor(sensorType::kFinish, {{}, kWholeRow});
    setGridPosition(cell);
}

}  // namespace floe
