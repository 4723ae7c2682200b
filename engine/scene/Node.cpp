#include "scene/Node.h"

#include <algorithm>

#include "input/TouchDispatcher.h"
#include "scene/Schedule.h"
#include "scene/Stage.h"

namespace floe {
namespace {

int liveNodes = 0;
/// Counts the changes to any node's transform or parent. A node notes the count at its latest
/// change, and a screen transform the count when it was worked out.
std::uint64_t moves = 1;

/// A copy, for loops whose body may add or remove children.
std::vector<Ref<Node>> snapshot(const std::vector<Ref<Node>>& children) {
    return children;
}

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->movedAt_ = ++moves;
    }
    --liveNodes;
}

int Node::getLiveCount() {
    return liveNodes;
}

void Node::setPosition(Point position) {
    changing();
    position_ = position;
    moved();
}

void Node::setRotation(float degrees) {
    changing();
    rotation_ = degrees;
    moved();
}

void Node::setScale(float scaleX, float scaleY) {
    changing();
    scale_ = {scaleX, scaleY};
    moved();
}

void Node::setAnchor(Point anchor) {
    changing();
    anchor_ = anchor;
    moved();
}

void Node::setSize(Size size) {
    changing();
    size_ = size;
    moved();
}

void Node::setPositionedByCorner(bool byCorner) {
    changing();
    positionedByCorner_ = byCorner;
    moved();
}

const Affine& Node::getTransform() const {
    if (std::exchange(transformStale_, false)) {
        const Affine turn = Affine::rotation(rotation_);
        transform_ = {turn.xAxis * scale_.x, turn.yAxis * scale_.y, {}};
        const Point pivot = size_.at(anchor_.x, anchor_.y);
        const Point corner = positionedByCorner_ ? pivot : Point{};
        transform_.shift = position_ + (corner - transform_.turn(pivot));
    }
    return transform_;
}

Affine Node::getScreenTransform() const {
    // The same product as ever, kept while neither the node nor an ancestor has moved: the many
    // sensors and markers that the game looks at in a frame share most of their ancestors, and
    // most of them stand still.
    const auto movedSince = [this] {
        for (const Node* node = this; node; node = node->parent_) {
            if (node->movedAt_ > screenTransformAt_) return true;
        }
        return false;
    };
    if (movedSince()) {
        screenTransform_ =
            parent_ ? parent_->getScreenTransform() * getTransform() : getTransform();
        screenTransformAt_ = moves;
    }
    return screenTransform_;
}

void Node::moved() {
    transformStale_ = true;
    movedAt_ = ++moves;
}

bool Node::isShowing() const {
    return visible_ && (!parent_ || parent_->isShowing());
}

void Node::adopt(Node* child, int z) {
    // The child is shown where this node is now.
    changing();
    child->remove();
    child->parent_ = this;
    child->movedAt_ = ++moves;
    child->z_ = z;
    insertChild(child);
    if (onStage_) child->enterStage();
    if (settled_) child->finishTransition();
}

void Node::insertChild(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

void Node::remove() {
    if (!parent_) return;
    stage().keepUntilFrameEnds(this);
    leaveStage();
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, this);
    movedAt_ = ++moves;
}

void Node::removeChildren() {
    for (const auto& child : snapshot(children_)) child->remove();
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    Ref<Node> self(this);
    std::erase(parent_->children_, this);
    parent_->insertChild(std::move(self));
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? found->get() : nullptr;
}

void Node::enterStage() {
    if (std::exchange(onStage_, true)) return;
    if (schedule_) {
        stage().scheduler_.enlist(*this);
        if (!paused_) schedule_->noteAwake();
    }
    entered();
    for (const auto& child : snapshot(children_)) {
        if (onStage_ && child->parent_ == this) child->enterStage();
    }
}

void Node::finishTransition() {
    if (!onStage_ || std::exchange(settled_, true)) return;
    transitionFinished();
    for (const auto& child : snapshot(children_)) child->finishTransition();
}

void Node::leaveStage() {
    if (!onStage_) return;
    // While it can still have the time that it has been owed.
    if (schedule_) schedule_->noteAsleep();
    onStage_ = false;
    settled_ = false;
    if (schedule_) schedule_->noteLeftStage();
    leaving();
    stopListeningForTouches();
    for (const auto& child : snapshot(children_)) child->leaveStage();
}

Schedule& Node::wakeSchedule() {
    if (!schedule_) schedule_ = std::make_unique<Schedule>();
    if (onStage_) stage().scheduler_.enlist(*this);
    return *schedule_;
}

void Node::catchUpRuns() {
    schedule_->catchUpWaiting();
}

void Node::run(const Action& action, int tag) {
    wakeSchedule().addRun(action, tag);
}

void Node::stopActions() {
    if (schedule_) schedule_->stopRuns();
}

void Node::stopAction(int tag) {
    if (schedule_) schedule_->stopRun(tag);
}

bool Node::isPlaying(int tag) const {
    return schedule_ && schedule_->hasRun(tag);
}

void Node::setPaused(bool paused) {
    if (paused == paused_) return;
    // What it is owed it has up to the pause, and what waits out of sight may wait again after it.
    if (schedule_ && paused) schedule_->noteAsleep();
    paused_ = paused;
    if (schedule_ && !paused && onStage_) schedule_->noteAwake();
}

void Node::setOutOfSight(bool outOfSight) {
    if (!schedule_ && !outOfSight) return;
    if (!schedule_) schedule_ = std::make_unique<Schedule>();
    schedule_->setOutOfSight(outOfSight);
}

TimerId Node::every(float seconds, std::function<void()> callback) {
    return wakeSchedule().addTimer(seconds, true, std::move(callback));
}

TimerId Node::after(float seconds, std::function<void()> callback) {
    return wakeSchedule().addTimer(seconds, false, std::move(callback));
}

void Node::cancelTimer(TimerId timer) {
    if (schedule_) schedule_->cancelTimer(timer);
}

void Node::setUpdating(bool updating) {
    wakeSchedule().setUpdating(updating);
}

void Node::listenForTouches(int priority, Claim claim) {
    listening_ = true;
    touchDispatcher().listen(*this, priority, claim);
}

void Node::stopListeningForTouches() {
    if (std::exchange(listening_, false)) touchDispatcher().forget(*this);
}

void Node::render(Canvas& canvas, const Affine& parentToScreen) {
    if (!visible_) return;
    const Affine toScreen = parentToScreen * getTransform();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->render(canvas, toScreen);
    paint(canvas, toScreen);
    for (; child != children_.end(); ++child) (*child)->render(canvas, toScreen);
}

}  // namespace floe
