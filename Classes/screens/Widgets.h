#pragma once

#include <functional>

#include "services/Layout.h"

namespace floe {

// What the menus, comics and lessons share, beyond the general layout helpers.

inline constexpr Colour4 kPaper{255, 255, 255, 255};

/// A place and a tilt, the place as fractions of some size.
struct Pose {
    Point place;
    float angle = 0;
};

/// "SKIP" in black, in a menu of its own.
void createSkipMenu(Node& screen, Point position, std::function<void()> handler);
/// The hand that asks for a tap.
Ref<Sprite> addTapHint(Node& parent);

}  // namespace floe
