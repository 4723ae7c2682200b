/*
 * Builds the animations of a penguin on ice once, in the constructor, and later plays or hands
 * over the stored actions. Waiting is a loop between the idle and yawn clips. Landings and saltos
 * test for open water to choose between a thump and a splash, and the losing endings finish
 * through thenLose.
 */
#include "gameplay/penguin/myWinterPenguin.h"

#include <algorithm>

#include "gameplay/penguin/Clip.h"
#include "services/Random.h"
#include "services/myAchiveMgr.h"

namespace floe {
namespace {

constexpr const char* kThumpSound = "snd/w_salto_g.wav";

}  // namespace

myWinterPenguin::myWinterPenguin(Point cell)
    : myPenguin(cell, "peng_strt_01.png",
                {"snd/winter_move.wav", "snd/winter_jump.wav", "snd/winter_turn.wav"}) {
    // Set before the turn clips below, which read it while they are being built.
    turnTime = 0.3f;
    bubbleBase = 0.75f * getSize().height;
    // The clip ends in yaw(), which plays the next clip, so waiting keeps itself going. This must
    // be assigned before yawnAction_, which takes it in as its second half.
    idleAction_ = sequence(clip(3, "peng_w_", {{1, 19}}), call([this] { yaw(); }));
    yawnAction_ =
        sequence(clip(1.5f, "peng_y_", {{1, 14}, {15, 15, 2}, {16, 16, 3}, {17, 25}}), idleAction_);
    startAction = sequence(clip(0.25f, "peng_strt_", {{1, 12}}), call([this] { makeStartEnd(); }));
    walkAction = forever(clip(1.2f, "peng_m_", {{1, 12}}));
    turnRightAction = clip(turnTime, "peng_t_r_", {{1, 21}});
    turnLeftAction = clip(turnTime, "peng_t_l_", {{1, 21}});
    // The shorter flights leave out frames to keep about the same pace: 18 frames in 0.55 s, 21 in
    // 0.63 s and 26 in 0.78 s are each near 0.03 s a frame.
    flyActions = {clip(0.55f, "peng_j_", {{1, 10}, {19, 26}}),
                  clip(0.63f, "peng_j_", {{1, 12}, {14}, {16}, {18, 22}, {24, 25}}),
                  clip(0.78f, "peng_j_", {{1, 26}})};
    buildEndings();
    reseedRandom();
    play(idleAction_);
}

void myWinterPenguin::buildEndings() {
    const Action plunge = clip(0.5f, "peng_f_", {{1, 13}});
    const Point ahead{0, 0.5f * mgr->cellSize};
    const Action rest = delay(0.3f);
    // Sinking starts 0.2 s into the plunge and takes 0.3 s, so both end together at 0.5 s. The
    // penguin stays faintly visible at opacity 64, whereas the finish fades it out completely.
    const Action sinking =
        sequence(delay(0.2f), together(shrinkAndFade(0.3f, 0.5f, 64), moveBy(0.3f, ahead)));
    saltoAction = clip(0.7f, "peng_s_", {{1, 12}, {12, 13}});
    diveAction_ = sequence(together(plunge, sinking), rest, thenLose());
    waterSaltoAction =
        sequence(together(clip(0.6f, "peng_s_w_", {{1, 4}}), shrinkAndFade(0.6f, 0.5f, 64)), rest,
                 thenLose());
    groundSaltoAction = lieStunned(0.5f);
    finishAction = sequence(together(plunge, moveBy(0.2f, ahead), shrinkAndFade(0.5f, 0.5f, 0)),
                            rest, thenWin());
    lowEnergyAction = sequence(slump(), thenGiveUp());
}

Action myWinterPenguin::slump() {
    return playFrames(0.32f, {"ping_e_1.png", "ping_e_2.png", "ping_e_3.png", "ping_e_4.png"});
}

Action myWinterPenguin::lieStunned(float seconds) {
    // The loss comes 0.3 s after the given time: lieStunned(0.5f) loses after 0.8 s.
    return sequence(clip(seconds, "peng_s_", {{13}}), delay(0.3f), thenLose());
}

void myWinterPenguin::yaw() {
    // One draw in five yawns. The yawn runs on into the idle clip and so comes back here.
    play(randomBelow(5) == 0 ? yawnAction_ : idleAction_);
}

void myWinterPenguin::makeStartEnd() {
    thump();
    makeMove();
}

void myWinterPenguin::thump() {
    mgr->playEffect(kThumpSound);
    mgr->emitGroundSalto(getHeadPos());
}

void myWinterPenguin::makeFlyEnd() {
    const auto isWaterBelow = [head = headSensor->boundingBox()](const auto& sensor) {
        return sensor->type == sensorType::kWater && sensor->boundingBox().meets(head);
    };
    // Only the sound and puff depend on the water. The energy bar and the next move follow either
    // way.
    if (std::ranges::none_of(mgr->getMiniGameSensors(), isWaterBelow)) thump();
    updateEnergyBar(-1);
    makeMove();
}

void myWinterPenguin::makeSaltoHalf() {
    if (hasMarkerOn(mgr->getMiniGameGridObjects(), rearMarker->getGridPosition()))
        return crashIntoWater();
    crashOntoGround(kThumpSound);
    hidePickupsBeneath();
}

void myWinterPenguin::makeDive() {
    // Counted here and not in dive(), so a subclass can call dive() without adding a point.
    myAchiveMgr::getInstance()->addCallOfNaturePoint();
    dive();
}

void myWinterPenguin::dive() {
    stopStepSound();
    playSplashSounds();
    halt(psStopped);
    mgr->emitWaterSalto(getHeadPos());
    play(diveAction_);
}

}  // namespace floe
