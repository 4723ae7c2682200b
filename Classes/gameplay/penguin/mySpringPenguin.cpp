/*
 * Supplies the spring penguin's animations and the steps in which it differs: it moves during its
 * start, plays a landing after a jump and drops its ring in a crash. The animations end in the
 * shared steps that walk on or lose.
 */
#include "gameplay/penguin/mySpringPenguin.h"

#include "gameplay/penguin/Clip.h"

namespace floe {
namespace {

constexpr const char* kJumpSound = "snd/spring_jump.wav";

}  // namespace

mySpringPenguin::mySpringPenguin(Point cell)
    : myWaterPenguin(cell, "peng_w_01.png",
                     {"snd/spring_move.wav", kJumpSound, "snd/spring_turn.wav"}) {
    bubbleBase = 0.25f * getSize().height;
    startAction = sequence(clip(0.5f, "peng_strt_", {{1, 20}}), thenMove());
    // The three runs join into one loop: up from 5 to 10, down to 1, then up to 4, just before 5.
    walkAction = forever(clip(1.5f, "peng_m_", {{5, 10}, {10, 1}, {1, 4}}));
    turnRightAction = clip(turnTime, "peng_t_", {{1, 26}});
    turnLeftAction = mirrored(turnRightAction);
    flyActions = {clip(0.55f, "peng_j_", {{1, 17}}), clip(0.63f, "peng_j_", {{1, 17}}),
                  clip(0.78f, "peng_j_", {{1, 16}})};
    landingAction_ = sequence(clip(0.5f, "peng_je_", {{1, 9}}), thenMove());
    saltoAction = clip(0.62f, "peng_s_", {{1, 17}});
    waterSaltoAction = sequence(together(clip(0.15f, "peng_s_w_", {{1, 10}}), bob(0.2f, 64, 200)),
                                delay(0.3f), thenLose());
    groundSaltoAction = lieStunned(1.5f);
    finishAction = diveIntoFinish();
    lowEnergyAction = sequence(clip(0.5f, "peng_e_", {{1, 13}}), thenGiveUp());

    addWaveRings(1, 0.9f);
    // Needs at least three waves by now, so the rings must be added first.
    waves[1]->setScale(0.9f);
    waves[2]->setScale(0.85f);
    startIdling(11);
}

Action mySpringPenguin::lieStunned(float seconds) {
    return sequence(clip(seconds, "peng_s_g_", {{1, 7}}), thenLose());
}

void mySpringPenguin::makeStart() {
    mgr->playEffect(kJumpSound);
    // Set before the animation, which would otherwise play on the spot; its end calls `makeMove`
    // for the step sound and the walking frames.
    state = psMove;
    speed = mgr->moveUnit;
    myPenguin::makeStart();
}

void mySpringPenguin::makeFlyEnd() {
    splashIfInWater();
    state = psMove;
    updateEnergyBar(-1);
    play(landingAction_);
}

void mySpringPenguin::makeSaltoStart() {
    myPenguin::makeSaltoStart();
    loseRing();
}

void mySpringPenguin::loseRing() {
    // Added to the penguin's parent, so the ring stays where it was lost while the penguin tumbles
    // on.
    getParent()
        ->add(Sprite::fromFrame(kRingFrame), fieldZ::kDroppedRing)
        ->setPosition(getCenterPos());
}

}  // namespace floe
