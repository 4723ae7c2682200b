/*
 * Carries an object through waiting, dragging, dropping and turning. A touch lifts it, moves
 * collect the finger's path, and drop() snaps it to a cell, counts the tap and keeps or removes
 * the object by isValid(). Turns change the node at once, so that checks see the final cells,
 * while the picture swings there afterwards. touchTime_ tells taps from drags.
 */
#include "gameplay/objects/myDynamicObject.h"

#include <algorithm>

#include "gameplay/objects/Waves.h"
#include "gameplay/objects/myLandingStrip.h"
#include "services/myAchiveMgr.h"

namespace floe {
namespace {

constexpr float kTapTurnTime = 0.2f;
constexpr int kSwingTag = 1;

}  // namespace

myDynamicObject::myDynamicObject(const PlaceableShape& shape, std::span<const SensorBox> sensors)
    : myObject(std::string(shape.name), objectType::kDynamic,
               {static_cast<float>(shape.width), static_cast<float>(shape.height)}),
      cost(shape.cost),
      pivot_(toPoint(shape.pivot)) {
    for (const GridCell offset : shape.cells) addMarker(toPoint(offset));
    for (const auto& [kind, box] : sensors) addSensor(kind, box);
    setUpdating(true);
}

void myDynamicObject::addPictures(Season season, int waveCount, int waveZ) {
    sprite = addPicture(*this, name, 1);
    if (!isWaterSeason(season)) return;
    const std::string stem = name.substr(0, name.find('.'));
    for (int i = 0; i < waveCount; ++i)
        waves.push_back(addPicture(*this, waveFrame(stem, i), waveZ));
    after(randomWaveDelay(), [this] { startRollingWaves(waves); });
}

void myDynamicObject::setTouchable(bool on) {
    // Another finger may start the penguin while this one still holds the object.
    if (!on && dragging_) drop();
    // drop() had to come first: it may listen for touches again, which the stop below undoes.
    frozen_ = !on;
    setUpdating(on);
    if (!on) return stopListeningForTouches();
    listenForTouches(touchPriority::kPlacedObject);
}

void myDynamicObject::startWaiting() {
    waiting_ = true;
    setVisible(false);
    listenForTouches(touchPriority::kWaitingObject);
}

void myDynamicObject::handOut(Point middle) {
    waiting_ = false;
    // The centre is turned like the object itself. Unturned and 1 by 2 cells, the origin lands
    // half a cell left of the middle and one cell below.
    setPosition(middle - getTransform().turn(getSize().centre()));
    setVisible(true);
    checkScreen();
    isValid();
}

// Leaves at the first cell off the field, with the picture red and the markers hidden. An occupied
// cell does not end the loop, so that the cells after it are marked too.
bool myDynamicObject::isValid() {
    bool valid = true;
    for (const auto& marker : gridNode->items()) {
        const Point cell = marker->getGridPosition();
        const bool onField = mgr->isOnField(cell);
        sprite->setColor(onField ? kWhite : kRed);
        gridNode->setVisible(onField);
        if (!onField) return false;

        marker->setGreen();
        if (isOccupied(mgr->getGameObjects(), cell, this) ||
            hasMarkerOn(mgr->getMiniGameGridObjects(), cell)) {
            marker->setRed();
            valid = false;
        }
    }
    return valid;
}

bool myDynamicObject::touchBegan(const Touch& touch) {
    const auto isTouched = [&](const auto& marker) { return marker->covers(touch.position); };
    if (waiting_ || dragging_ || std::ranges::none_of(gridNode->items(), isTouched)) return false;
    mgr->playEffect(kClickSound);
    // touchTime_ still runs from the start of the last touch, so a late tap begins a new count.
    if (touchTime_ > kTapTime) taps_ = 0;
    touchTime_ = 0;
    dragging_ = true;
    dragDelta_ = {};
    sprite->setOpacity(128);
    setWaveVisible(false);
    setZ(fieldZ::kHeld);
    showKnob(false);
    return true;
}

void myDynamicObject::touchMoved(const Touch& touch) {
    dragDelta_ += touch.delta();
    // A placed object holds still for as long as the touch may be a tap.
    if (placedOnce && touchTime_ <= kTapTime) return;
    // Applies the whole path held back so far: after held moves of 3 and 4, a move of 5 shifts it
    // by 12.
    setPosition(getPosition() + std::exchange(dragDelta_, {}));
    gridNode->setPosition(toLocal(mgr->snapToGrid(toScreen({}))));
    isValid();
}

void myDynamicObject::drop() {
    dragging_ = false;
    sprite->setOpacity(255);
    setGridPosition(getGridPosition());
    gridNode->setPosition({});
    setZ(fieldZ::kPlaced);
    setWaveVisible(true);
    showKnob(true);
    countTap();

    if (isValid()) {
        gridNode->setVisible(false);
        if (!std::exchange(placedOnce, true)) listenForTouches(touchPriority::kPlacedObject);
    } else {
        mgr->removeObject(this);
        myAchiveMgr::getInstance()->addDeletePoint();
    }
}

void myDynamicObject::countTap() {
    if (touchTime_ >= kTapTime) {
        mgr->playEffect(kClickSound);
        taps_ = 0;
        return;
    }
    // taps_ is not reset after a turn, so a third quick tap turns again.
    if (++taps_ < 2) return;
    rotateR(kTapTurnTime);
    if (name == kTurnName) myAchiveMgr::getInstance()->addTurnRotatePoint();
    if (!isValid()) {
        mgr->playEffect(kRefusalSound);
        rotateL(kTapTurnTime);
    }
}

void myDynamicObject::turnNode(int quarters) {
    showKnob(false);
    const int from = static_cast<int>(getRotation());
    // Adding 360 keeps a left turn from 0 positive: it gives 270.
    const int to = (from + 90 * quarters + 360) % 360;
    // The origin shifts so that the object seems to turn on the spot; a left turn undoes a right
    // one.
    const Affine rightTurnStart = Affine::rotation(static_cast<float>(quarters > 0 ? from : to));
    // At 0 degrees a pivot of {1, 2} shifts a right turn by {-1, 2}; the left turn back from 90
    // uses the same angle and shifts by {1, -2}.
    const Point shift = rightTurnStart.turn({-pivot_.x, pivot_.y}) * static_cast<float>(quarters);
    setRotation(static_cast<float>(to));
    setGridPosition(getGridPosition() + shift);
}

void myDynamicObject::rotateR(float duration) {
    turnNode(1);
    if (duration <= 0) return;
    const Size box = getSize();
    // The node has already turned by 90, so 270 makes the picture look as it did before, and it
    // swings to rest from there.
    sprite->setRotation(270);
    sprite->setPosition({pivot_.x * box.height / 2, pivot_.y * box.width / 2});
    animateTurn(together(floe::rotateTo(duration, 0), moveTo(duration, box.centre())));
}

void myDynamicObject::rotateL(float duration) {
    turnNode(-1);
    if (duration <= 0) return;
    const Size box = getSize();
    sprite->setRotation(0);
    sprite->setPosition(box.centre());
    const Point refused{box.height - pivot_.y * box.height / 2,
                        box.width - pivot_.x * box.width / 2};
    // The node is back already; the picture swings out to the refused pose and returns, taking
    // twice the duration.
    animateTurn(sequence(together(rotateBy(duration, 90), moveTo(duration, refused)),
                         together(rotateBy(duration, -90), moveTo(duration, box.centre()))));
}

void myDynamicObject::rotateTo(int angle) {
    // Four turns at most, so the loop ends even for an angle that quarter turns cannot reach.
    for (int turns = 0; turns < 4 && static_cast<int>(getRotation()) != angle; ++turns) rotateR(0);
}

void myDynamicObject::animateTurn(const Action& swing) {
    setWaveVisible(false);
    // A refused turn starts its swing right after the first one; stopping that one also drops its
    // rotationEnd().
    sprite->stopAction(kSwingTag);
    sprite->run(sequence(swing, call([this] { rotationEnd(); })), kSwingTag);
}

void myDynamicObject::rotationEnd() {
    setWaveVisible(true);
    if (!dragging_ && !frozen_) showKnob(true);
}

void myDynamicObject::showKnob(bool shown) {
    if (name != kSpringboardName) return;
    // Even hiding moves the strip here, so the strip must exist before a springboard is built
    // turned.
    myLandingStrip* strip = myLandingStrip::getInstance(this);
    shown ? strip->activated() : strip->deactivated();
}

}  // namespace floe
