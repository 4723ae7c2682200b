#include "gameplay/objects/myGridObject.h"

#include <algorithm>

namespace floe {

myGridObject::myGridObject(Point offset) : sprite_(add(Sprite::fromFrame("grid.png"))) {
    // The cell, not the picture: the rules must hold even if the picture is missing.
    setSize({mgr->cellSize, mgr->cellSize});
    Node::setPosition(offset * mgr->cellSize);
    sprite_->setPosition(getSize().centre());
    setGreen();
}

Point myGridObject::getGridPosition() const {
    return mgr->worldToGrid(mgr->screenToWorld(getBoxOnScreen().origin));
}

bool hasMarkerOn(Markers markers, Point cell) {
    return std::ranges::any_of(
        markers, [cell](const auto& marker) { return marker->getGridPosition() == cell; });
}

}  // namespace floe
