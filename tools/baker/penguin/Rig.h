#pragma once

#include <map>
#include <string>

#include "baker/penguin/Pose.h"
#include "baker/penguin/Projection.h"

namespace floe {

// The penguin and what he rides, as a handful of solids that are posed in space and then inked from
// above. Colours and flat details come from assets/penguin/parts.svg.
class Rig {
public:
    // `id` keeps the ids in this drawing apart from those in others.
    Rig(const Pose& pose, std::string id);

    std::string svg() const;
    glm::vec3 headCentre() const { return head.space.origin; }

private:
    // From the ground up. Limbs change layer as they come round; that pops less than true depth.
    enum class Layer { gear, farHead, behind, body, ringRear, limbs, scarf, head, beforeFace };

    void addGear();
    void addBody();
    void addFlipper(float side, float arm, float reach);
    void addFoot(float side, float bend);
    void addTail();
    void addScarf();
    void addHead();
    std::string scarfEnd(float angle, float length, float lag) const;
    std::string face() const;
    std::string eye(float side) const;
    std::string beak() const;
    std::string tuft() const;
    bool headIsNear() const;

    Pose pose;
    std::string id;
    projection::Space trunk;
    projection::Space neck;
    projection::Egg head;
    std::multimap<Layer, std::string> parts;
};

}  // namespace floe
