#pragma once

#include <functional>
#include <string>

#include "scene/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

// The small steps by which screens, panels and scenery are put together.
namespace floe {

inline constexpr Point kCentreAnchor{0.5f, 0.5f};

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
/// A dark plate that makes light text readable over any picture.
Ref<Node> makePlate(Size size);
/// The same plate with the label in its middle.
Ref<Node> makePlate(Ref<Label> label, Size size);
/// Lays a plate under the text that the label has now.
void addPlateUnder(Label& label);
MenuItem::Handler withoutSender(std::function<void()> handler);

}  // namespace floe
