#include "gameplay/objects/myObject.h"

#include <algorithm>

#include "services/Layout.h"

namespace floe {

myObject::myObject(std::string name, std::string_view type, Size cells)
    : CulledNode(0.1f, 0.1f), name(std::move(name)), type(type) {
    setSize({cells.width * mgr->cellSize, cells.height * mgr->cellSize});
}

void myObject::setPosition(Point position) {
    Node::setPosition(position);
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

Ref<mySensor> myObject::addSensor(std::string_view kind, const Rect& box) {
    const float cell = mgr->cellSize;
    return sensorNode->put(make<mySensor>(
        kind, Rect{box.origin * cell, {box.size.width * cell, box.size.height * cell}}));
}

Ref<Sprite> myObject::addPicture(Node& parent, const std::string& frame, int z) {
    return floe::addPicture(parent, frame, getSize().centre(), kCentreAnchor, z);
}

Ref<Sprite> myObject::addBatchedPicture(Node& batch, const std::string& frame, int z) {
    return batchedPictures_.emplace_back(addPicture(batch, frame, z));
}

bool isOccupied(Objects objects, Point cell, const myObject* except) {
    return std::ranges::any_of(objects, [&](const Ref<myObject>& object) {
        return object != except && hasMarkerOn(object->getGridObjects(), cell);
    });
}

}  // namespace floe
