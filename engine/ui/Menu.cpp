/*
 * Follows one touch at a time across the menu's items and activates the one under it when it ends.
 * A touch that begins on no item is declined; once taken, it may slide from item to item, and
 * press keeps at most one of them pressed.
 */
#include "ui/Menu.h"

namespace floe {

void Menu::entered() {
    listenForTouches(priority_);
}

void Menu::leaving() {
    endTracking();
}

void Menu::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const auto& child : getChildren()) child->setOpacity(opacity);
}

MenuItem* Menu::itemAt(Point position) const {
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isShowing() && item->takesTouchAt(position))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (item == pressed_.get()) return;
    if (pressed_) pressed_->setPressed(false);
    pressed_ = item;
    if (item) item->setPressed(true);
}

void Menu::endTracking() {
    press(nullptr);
    tracking_ = false;
}

bool Menu::touchBegan(const Touch& touch) {
    if (tracking_) return false;
    press(itemAt(touch.position));
    tracking_ = static_cast<bool>(pressed_);
    return tracking_;
}

void Menu::touchMoved(const Touch& touch) {
    press(itemAt(touch.position));
}

void Menu::touchEnded(const Touch& /*touch*/) {
    // Held strongly, because endTracking clears the weak reference and the handler may remove the
    // item.
    const Ref<MenuItem> item = pressed_.get();
    endTracking();
    // The item may have been disabled or hidden since it was pressed.
    if (item && item->isEnabled() && item->isShowing()) item->activate();
}

void Menu::touchCancelled(const Touch& /*touch*/) {
    endTracking();
}

}  // namespace floe
