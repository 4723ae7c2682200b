#pragma once

#include "gameplay/penguin/myPenguin.h"

namespace floe {

/// A season's penguin as it runs a race: started by the countdown, and steered by taps on the
/// window's left and right halves.
template <class SeasonPenguin>
class myRacePenguin : public SeasonPenguin {
public:
    using SeasonPenguin::SeasonPenguin;

    bool touchBegan(const Touch& touch) override {
        const bool left = touch.position.x < this->mgr->winSize.width / 2;
        if (canStrafe(left ? -1 : 1)) left ? makeStrafeLeft() : makeStrafeRight();
        return true;
    }

    void touchEnded(const Touch& /*touch*/) override {}

protected:
    static constexpr float kStrafeTime = 0.15f;

    /// Its touches are its steering, which a clock's pause must not take away.
    void setTouchable(bool /*on*/) override {}

    /// A clock can cut a strafe short.
    void makeMove() override {
        if (this->state == psTimer) this->straightenUp();
        SeasonPenguin::makeMove();
    }

    virtual void makeStrafeLeft() { strafe(-1, strafeLeftAction); }
    virtual void makeStrafeRight() { strafe(1, strafeRightAction); }

    Action strafeLeftAction;
    Action strafeRightAction;

private:
    bool canStrafe(float side) const {
        if (this->state != psMove || this->direction.x != 0) return false;
        const Point beside = this->frontMarker->getGridPosition() + Point{side, 0};
        const int column = toCell(beside).column;
        return column >= 0 && column < this->mgr->columns &&
               !hasMarkerOn(this->mgr->getMiniGameGridObjects(), beside);
    }

    void strafe(float side, const Action& animation) {
        this->halt(psStrafe);
        this->play(animation);
        this->updateEnergyBar(-1);
        // A refused charge may have begun a glide, which would pull the penguin back after the hop.
        this->stopActions();
        this->run(moveBy(kStrafeTime, Point{side, this->direction.y} * this->mgr->cellSize));
    }

    ClassHook hook_{"myRacePenguin"};
};

}  // namespace floe
