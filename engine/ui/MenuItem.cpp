#include "ui/MenuItem.h"

#include <algorithm>
#include <cmath>

#include "core/View.h"
#include "render/FrameCache.h"

namespace floe {
namespace {

/// Under whatever the game adds to the item.
constexpr int kFaceZ = -1;
constexpr int kSwellTag = 1;
/// A frame that comes this near the window's edge, in points, reaches it.
constexpr float kReach = 1;

/// `area` of the item, drawn out to the window's edge on each side where the item's frame reaches
/// that edge: a finger aimed at a button in a corner lands in the corner.
Rect outToTheEdges(const Node& item, const Rect& area) {
    const Affine toScreen = item.getScreenTransform();
    const Rect frame = item.getBoxOnScreen();
    // A turned item's sides do not run along the window's.
    if (toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0 || frame.isEmpty()) return area;
    const Size window = windowSize();
    const Rect shown = toScreen.apply(area);
    Point lower = shown.origin;
    Point upper{shown.right(), shown.top()};
    if (frame.origin.x <= kReach) lower.x = std::min(lower.x, 0.0f);
    if (frame.origin.y <= kReach) lower.y = std::min(lower.y, 0.0f);
    if (frame.right() >= window.width - kReach) upper.x = std::max(upper.x, window.width);
    if (frame.top() >= window.height - kReach) upper.y = std::max(upper.y, window.height);
    const Point from = toScreen.undo(lower);
    const Point to = toScreen.undo(upper);
    return {{std::min(from.x, to.x), std::min(from.y, to.y)},
            {std::abs(to.x - from.x), std::abs(to.y - from.y)}};
}

}  // namespace

MenuItem::MenuItem(Handler handler) : handler_(std::move(handler)) {
    setAnchor({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (handler_) handler_(*this);
}

void MenuItem::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    face_->setOpacity(opacity);
}

void MenuItem::setColor(Colour3 colour) {
    Node::setColor(colour);
    face_->setColor(colour);
}

void MenuItem::setFace(const Ref<Node>& face) {
    face_ = add(face, kFaceZ);
    setSize(face->getSize());
    face->setPosition(getSize().centre());
}

SpriteItem::SpriteItem(const ButtonFrames& frames, Handler handler)
    : MenuItem(std::move(handler)), picture_(Sprite::fromFrame(frames.normal)) {
    setFrames(frames);
}

void SpriteItem::setFrames(const ButtonFrames& frames) {
    normal_ = frameCache().find(frames.normal);
    pressed_ = frameCache().find(frames.pressed);
    picture_->setFrame(normal_);
    setFace(picture_);
}

Rect SpriteItem::getTouchArea() const {
    // The stand-in of a missing frame shows nothing, but still has to be found.
    if (!normal_->texture) return MenuItem::getTouchArea();
    return outToTheEdges(*this, {normal_->offset, normal_->area.size});
}

void SpriteItem::setPressed(bool pressed) {
    picture_->setFrame(pressed ? pressed_ : normal_);
}

ToggleItem::ToggleItem(std::vector<ButtonFrames> looks, std::size_t index, Handler handler)
    : SpriteItem(looks.at(index), std::move(handler)), looks_(std::move(looks)), index_(index) {}

void ToggleItem::activate() {
    index_ = (index_ + 1) % looks_.size();
    setFrames(looks_[index_]);
    SpriteItem::activate();
}

LabelItem::LabelItem(const Ref<Node>& face, Handler handler) : MenuItem(std::move(handler)) {
    setFace(face);
}

void LabelItem::setPressed(bool pressed) {
    stopAction(kSwellTag);
    run(scaleTo(0.1f, pressed ? 1.15f : 1.0f), kSwellTag);
}

}  // namespace floe
