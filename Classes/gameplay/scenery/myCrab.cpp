/*
 * Puts a crab together from a body and two claws, each claw rocking on its own endless action. The
 * claws are kept in a list so that their sight can be checked one by one.
 */
#include "gameplay/scenery/myCrab.h"

#include "services/Layout.h"

namespace floe {

myCrab::myCrab(Point place, int rotation) {
    const Size body = add(Sprite::fromFrame("crab.png"))->getSize();
    // Each claw turns back as far as it turned out, so it never creeps round. The cycles last 5 s
    // and 4.3 s, which keeps the claws out of step.
    addClaw("crab_l.png", {0.925f, 0.333f}, body.at(-0.01f, 0),
            sequence(rotateBy(2, -15), delay(0.5f), rotateBy(2, 15), delay(0.5f)));
    addClaw("crab_r.png", {0.846f, 0.5f}, body.at(0.1f, 0.25f),
            sequence(rotateBy(1.8f, 20), delay(0.4f), rotateBy(1.8f, -20), delay(0.3f)));
    Node::setPosition(place * myGameMgr::getInstance()->cellSize);
    Node::setRotation(static_cast<float>(rotation));
}

void myCrab::addClaw(const char* frame, Point anchor, Point position, const Action& rocking) {
    claws_.push_back(addPicture(*this, frame, position, anchor, -10));
    claws_.back()->run(forever(rocking));
}

void myCrab::checkClawsInSight(const Rect& near) {
    for (const auto& claw : claws_) claw->setOutOfSight(!claw->getBoxOnScreen().meets(near));
}

}  // namespace floe
