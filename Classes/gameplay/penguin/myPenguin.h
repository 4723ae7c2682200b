#pragma once

#include "gameplay/objects/myObject.h"
#include "gameplay/penguin/myClockBubbles.h"

namespace floe {

class myDynamicObject;

enum penguinState {
    /// Before the start, and after the finish.
    psIdle,
    /// For good: out of energy, crashed or dived.
    psStopped,
    psSalto,
    psMove,
    psFly,
    psTurn,
    psTimer,
    psStrafe,
};

/// The hero: one cell wide and two long, turning about the left corner of its tail. Once started it
/// goes on by itself, and what its head meets decides each next step. The seasons supply its looks,
/// its sounds and its landings.
class myPenguin : public myObject {
public:
    virtual void makeStart();

    /// Of the walking sound.
    void pause() const { mgr->pauseEffects(loopSound); }
    void unpause() const;

    // On the field.
    Point getHeadPos() const { return middleOf(*headSensor); }
    Point getCenterPos() const { return middleOf(*this); }
    Point getAssPos() const { return middleOf(*rearMarker); }

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    /// The finger was taken away, not lifted, as when the level pauses under it: no tap, so the
    /// penguin neither starts, refuses nor leaves a clock.
    void touchCancelled(const Touch& /*touch*/) override {}

    penguinState state = psIdle;
    Point direction{0, 1};
    /// Before the last turn.
    Point previousDirection;

    const Ref<myGridObject> rearMarker = addMarker({0, 0});
    const Ref<myGridObject> frontMarker = addMarker({0, 1});
    const Ref<mySensor> headSensor = addSensor(sensorType::kHead, {{0.4f, 1.5f}, {0.2f, 0.2f}});

protected:
    struct Sounds {
        const char* move;
        const char* jump;
        const char* turn;
    };

    myPenguin(Point cell, const char* firstFrame, Sounds sounds);

    void update(float seconds) override;
    void leaving() override { stopStepSound(); }

    virtual void setTouchable(bool on);
    virtual void makeMove();
    virtual void makeFlyEnd() = 0;
    virtual void makeSaltoStart();
    /// The somersault has carried the penguin far enough, and it comes down.
    virtual void makeSaltoHalf() = 0;
    virtual void makeDive() {}
    virtual void makeLowEnergyStart();
    virtual void makeFinishStart();

    void makeSaltoEnd() { mgr->loseGame(); }
    void makeFinishEnd() { mgr->winGame(); }
    void makeLowEnergyEnd();

    // The same steps as actions, to end the seasons' animations with.
    Action thenMove() { return then(&myPenguin::makeMove); }
    Action thenLose() { return then(&myPenguin::makeSaltoEnd); }
    Action thenWin() { return then(&myPenguin::makeFinishEnd); }
    Action thenGiveUp() { return then(&myPenguin::makeLowEnergyEnd); }

    /// A refused charge starts the low-energy stop.
    void updateEnergyBar(int delta);
    /// In place of whatever the sprite was doing.
    void play(const Action& animation);
    void halt(penguinState next);
    /// Unmirrored and back into its lane; along the lane it stays where it is.
    void straightenUp();
    void startStepSound();
    void stopStepSound() const { mgr->stopEffect(loopSound); }
    void playSplashSounds() const;
    void crashIntoWater();
    void crashOntoGround(const char* sound);
    /// Those that the fallen penguin lies on.
    void hidePickupsBeneath() const;

    /// In points a sixtieth of a second.
    float speed = 0;
    float turnTime = 0.4f;
    float bubbleBase = 0;
    float loopSound = myGameMgr::kNoSound;

    Action startAction;
    Action walkAction;
    Action turnRightAction;
    Action turnLeftAction;
    /// For jumps of three, four and five cells.
    std::array<Action, 3> flyActions;
    Action saltoAction;
    Action waterSaltoAction;
    Action groundSaltoAction;
    Action lowEnergyAction;
    Action finishAction;

private:
    static constexpr int kClockSeconds = 5;

    Action then(void (myPenguin::*step)()) {
        return call([this, step] { (this->*step)(); });
    }
    Point middleOf(const Node& part) const {
        return mgr->screenToWorld(part.getBoxOnScreen().centre());
    }

    void simulate(float seconds);
    void walk(int cellsCrossed);
    void fly(int cellsCrossed);
    void checkField();
    /// These are true if what the head met has ended the walk.
    bool checkCollideWBonus();
    bool checkCollideWObjects();
    bool meetPickup(myObject& pickup);
    bool meet(std::string_view sensor, myObject* owner);
    void meetFinish(myObject* finish);
    void meetSpringboard(const myDynamicObject& springboard);
    void meetTurn(bool right);
    void meetClock(myObject* clock);
    void crash();

    void makeFlyStart(int cells);
    void makeTurnRightStart() { makeTurnStart(90, {0.3f, 2.55f}, turnRightAction); }
    void makeTurnLeftStart() { makeTurnStart(-90, {0.6f, 1.55f}, turnLeftAction); }
    /// `cells` is the origin's way, to the right of and along the heading.
    void makeTurnStart(float degrees, Point cells, const Action& animation);
    void makeTurnEnd();
    void makeFinishTurn();
    void makeTimerStart();
    void makeTimerTick();
    void makeTimerEnd();

    ClassHook hook_{"myPenguin"};
    Sounds sounds_;
    Ref<myClockBubbles> bubbles_;
    /// Where on the field the sprite stands still while the node swings round a corner.
    Point turnPivot_;
    float touchTime_ = 0;
    int clockCount_ = 0;
    int flyCount_ = 0;
    int saltoCount_ = 4;
};

}  // namespace floe
