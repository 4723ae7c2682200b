#pragma once

#include <array>

#include "actions/Action.h"
#include "screens/Widgets.h"

namespace floe {

/// A photo that is thrown onto the credits, and onto the story's last page.
struct Photo {
    const char* picture;
    Pose rest;
    int z;
    float startAngle;
    float wait;

    Action flyHome() const;
    /// Puts the node outside the window, and gives the action that throws it in after its wait.
    Action prepareThrow(Node& node) const;
};

inline constexpr std::array<Photo, 5> kPhotos = {{
    {"slide_1.png", {{0.17f, 0.84f}, -15}, 5, 90, 0.4f},
    {"slide_2.png", {{0.51f, 0.85f}, 15}, 4, 130, 0.3f},
    {"slide_3.png", {{0.8f, 0.85f}, -20}, 3, 180, 0.2f},
    {"slide_4.png", {{0.82f, 0.5f}, 10}, 2, 180, 0.1f},
    {"slide_5.png", {{0.82f, 0.15f}, -10}, 1, 180, 0},
}};

}  // namespace floe
