/*
 * Flies each bird by bending its velocity a little towards a target in every update. Close to the
 * target, or after too long a search, the base class asks the subclass for another through
 * drawTarget() and then reports it through targetChanged(). Subclasses set the starting point, the
 * spread of targets and the agility.
 */
#include "gameplay/scenery/Birds.h"

#include "services/Random.h"

namespace floe {
namespace {

// In seconds. A bird that circles a target without reaching it gives up after this time.
constexpr float kPatience = 20;
/// A field too small for a far target must not keep a bird searching for ever.
constexpr int kMostDraws = 100;

const char* randomSiskin() {
    return randomBelow(2) == 0 ? "siskin_1.png" : "siskin_2.png";
}

}  // namespace

myBird::myBird(Ref<Sprite> picture, float agility) : sprite(std::move(picture)), agility_(agility) {
    reseedRandom();
    setUpdating(true);
}

void myBird::startAt(Point position) {
    // The distance to the target is now 0, less than a cell, so the first update draws a real one.
    // The base constructor could not do so, as drawTarget() is pure virtual there.
    target_ = position;
    sprite->setPosition(position);
}

void myBird::update(float seconds) {
    timer_ += seconds;
    const Point position = sprite->getPosition();
    if ((target_ - position).length() < mgr->cellSize || timer_ > kPatience) chooseTarget();
    // The old velocity has length speed and the pull has length agility_, so their ratio limits
    // the turn. At speed 4 and a right angle, agility 1 turns the bird by about 14 degrees a
    // frame, and 0.1 by about 1.4.
    velocity_ = (velocity_ + (target_ - position).normalised() * agility_).normalised() * speed;
    sprite->setRotation(velocity_.heading());
    sprite->setPosition(position + velocity_);
}

void myBird::chooseTarget() {
    const Point old = target_;
    // The distance is measured from the old target, not from the bird. It starts at 0, which leads
    // to a first draw. When the draws run out, the last one stands, however near.
    for (int draws = 0; draws < kMostDraws && (target_ - old).length() < mgr->getWorldSize().width;
         ++draws) {
        target_ = drawTarget();
    }
    timer_ = 0;
    targetChanged();
}

myWinterBird::myWinterBird() : myBird(Sprite::fromFrame("alb.png"), 0.1f) {
    add(sprite);
    startAt(mgr->winSize.at(0.5f, 2) +
            Point{0, randomWhole(1.2f * mgr->getWorldSize().height + 1)});
}

Point myWinterBird::drawTarget() const {
    const Size field = mgr->getWorldSize();
    return {randomWhole(2 * field.width + 1) - field.width,
            randomWhole(2 * field.height + 1) - field.height};
}

mySpringBird::mySpringBird(int index) : myBird(Sprite::fromFrame(randomSiskin()), 1) {
    mgr->getSidedBatch()->add(sprite, 50);
    // Bird 0 has no spread and starts about two window heights up. Bird 2 may start up to two
    // field widths higher.
    const float spread = static_cast<float>(index) * mgr->getWorldSize().width;
    startAt({randomWhole(mgr->winSize.width), 2 * mgr->winSize.height + randomWhole(1 + spread)});
}

Point mySpringBird::drawTarget() const {
    const Size field = mgr->getWorldSize();
    const bool left = randomBelow(2) == 1;
    const float beyond = randomWhole(1 + 0.5f * field.width);
    // Targets lie beside the field, up to half its width out. Opposite sides are at least a width
    // apart, so a crossing passes the distance test at once, while the same side needs a large
    // change of height.
    return {left ? -beyond : field.width + beyond,
            randomWhole(1 + 1.2f * field.height) - 0.1f * field.height};
}

void mySpringBird::targetChanged() {
    speed = 0.75f * mgr->moveUnit + randomWhole(0.5f * mgr->moveUnit);
    sprite->setFrame(randomSiskin());
}

}  // namespace floe
