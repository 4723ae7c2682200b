#include "scene/ParallaxLayer.h"

namespace floe {

void ParallaxLayer::addPlane(const Ref<Node>& plane, int z, Point ratio, Point offset) {
    planes_.push_back({plane, ratio, offset});
    place(planes_.back());
    add(plane, z);
}

void ParallaxLayer::setPosition(Point position) {
    Node::setPosition(position);
    for (const Plane& plane : planes_) place(plane);
}

void ParallaxLayer::place(const Plane& plane) const {
    if (!plane.node) return;
    // A child moves with its parent anyway; only the difference is left to add.
    const Point own = getPosition();
    plane.node->setPosition(plane.offset +
                            Point{own.x * (plane.ratio.x - 1), own.y * (plane.ratio.y - 1)});
}

}  // namespace floe
