/*
 * Builds a wall of one cell and breaks it on a tap. Its pictures hang in a shared batch, not under
 * the object. A tap swaps them for the broken frames, drops the sensors and makes the hidden coin
 * touchable, if there is one.
 */
#include "gameplay/objects/myCrateObject.h"

#include "gameplay/objects/Waves.h"
#include "services/myAchiveMgr.h"

namespace floe {

myCrateObject::myCrateObject(Season season, Point cell)
    : myObject("crate_n.png", objectType::kCrate, kWholeCell.size) {
    addMarker({});
    addSensor(sensorType::kBorder, kWholeCell);
    Node& batch = *mgr->getObjectBatch();
    sprite = addBatchedPicture(batch, name, -30);
    if (isWaterSeason(season)) {
        for (const int i : {0, 1})
            waves.push_back(addBatchedPicture(batch, waveFrame("crate_n", i), -31 - i));
    }
    startBobbingWaves(waves);
    setGridPosition(cell);
}

void myCrateObject::setTouchable(bool on) {
    if (!on) return stopListeningForTouches();
    listenForTouches(touchPriority::kCrate);
    // The coin stays hidden and out of reach while the crate can still be tapped.
    if (coin_) coin_->setTouchable(false);
}

bool myCrateObject::touchBegan(const Touch& touch) {
    if (!sprite->covers(touch.position)) return false;
    updateView();
    mgr->playEffect("snd/wood_crash.wav");
    // Without sensors the cell no longer blocks the penguin, and isBroken() becomes true.
    sensorNode->removeAll();
    setTouchable(false);
    if (coin_) coin_->setTouchable(true);
    myAchiveMgr::getInstance()->addFirstCratePoint();
    return true;
}

void myCrateObject::updateView() {
    mgr->emitPuff(getBoxInParent());
    sprite->setFrame("crate_d.png");
    for (std::size_t i = 0; i < waves.size(); ++i) waves[i]->setFrame(waveFrame("crate_d", i));
    startBobbingWaves(waves);
}

}  // namespace floe
