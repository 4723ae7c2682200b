#pragma once

#include <functional>
#include <string>

#include "scene/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace floe {

// The small steps by which every screen is put together.

inline constexpr Colour4 kPaper{255, 255, 255, 255};
inline constexpr Point kCentreAnchor{0.5f, 0.5f};

/// A place and a tilt, the place as fractions of some size.
struct Pose {
    Point place;
    float angle = 0;
};

constexpr Point within(Size size, Point fractions) {
    return size.at(fractions.x, fractions.y);
}

void playClick();

Ref<Sprite> addPicture(Node& parent, const std::string& frameName, Point position,
                       Point anchor = kCentreAnchor, int z = 0);
/// The label's place is given as fractions of its parent's size.
Ref<Label> addCaption(Node& parent, const Ref<Label>& label, Point place, Colour3 colour = kWhite);
Ref<SpriteItem> addButton(Menu& menu, const std::string& frameStem, Point position,
                          std::function<void()> handler);
/// "SKIP" in black, in a menu of its own.
void addSkipButton(Node& screen, Point position, std::function<void()> handler);
/// The hand that asks for a tap.
Ref<Sprite> addTapHint(Node& parent);

}  // namespace floe
