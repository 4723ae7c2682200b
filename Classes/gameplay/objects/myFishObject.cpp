/*
 * Builds a fish that can be frozen and then freed by taps. The ice count picks the frames, and a
 * tap on the picture takes one off. In water seasons a timer hides the waves while an object
 * covers the cell.
 */
#include "gameplay/objects/myFishObject.h"

#include "core/Text.h"
#include "gameplay/objects/Waves.h"

namespace floe {

myFishObject::myFishObject(Season season, const std::string& name, Point cell)
    : myObject(name, objectType::kFish, kWholeCell.size),
      crackSound_(isWaterSeason(season) ? "snd/wood_crash.wav" : "snd/ice_crash.wav") {
    addMarker({});
    addSensor(sensorType::kFish, kWholeCell);
    if (isWaterSeason(season)) {
        for (const int i : {0, 1}) waves.push_back(addPicture(*this, waveFrame("fish_0", i)));
        every(0.1f, [this] { checkIsOnWater(); });
    }
    sprite = addPicture(*this, "fish_0.png");
    startBobbingWaves(waves);
    setGridPosition(cell);
}

// Two taps free it: the frame goes from fish_2 to fish_1 to fish_0.
void myFishObject::setEmbeded() {
    ice = 2;
    updateView();
}

void myFishObject::setTouchable(bool on) {
    if (!on) return stopListeningForTouches();
    listenForTouches(touchPriority::kPickup, Claim::Share);
}

bool myFishObject::touchBegan(const Touch& touch) {
    if (ice > 0 && sprite->covers(touch.position)) {
        --ice;
        mgr->emitPuff(getBoxInParent());
        updateView();
        mgr->playEffect(crackSound_);
    }
    // Even a tap that cracked the ice is not claimed, in keeping with the shared listening.
    return false;
}

void myFishObject::updateView() {
    sprite->setFrame(formatText("fish_%i.png", ice));
    for (std::size_t i = 0; i < waves.size(); ++i)
        waves[i]->setFrame(waveFrame(ice > 0 ? "fish_2" : "fish_0", i));
    startBobbingWaves(waves);
}

void myFishObject::checkIsOnWater() {
    if (onScreen) setWaveVisible(!isOccupied(mgr->getGameObjects(), getGridPosition()));
}

}  // namespace floe
