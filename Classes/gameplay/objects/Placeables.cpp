/*
 * Builds the three objects from tables of sensor boxes, each an origin and a size in cells as they
 * lie before any turn.
 */
#include "gameplay/objects/Placeables.h"

#include "gameplay/objects/Waves.h"

namespace floe {
namespace {

// The picture lies at z 1.
constexpr int kWavesUnder = 0;
constexpr int kWavesOver = 2;

}  // namespace

// The walls leave a shaft open from below, x 0.2 to 0.8, and the springboard strip crosses it at y
// 1.
const myDynamicObject::SensorBox myTramplin::kSensors[] = {
    {sensorType::kBorder, {{0, 0}, {0.2f, 2}}},
    {sensorType::kBorder, {{0.8f, 0}, {0.2f, 2}}},
    {sensorType::kBorder, {{0, 1.8f}, {1, 0.2f}}},
    {sensorType::kBorder, {{0, 1.2f}, {0.8f, 0.8f}}},
    {sensorType::kSpringboard, {{0.2f, 1}, {0.6f, 0.1f}}},
};

// One mouth opens below, the other to the right at y 1.2 to 1.8. Each leads to its own turn strip.
const myDynamicObject::SensorBox myTurn::kSensors[] = {
    {sensorType::kBorder, {{0, 0}, {0.2f, 2}}},
    {sensorType::kBorder, {{0, 1.8f}, {2, 0.2f}}},
    {sensorType::kBorder, {{0.8f, 0}, {0.2f, 1}}},
    {sensorType::kBorder, {{1, 1}, {1, 0.2f}}},
    {sensorType::kBorder, {{0, 1.2f}, {0.8f, 0.8f}}},
    {sensorType::kTurnRight, {{0.2f, 1}, {0.6f, 0.1f}}},
    {sensorType::kTurnLeft, {{0.9f, 1.2f}, {0.1f, 0.6f}}},
};

const myDynamicObject::SensorBox myClock::kSensors[] = {
    {sensorType::kClock, {{0.35f, 0.35f}, {0.3f, 0.3f}}},
};

myTramplin::myTramplin(Season season, Point cell, int angle)
    : myDynamicObject(*findPlaceableShape(kSpringboardName), kSensors) {
    addPictures(season, 3, kWavesOver);
    // The rolling rhythm starts after a random delay; until then the waves wait at its first
    // opacities.
    primeRollingWaves(waves);
    rotateTo(angle);
    // Last, since each quarter turn in rotateTo also shifts the origin.
    setGridPosition(cell);
}

myTurn::myTurn(Season season, Point cell, int angle)
    : myDynamicObject(*findPlaceableShape(kTurnName), kSensors) {
    addPictures(season, 3, kWavesOver);
    primeRollingWaves(waves);
    rotateTo(angle);
    setGridPosition(cell);
}

myClock::myClock(Season season, Point cell, int /*angle*/)
    : myDynamicObject(*findPlaceableShape(kClockName), kSensors) {
    addPictures(season, 2, kWavesUnder);
    setGridPosition(cell);
}

}  // namespace floe
