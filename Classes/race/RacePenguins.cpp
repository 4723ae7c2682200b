/*
 * Fills the animation slots that inherited penguin code plays, and overrides the few moves in
 * which a race differs from a level. Each strafe clip gets kStrafeTime, the time that
 * myRacePenguin::strafe() also gives the sideways hop, and then hands over to thenMove(). Each
 * finish action rests for kFinishRest before thenWin().
 */
#include "race/RacePenguins.h"

#include "gameplay/penguin/Clip.h"

namespace floe {
namespace {

constexpr const char* kStrafeSound = "snd/spring_strafe.wav";
/// Between coming to rest at the finish and the won panel.
constexpr float kFinishRest = 0.3f;

}  // namespace

myWinterRacePenguin::myWinterRacePenguin(Point cell) : myRacePenguin(cell) {
    sprite->stopActions();
    strafeLeftAction = sequence(clip(kStrafeTime, "peng_st_l_", {{1, 12}}), thenMove());
    strafeRightAction = sequence(clip(kStrafeTime, "peng_st_r_", {{1, 11}}), thenMove());
    groundSaltoAction = lieStunned(0.25f);
    finishAction = sequence(slump(), delay(kFinishRest), thenWin());
}

// Stopping comes after dive(), so that it also ends whatever dive() has set running on this node.
void myWinterRacePenguin::makeDive() {
    dive();
    stopActions();
}

mySpringRacePenguin::mySpringRacePenguin(Point cell)
    : myRacePenguin(cell), ring_(addPicture(*this, kRingFrame, -1)) {
    ring_->setVisible(false);
    strafeRightAction = sequence(clip(kStrafeTime, "peng_st_", {{1, 10}}), thenMove());
    // Derived from the right strafe, which must therefore be assigned first.
    strafeLeftAction = mirrored(strafeRightAction);
    groundSaltoAction = lieStunned(1);
    finishAction = sequence(delay(kFinishRest), thenWin());
}

void mySpringRacePenguin::makeStart() {
    mySpringPenguin::makeStart();
    startStepSound();
}

void mySpringRacePenguin::makeStrafeLeft() {
    mgr->playEffect(kStrafeSound);
    myRacePenguin::makeStrafeLeft();
}

void mySpringRacePenguin::makeStrafeRight() {
    mgr->playEffect(kStrafeSound);
    myRacePenguin::makeStrafeRight();
}

void mySpringRacePenguin::loseRing() {
    ring_->setVisible(true);
    // Without this, a second loss would run two drifts at once.
    ring_->stopActions();
    ring_->run(driftAstern(1));
}

myTropicRacePenguin::myTropicRacePenguin(Point cell) : myRacePenguin(cell) {
    strafeLeftAction = sequence(clip(kStrafeTime, "peng_m_", {{9}}), thenMove());
    strafeRightAction = sequence(clip(kStrafeTime, "peng_m_", {{1}}), thenMove());
    // The rest starts only when both the slump and the climb of two cells have ended.
    finishAction = sequence(together(slump(), moveBy(0.5f, {0, 2 * mgr->cellSize})),
                            delay(kFinishRest), thenWin());
}

void myTropicRacePenguin::makeFinishStart() {
    mgr->playEffect("snd/finish.wav");
    myPenguin::makeFinishStart();
}

}  // namespace floe
