#include "gameplay/worlds/myScrollingField.h"

#include <algorithm>

namespace floe {
namespace {

/// The share of its lag that the camera makes up each frame.
constexpr float kCatchUp = 0.075f;
constexpr float kTopSpeedInUnits = 3;

}  // namespace

myScrollingField::myScrollingField() {
    listenForTouches(touchPriority::kField);
    setUpdating(true);
}

void myScrollingField::update(float seconds) {
    float y = getPosition().y - speed_ * 60 * seconds;
    if (running) {
        followPenguin();
    } else if (!dragging_) {
        y = easeInsideEnds(y);
        speed_ *= 1 - mgr->friction;
    }
    const float limited = std::clamp(y, lowestY(), 0.0f);
    if (limited != y) speed_ = 0;
    setPosition({0, limited});
}

void myScrollingField::followPenguin() {
    if (penguin->state != psMove && penguin->state != psStrafe) {
        speed_ *= wouldLeavePenguinBehind() ? 0 : 1 - 0.25f * mgr->friction;
        return;
    }
    const float climb = penguin->direction.y;
    speed_ = climb * mgr->moveUnit + kCatchUp * gapToPenguin();
    const float topSpeed = kTopSpeedInUnits * mgr->moveUnit;
    if (speed_ * climb > topSpeed) speed_ = climb * topSpeed;
}

bool myScrollingField::wouldLeavePenguinBehind() const {
    // A waiting penguin shows a countdown and takes a tap, so the view must not coast off without
    // it.
    if (penguin->state != psTimer && penguin->state != psStopped) return false;
    const Rect body = penguin->getBoxOnScreen();
    return speed_ > 0 ? body.origin.y <= 0 : body.top() >= mgr->winSize.height;
}

float myScrollingField::gapToPenguin() const {
    const float onScreen = penguin->getPosition().y + getPosition().y;
    const float window = mgr->winSize.height;
    const float length = penguin->getSize().height;
    if (penguin->direction.y > 0) return onScreen - margin;
    if (penguin->direction.y < 0) return onScreen - margin - window;
    // Walking sideways, it stays near the edge from which it came.
    return penguin->previousDirection.y > 0 ? onScreen - length : onScreen + length - window;
}

float myScrollingField::easeInsideEnds(float y) const {
    const auto inset = static_cast<float>(mgr->overscroll);
    if (y > -inset) return y - (y + inset) * mgr->friction;
    if (y < lowestY() + inset) return y - (y - lowestY() - inset) * mgr->friction;
    return y;
}

bool myScrollingField::touchBegan(const Touch& /*touch*/) {
    if (running) return false;
    dragging_ = true;
    speed_ = 0;
    return true;
}

void myScrollingField::touchMoved(const Touch& touch) {
    // Once another finger has started the penguin, the camera is no longer this one's.
    if (touch.delta().y == 0 || running) return;
    lastDrag_ = touch.delta().y;
    setPosition(getPosition() + Point{0, lastDrag_});
}

void myScrollingField::touchEnded(const Touch& /*touch*/) {
    speed_ = -std::exchange(lastDrag_, 0.0f) * mgr->flingFactor;
    dragging_ = false;
}

}  // namespace floe
