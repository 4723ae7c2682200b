/*
 * Moves the penguin in small sub-steps and lets its state decide what each one tests. While it
 * walks, the head is checked against the field's edge, the pickups and then the other objects, and
 * the sensor it meets selects the next step. A step sets the state and the speed and replaces the
 * sprite's animation, whose end may call the following step. Movement belongs to the node and
 * animation to the sprite, so stopping the actions of one leaves the other's running.
 */
#include "gameplay/penguin/myPenguin.h"

#include <algorithm>
#include <cmath>

#include "gameplay/objects/myDynamicObject.h"
#include "gameplay/objects/myFinishObject.h"
#include "gameplay/objects/myFishObject.h"
#include "gameplay/objects/myMoneyObject.h"
#include "services/myAchiveMgr.h"
#include "services/myNotyfMgr.h"

namespace floe {
namespace {

/// Small enough steps that the head cannot pass through the thinnest sensor.
constexpr int kSubSteps = 4;
// Limits the movement after a long stall: a sub-step covers at most 0.0625 seconds.
constexpr float kLongestFrame = 0.25f;
// Not of unit length, so at the same speed the penguin covers about 2.24 times the distance.
constexpr Point kFinishSlant{2, 1};

myAchiveMgr& achievements() {
    return *myAchiveMgr::getInstance();
}

bool anyMeets(Sensors sensors, const Rect& box) {
    return std::ranges::any_of(
        sensors, [&](const auto& sensor) { return sensor->boundingBox().meets(box); });
}

}  // namespace

myPenguin::myPenguin(Point cell, const char* firstFrame, Sounds sounds)
    : myObject("", objectType::kPenguin, {1, 2}),
      sounds_(sounds),
      bubbles_(add(make<myClockBubbles>(), 50)) {
    sprite = addPicture(*this, firstFrame);
    setGridPosition(cell);
    myPenguin::setTouchable(true);
    setUpdating(true);
}

void myPenguin::setTouchable(bool on) {
    on ? listenForTouches(touchPriority::kPenguin) : stopListeningForTouches();
}

bool myPenguin::touchBegan(const Touch& touch) {
    if (!covers(touch.position)) return false;
    touchTime_ = 0;
    return true;
}

// Only the start asks for a short tap. Ending a clock's pause and the refusal follow a touch of
// any length.
void myPenguin::touchEnded(const Touch& /*touch*/) {
    if (state == psTimer) {
        makeTimerEnd();
    } else if (!mgr->getMiniGameClear()) {
        mgr->playEffect(kRefusalSound);
        myNotyfMgr::getInstance()->addNotyfToShow(mgr->getStringById("CLEAR_MINI"));
    } else if (touchTime_ < kTapTime) {
        mgr->setState(gsRunning);
        setTouchable(false);
        makeStart();
    }
}

void myPenguin::unpause() const {
    if (state == psMove) mgr->unpauseEffects(loopSound);
}

// Movement and collisions

void myPenguin::update(float seconds) {
    // Takes the full frame time, while the movement below takes the limited one.
    touchTime_ += seconds;
    for (int i = 0; i < kSubSteps; ++i) simulate(std::min(seconds, kLongestFrame) / kSubSteps);
}

void myPenguin::simulate(float seconds) {
    const Point before = getGridPosition();
    setPosition(getPosition() + direction * (speed * 60 * seconds));
    // Measured at the origin, the tail's corner. A sub-step that stays within one cell counts 0
    // and so costs no energy.
    const auto cellsCrossed = static_cast<int>((getGridPosition() - before).length());
    switch (state) {
        case psMove:
        case psStrafe: return walk(cellsCrossed);
        case psFly: return fly(cellsCrossed);
        case psSalto:
            // From 4, the fifth cell crossed brings the count to -1 and starts the landing, which
            // has to leave `psSalto` or it would be started again in the next sub-step.
            saltoCount_ -= cellsCrossed;
            if (saltoCount_ < 0) makeSaltoHalf();
            return;
        case psTurn:
            // The node is turning and moving under the sprite, so the fixed field point has to be
            // converted to local points again each time. A crash into a pickup ends this.
            if (!checkCollideWBonus()) sprite->setPosition(toLocal(mgr->worldToScreen(turnPivot_)));
            return;
        default: return;
    }
}

void myPenguin::walk(int cellsCrossed) {
    mgr->emitWave(getCenterPos(), direction);
    checkField();
    // Energy is charged only if nothing met has ended the walk; the pickups are asked first.
    if (!checkCollideWBonus() && !checkCollideWObjects() && cellsCrossed > 0)
        updateEnergyBar(-cellsCrossed);
}

// Objects are not tested, so the penguin passes over walls and springboards. A jump of 3 starts
// the count at 4, and the fifth cell crossed makes it -1 and lands.
void myPenguin::fly(int cellsCrossed) {
    checkField();
    if (checkCollideWBonus()) return;
    flyCount_ -= cellsCrossed;
    if (flyCount_ < 0) makeFlyEnd();
}

void myPenguin::checkField() {
    // Tests the cell of the head, not the tail. Unlike `crash`, this adds no somersault point.
    if (!mgr->isOnField(frontMarker->getGridPosition())) makeSaltoStart();
}

bool myPenguin::checkCollideWBonus() {
    const Rect head = headSensor->boundingBox();
    for (const auto& pickup : mgr->getBonusObjects()) {
        // Returns at the first pickup met, because `meetPickup` may remove it from the objects
        // being looped over.
        if (pickup->mayMeetSensors(head) && anyMeets(pickup->getSensors(), head))
            return meetPickup(*pickup);
    }
    return false;
}

bool myPenguin::meetPickup(myObject& pickup) {
    if (pickup.type == objectType::kCoin) {
        static_cast<myMoneyObject&>(pickup).pickStart();
        if (state == psFly) achievements().addMoneyTrampPoint();
        return false;
    }
    // Whatever is not a coin is cast unchecked, so the bonus objects may hold only coins and
    // `myFishObject`s.
    if (static_cast<myFishObject&>(pickup).ice != 0) {
        crash();
        return true;
    }
    mgr->removeObject(&pickup);
    achievements().addEatPoint();
    return false;
}

bool myPenguin::checkCollideWObjects() {
    const Rect head = headSensor->boundingBox();
    const auto reactsTo = [&](Sensors sensors, myObject* owner) {
        // `meet` returns false for a type it does not handle, and the search then goes on to the
        // next sensor.
        return std::ranges::any_of(sensors, [&](const auto& sensor) {
            return sensor->boundingBox().meets(head) && meet(sensor->type, owner);
        });
    };
    for (const auto& object : mgr->getGameObjects()) {
        if (object->mayMeetSensors(head) && reactsTo(object->getSensors(), object.get()))
            return true;
    }
    // These sensors have no owner, so none of them may be a springboard, whose owner is
    // dereferenced. A finish copes with null.
    return reactsTo(mgr->getMiniGameSensors(), nullptr);
}

bool myPenguin::meet(std::string_view sensor, myObject* owner) {
    using namespace sensorType;
    if (sensor == kFinish) {
        meetFinish(owner);
    } else if (sensor == kBorder) {
        crash();
    } else if (sensor == kSpringboard) {
        meetSpringboard(static_cast<myDynamicObject&>(*owner));
    } else if (sensor == kTurnRight || sensor == kTurnLeft) {
        meetTurn(sensor == kTurnRight);
    } else if (sensor == kClock) {
        meetClock(owner);
    } else if (sensor == kFinishTurn) {
        makeFinishTurn();
    } else if (sensor == kWater) {
        makeDive();
    } else {
        return false;
    }
    return true;
}

void myPenguin::meetFinish(myObject* finish) {
    makeFinishStart();
    // A race's finish is of another class, and has no effect to play.
    auto* goal = dynamic_cast<myFinishObject*>(finish);
    if (goal && goal->name == myFinishObject::kName) goal->animate();
}

void myPenguin::meetSpringboard(const myDynamicObject& springboard) {
    // One more than the jump, which is also what the choice of animation in `makeFlyStart`
    // expects.
    makeFlyStart(springboard.jump + 1);
    achievements().addTrampPoint();
}

void myPenguin::meetTurn(bool right) {
    right ? makeTurnRightStart() : makeTurnLeftStart();
    achievements().addTurnPoint();
    achievements().addTurnPingPoint();
}

void myPenguin::meetClock(myObject* clock) {
    // Removed before the pause, so that the head does not meet the same clock when the walk
    // resumes.
    mgr->removeObject(clock);
    makeTimerStart();
    achievements().addClockPoint();
}

void myPenguin::updateEnergyBar(int delta) {
    if (!mgr->updateEnergyBar(delta, false)) makeLowEnergyStart();
}

// Steps

void myPenguin::play(const Action& animation) {
    // This also drops any step waiting at the end of the old animation, such as a return to
    // walking or the next clock tick.
    sprite->stopActions();
    sprite->run(animation);
}

void myPenguin::halt(penguinState next) {
    state = next;
    speed = 0;
}

// Reads `direction`, so after a turn the new heading must be set first. Heading up or down, only x
// is snapped to the lane.
void myPenguin::straightenUp() {
    const Point node = mgr->gridToWorld(getGridPosition());
    setPosition(direction.x == 0 ? Point{node.x, getPosition().y} : Point{getPosition().x, node.y});
    sprite->setScaleX(1);
}

void myPenguin::startStepSound() {
    // The handle is about to be overwritten, after which the old loop could no longer be stopped.
    stopStepSound();
    loopSound = mgr->playEffect(sounds_.move, true);
}

void myPenguin::makeStart() {
    setWaveVisible(false);
    play(startAction);
}

void myPenguin::makeMove() {
    startStepSound();
    state = psMove;
    speed = mgr->moveUnit;
    play(walkAction);
}

void myPenguin::makeFlyStart(int cells) {
    mgr->playEffect(sounds_.jump);
    stopStepSound();
    state = psFly;
    flyCount_ = cells;
    // A jump below the shortest gives a negative number, which wraps to a huge index, fails the
    // size test and plays an empty action.
    const auto index = static_cast<std::size_t>(cells - (kShortestJump + 1));
    play(index < flyActions.size() ? flyActions[index] : Action{});
    // Charged last: a refusal replaces the flight's state and animation, which would otherwise
    // overwrite the low-energy stop.
    updateEnergyBar(-1);
}

void myPenguin::makeTurnStart(float degrees, Point cells, const Action& animation) {
    mgr->playEffect(sounds_.turn);
    stopStepSound();
    halt(psTurn);
    // The first term points to the right of the heading: {0, 1} gives {1, 0}. A right turn while
    // heading up thus moves the origin 0.3 cells right and 2.55 up.
    const Point way =
        (Point{direction.y, -direction.x} * cells.x + direction * cells.y) * mgr->cellSize;
    run(sequence(together(rotateBy(turnTime, degrees), moveBy(turnTime, way)),
                 then(&myPenguin::makeTurnEnd)));
    sprite->setScale(1);
    // The opposite rotation cancels the node's, leaving the turn to be shown by the frames alone.
    play(together(rotateBy(turnTime, -degrees), animation));
    turnPivot_ = mgr->screenToWorld(toScreen(sprite->getPosition()));
    updateEnergyBar(-1);
}

void myPenguin::makeTurnEnd() {
    // Keeps the angle from 0 to below 360: -90 becomes 270, and 360 becomes 0.
    setRotation(std::fmod(getRotation() + 360, 360.0f));
    previousDirection = std::exchange(direction, Affine::rotation(getRotation()).yAxis);
    straightenUp();
    sprite->setRotation(0);
    sprite->setPosition(getSize().centre());
    // A crash into a pickup during the turn leaves the node's rotation running. The heading is
    // still settled here, but the walk must not restart over the somersault.
    if (state != psTurn) return;
    // If this charge is refused the penguin still walks on, and stops at the next cell.
    updateEnergyBar(-1);
    makeMove();
}

void myPenguin::makeFinishTurn() {
    // The head stays on the sensor for several sub-steps.
    if (std::exchange(direction, kFinishSlant) == kFinishSlant) return;
    mgr->playEffect(kPuffSound);
    mgr->emitGroundSalto(getAssPos());
    sprite->setRotation(45);
    stopListeningForTouches();
}

void myPenguin::makeTimerStart() {
    stopStepSound();
    bubbles_->startBubbles(direction, bubbleBase);
    halt(psTimer);
    clockCount_ = kClockSeconds;
    // The first tick comes at once: 5 to 1 are shown at seconds 0 to 4, and the tick at second 5
    // finds 0 and ends the pause.
    play(forever(sequence(then(&myPenguin::makeTimerTick), delay(1))));
    run(moveBy(0.2f, direction * (0.3f * mgr->cellSize)));
    setTouchable(true);
}

void myPenguin::makeTimerTick() {
    if (clockCount_ == 0) return makeTimerEnd();
    mgr->playEffect("snd/timer_tick.wav");
    bubbles_->showCount(clockCount_--);
}

void myPenguin::makeTimerEnd() {
    bubbles_->endBubbles();
    setTouchable(false);
    // Starting the walk replaces the sprite's endless ticking, so a tap that ends the pause early
    // also stops the clock.
    makeMove();
}

// Endings

void myPenguin::crash() {
    makeSaltoStart();
    achievements().addSaltoPoint();
}

void myPenguin::makeSaltoStart() {
    stopStepSound();
    mgr->playEffect("snd/bang.wav");
    mgr->stopEmitWave();
    state = psSalto;
    // Needed after a turn, which set the speed to 0: the landing waits for cells crossed and would
    // never come.
    speed = mgr->moveUnit;
    mgr->emitSaltoStart(getHeadPos());
    play(saltoAction);
}

void myPenguin::playSplashSounds() const {
    mgr->playEffect("snd/salto_w.wav");
    mgr->playEffect("snd/water_spray.wav");
}

void myPenguin::crashIntoWater() {
    halt(psStopped);
    playSplashSounds();
    play(waterSaltoAction);
    mgr->emitWaterSalto(getCenterPos());
}

void myPenguin::crashOntoGround(const char* sound) {
    halt(psStopped);
    mgr->playEffect(sound);
    play(groundSaltoAction);
    mgr->emitGroundSalto(getCenterPos());
}

void myPenguin::hidePickupsBeneath() const {
    Rect body = headSensor->boundingBox();
    // Moves the head's box back one cell, onto the body.
    body.origin += direction * -mgr->cellSize;
    for (const auto& pickup : mgr->getBonusObjects()) {
        if (anyMeets(pickup->getSensors(), body)) pickup->setVisible(false);
    }
}

void myPenguin::makeLowEnergyStart() {
    mgr->stopEmitWave();
    // Cancels a turn of the node, whose end would otherwise set the penguin walking again.
    stopActions();
    play(lowEnergyAction);
    halt(psStopped);
}

void myPenguin::makeLowEnergyEnd() {
    stopStepSound();
    mgr->loseGame();
}

void myPenguin::makeFinishStart() {
    stopStepSound();
    mgr->stopEmitWave();
    halt(psIdle);
    play(finishAction);
}

}  // namespace floe
