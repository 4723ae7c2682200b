/*
 * Lets the player set how far a springboard throws by dragging a knob along an arrow. One strip
 * serves the springboards in turn: getInstance(springboard) moves it onto one and shows its jump,
 * and activated() makes it visible and rechecks the landing every 0.1 s. The new jump is written
 * back when the touch ends.
 */
#include "gameplay/objects/myLandingStrip.h"

#include <algorithm>

#include "services/Layout.h"

namespace floe {

myLandingStrip* myLandingStrip::getInstance(myDynamicObject* springboard) {
    // Set first, because updateKnob() reads the jump from the target.
    pStrip->target_ = springboard;
    pStrip->setPosition(springboard->getPosition());
    pStrip->setRotation(springboard->getRotation());
    pStrip->updateKnob();
    return pStrip.get();
}

myLandingStrip::myLandingStrip() {
    pStrip = this;
    const float cell = mgr->cellSize;
    setSize({cell, heightOfJump(kLongestJump)});
    const auto bottomArrow = addPicture(*this, "arrow_bot.png", {0, 2 * cell}, {0, 0});
    middleArrow_ = addPicture(*this, "arrow_mid.png",
                              {cell / 2, bottomArrow->getBoxInParent().top()}, {0.5f, 0});
    knob_ = addPicture(*this, "knob.png", {}, {0.5f, 0});
    topArrow_ = addPicture(*this, "arrow_top.png", {}, {0.5f, 1});
    landing_ = knob_->add(make<mySensor>(
        sensorType::kBorder, Rect{knob_->getSize().at(0.25f, 0.25f), {0.5f * cell, 0.6f * cell}}));
    landing_->setVisible(false);
    Node::setVisible(false);
}

void myLandingStrip::activated() {
    setVisible(true);
    listenForTouches(touchPriority::kKnob);
    // Without this a second activation would leave the first timer running with no id to cancel
    // it.
    cancelTimer(checking_);
    checking_ = every(0.1f, [this] { checkValid(); });
    checkValid();
}

void myLandingStrip::deactivated() {
    setVisible(false);
    stopListeningForTouches();
    cancelTimer(checking_);
}

Point myLandingStrip::getKnobPos() const {
    return isVisible() ? mgr->screenToWorld(knob_->getBoxOnScreen().centre()) : kOffField;
}

void myLandingStrip::updateKnob() {
    if (target_) moveKnob(heightOfJump(target_->jump));
}

void myLandingStrip::moveKnob(float height) {
    knob_->setPosition({mgr->cellSize / 2, height});
    updateArrow();
}

void myLandingStrip::updateArrow() {
    topArrow_->setPosition(knob_->getPosition());
    // What is left between the foot of the middle piece and the underside of the top one. Heights
    // of 500 and 300 with a top of 40 leave 160, so a picture 80 high stretches by 2.
    const float gap =
        knob_->getPosition().y - middleArrow_->getPosition().y - topArrow_->getSize().height;
    middleArrow_->setScaleY(gap / middleArrow_->getSize().height);
}

bool myLandingStrip::touchBegan(const Touch& touch) {
    return isVisible() && knob_->covers(touch.position);
}

void myLandingStrip::touchMoved(const Touch& touch) {
    // Both points are taken into the strip's own frame, so the drag counts along the arrow however
    // it is turned.
    const float along = toLocal(touch.position).y - toLocal(touch.previous).y;
    moveKnob(std::clamp(knob_->getPosition().y + along, heightOfJump(kShortestJump),
                        heightOfJump(kLongestJump)));
}

void myLandingStrip::touchEnded(const Touch& /*touch*/) {
    // Undoes heightOfJump(): a jump of 3 lies 5 cells up, and row 5 less 2 gives 3. updateKnob()
    // then moves the knob to that jump's exact height.
    if (target_) target_->jump = toCell(mgr->worldToGrid(knob_->getPosition())).row - 2;
    updateKnob();
}

bool myLandingStrip::canLand() const {
    const Point cell = mgr->worldToGrid(mgr->screenToWorld(knob_->getBoxOnScreen().origin));
    if (!mgr->isOnField(cell) || hasMarkerOn(mgr->getMiniGameGridObjects(), cell)) return false;

    const Rect landing = landing_->boundingBox();
    for (const auto& object : mgr->getGameObjects()) {
        for (const auto& sensor : object->getSensors()) {
            const bool decides =
                sensor->type == sensorType::kBorder || sensor->type == sensorType::kFinish;
            // The first wall or finish met decides: a finish allows the landing, a wall forbids
            // it.
            if (decides && sensor->boundingBox().meets(landing))
                return sensor->type == sensorType::kFinish;
        }
    }
    return true;
}

}  // namespace floe
