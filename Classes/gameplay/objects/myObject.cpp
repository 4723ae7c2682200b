/*
 * Gives the field's objects their size, sensors and pictures, and answers whether a cell is taken.
 * Pictures are either children of the object or hang in a shared batch, and the batched ones have
 * to be moved separately. Waves can be of both kinds: children follow the object's own state on
 * screen, while the others are tested one by one.
 */
#include "gameplay/objects/myObject.h"

#include <algorithm>

#include "services/Layout.h"

namespace floe {
namespace {

/// Covers the rounding of a sensor's longer chain of transforms many times over.
constexpr float kReachSlack = 1;

Rect covering(const Rect& one, const Rect& other) {
    const Point lowest{std::min(one.origin.x, other.origin.x),
                       std::min(one.origin.y, other.origin.y)};
    const Point highest{std::max(one.right(), other.right()), std::max(one.top(), other.top())};
    return {lowest, {highest.x - lowest.x, highest.y - lowest.y}};
}

}  // namespace

myObject::myObject(std::string name, std::string_view type, Size cells)
    : CulledNode(0.1f, 0.1f), name(std::move(name)), type(type) {
    setSize({cells.width * mgr->cellSize, cells.height * mgr->cellSize});
}

void myObject::setPosition(Point position) {
    Node::setPosition(position);
    // These pictures are placed in the same coordinates as the object: one of 64 by 64 at {128,
    // 64} puts them at {160, 96}.
    for (const auto& picture : batchedPictures_)
        picture->setPosition(position + getSize().centre());
    // Wherever they come to lie, until the field looks again.
    for (const auto& wave : waves) wave->setOutOfSight(false);
}

void myObject::screenChanged() {
    for (const auto& wave : waves) {
        if (wave->getParent() == this) wave->setOutOfSight(!onScreen);
    }
}

void myObject::checkWavesInSight(const Rect& near) {
    for (const auto& wave : waves) {
        if (wave->getParent() != this) wave->setOutOfSight(!wave->getBoxOnScreen().meets(near));
    }
}

void myObject::setWaveVisible(bool visible) {
    for (const auto& wave : waves) wave->setVisible(visible);
}

// A cheap test before the sensors themselves are compared: true only means that one may be near.
bool myObject::mayMeetSensors(const Rect& box) const {
    if (!onScreen) return false;
    const Rect reach = getScreenTransform().apply(sensorReach_);
    const Point slack{kReachSlack, kReachSlack};
    // Grown by 1 on each side, hence 2 in the size: 10 to 50 becomes 9 to 51.
    return Rect{reach.origin - slack,
                {reach.size.width + 2 * kReachSlack, reach.size.height + 2 * kReachSlack}}
        .meets(box);
}

Ref<mySensor> myObject::addSensor(std::string_view kind, const Rect& box) {
    const float cell = mgr->cellSize;
    const Rect points{box.origin * cell, {box.size.width * cell, box.size.height * cell}};
    // Grows with each sensor. Removing sensors does not shrink it, so it may be too large but
    // still covers those that remain.
    sensorReach_ = covering(sensorReach_, points);
    return sensorNode->put(make<mySensor>(kind, points));
}

Ref<Sprite> myObject::addPicture(Node& parent, const std::string& frame, int z) {
    return floe::addPicture(parent, frame, getSize().centre(), kCentreAnchor, z);
}

Ref<Sprite> myObject::addBatchedPicture(Node& batch, const std::string& frame, int z) {
    return batchedPictures_.emplace_back(addPicture(batch, frame, z));
}

// An object that asks about its own cells passes itself as the exception, or its own markers would
// count; null leaves none out.
bool isOccupied(Objects objects, Point cell, const myObject* except) {
    return std::ranges::any_of(objects, [&](const Ref<myObject>& object) {
        return object != except && hasMarkerOn(object->getGridObjects(), cell);
    });
}

}  // namespace floe
