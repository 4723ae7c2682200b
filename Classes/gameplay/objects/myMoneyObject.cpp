/*
 * Shows a coin for the run and plays its pick, whether a tap or the penguin causes it. Picking
 * marks the coin, cuts off touches and sensors and counts it at once. The object itself goes 0.4 s
 * later, when the animation is over.
 */
#include "gameplay/objects/myMoneyObject.h"

#include "services/myAchiveMgr.h"
#include "services/myLevelResult.h"

namespace floe {
namespace {

// One still frame plus four per half turn: 1 gives 5 frames, 2 gives 9. It begins and ends on
// coin_01.
Action spin(float seconds, int halfTurns) {
    std::vector<std::string> frames{"coin_01.png"};
    for (int i = 0; i < halfTurns; ++i) {
        frames.insert(frames.end(), {"coin_02.png", "coin_03.png", "coin_02.png", "coin_01.png"});
    }
    return playFrames(seconds, frames, AfterFrames::RestoreOriginal);
}

}  // namespace

myMoneyObject::myMoneyObject(Point cell)
    : myObject("money.png", objectType::kCoin, kWholeCell.size) {
    addMarker({});
    addSensor(sensorType::kCoin, {{0.1f, 0.1f}, {0.8f, 0.8f}});
    sprite = addBatchedPicture(*mgr->getMoneyBatch(), name);
    setGridPosition(cell);
    myMoneyObject::setVisible(false);
}

void myMoneyObject::setVisible(bool visible) {
    Node::setVisible(visible);
    // The sprite hangs in the batch, so hiding the object does not reach it.
    sprite->setVisible(visible);
}

void myMoneyObject::setTouchable(bool on) {
    if (picked_) return;
    setVisible(on);
    // Shrinks the sensor to nothing instead of removing it, so that it can come back.
    sensorNode->setScale(on ? 1 : 0);
    if (!on) return stopListeningForTouches();
    listenForTouches(touchPriority::kPickup);
    sprite->stopActions();
    // A stopped spin may have left another frame.
    sprite->setFrame(name);
    if (onScreen)
        sprite->run(together(spin(0.2f, 1), sequence(scaleTo(0, 0.5f), scaleTo(0.1f, 1))));
}

bool myMoneyObject::touchBegan(const Touch& touch) {
    if (picked_ || !sprite->covers(touch.position)) return false;
    pickStart();
    return true;
}

void myMoneyObject::pickStart() {
    picked_ = true;
    stopListeningForTouches();
    // Together with picked_, this keeps the coin from being counted twice.
    sensorNode->removeAll();
    mgr->playEffect("snd/pick_coin.wav");
    sprite->run(together(spin(0.4f, 2), sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 0.5f))));
    after(0.4f, [this] { pickEnd(); });
    ++myLevelResult::getInstance()->coins;
    myAchiveMgr::getInstance()->addAllMoneyPoint();
    myAchiveMgr::getInstance()->addFirstMoneyPoint();
}

void myMoneyObject::pickEnd() {
    sprite->remove();
    mgr->removeObject(this);
}

}  // namespace floe
