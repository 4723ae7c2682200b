#pragma once

#include "scene/Node.h"

namespace floe {

/// A node whose planes are drawn at its own position times their ratio, plus their offset.
class ParallaxLayer : public Node {
public:
    void addPlane(const Ref<Node>& plane, int z, Point ratio, Point offset = {});
    void setPosition(Point position) override;

private:
    struct Plane {
        Weak<Node> node;
        Point ratio;
        Point offset;
    };

    void place(const Plane& plane) const;

    std::vector<Plane> planes_;
};

}  // namespace floe
