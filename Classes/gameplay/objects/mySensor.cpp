/*
 * Builds a sensor as a coloured layer whose tint is looked up by its type and whose size and
 * origin come from the box.
 */
#include "gameplay/objects/mySensor.h"

#include <map>

namespace floe {
namespace {

Colour4 tintOf(std::string_view type) {
    using namespace sensorType;
    static const std::map<std::string_view, Colour3> kTints = {
        {kBorder, {255, 0, 0}},      {kHead, {0, 0, 255}},        {kFinish, {0, 0, 255}},
        {kSpringboard, {0, 255, 0}}, {kTurnRight, {0, 255, 255}}, {kTurnLeft, {255, 255, 0}},
        {kFish, {255, 0, 255}},      {kClock, {255, 128, 255}},   {kCoin, {255, 255, 255}},
        {kWater, {0, 128, 128}},
    };
    const auto found = kTints.find(type);
    // A type without an entry, such as `kFinishTurn`, gets alpha 0, so its box stays invisible
    // even when the holder is shown.
    if (found == kTints.end()) return {0, 0, 0, 0};
    return {found->second.r, found->second.g, found->second.b, 128};
}

}  // namespace

mySensor::mySensor(std::string_view type, const Rect& box) : ColourLayer(tintOf(type)), type(type) {
    setSize(box.size);
    Node::setPosition(box.origin);
}

}  // namespace floe
