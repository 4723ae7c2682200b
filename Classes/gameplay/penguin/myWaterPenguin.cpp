/*
 * Builds the looping ring and idle actions and the finishing dive for penguins afloat, and decides
 * halfway through a salto whether the penguin lands on ground or water. That choice combines the
 * grid's edges, its objects and the puzzle markers, read at the penguin's own front and rear
 * markers.
 */
#include "gameplay/penguin/myWaterPenguin.h"

#include "gameplay/objects/Waves.h"
#include "gameplay/penguin/Clip.h"

namespace floe {

void myWaterPenguin::addWaveRings(float pulseOut, float pulseBack) {
    for (const int i : {0, 1, 2})
        waves.push_back(addPicture(*this, waveFrame("peng", i), -50 - 10 * i));
    waves[0]->run(
        forever(sequence(shrinkAndFade(1.5f, pulseOut, 128), shrinkAndFade(1.5f, pulseBack, 255))));
    const Action ripple = sequence(fadeTo(1, 255), fadeTo(1, 0));
    waves[1]->setOpacity(0);
    // The ripple lasts 2 s, so this loop and the next both take 3 s, as long as the inner ring's
    // pulse. The second ring therefore stays half a second ahead of the third.
    waves[1]->run(forever(sequence(delay(0.5f), ripple, delay(0.5f))));
    waves[2]->setOpacity(0);
    waves[2]->run(forever(sequence(delay(1), ripple)));
}

void myWaterPenguin::startIdling(int frames) {
    play(forever(clip(3, "peng_w_", {{1, frames}, {frames, 1}})));
}

Action myWaterPenguin::bob(float seconds, std::uint8_t under, std::uint8_t afloat) {
    return sequence(shrinkAndFade(seconds, 0.8f, under), shrinkAndFade(seconds, 1, afloat));
}

Action myWaterPenguin::driftAstern(float share) const {
    return forever(moveBy(0, {0, -share * mgr->moveUnit}));
}

Action myWaterPenguin::diveIntoFinish() {
    // The move ends after 0.2 s but the clip runs for 0.5 s, so the win comes 0.8 s after the
    // start.
    return sequence(together(clip(0.5f, "peng_f_", {{1, 20}}), moveBy(0.2f, {0, mgr->cellSize}),
                             shrinkAndFade(0.5f, 0.5f, 0)),
                    delay(0.3f), thenWin());
}

bool myWaterPenguin::isOnPuzzle() const {
    return hasMarkerOn(mgr->getMiniGameGridObjects(), rearMarker->getGridPosition());
}

void myWaterPenguin::splash() const {
    mgr->playEffect("snd/water_spray.wav");
    mgr->emitJumpEnd(getHeadPos(), direction);
}

void myWaterPenguin::splashIfInWater() const {
    if (!isOccupied(mgr->getGameObjects(), frontMarker->getGridPosition(), this) && !isOnPuzzle())
        splash();
}

void myWaterPenguin::makeSaltoHalf() {
    const int column = toCell(frontMarker->getGridPosition()).column;
    // Valid columns run from 0 to columns - 1. On a grid of 7, columns -1 and 7 are both shore.
    const bool ashore = column < 0 || column >= mgr->columns;
    if (ashore || isOccupied(mgr->getGameObjects(), rearMarker->getGridPosition(), this) ||
        isOnPuzzle()) {
        crashOntoGround("snd/salto_g.wav");
    } else {
        crashIntoWater();
    }
    hidePickupsBeneath();
}

}  // namespace floe
