#pragma once

#include "gameplay/penguin/myWaterPenguin.h"

namespace floe {

/// Paddles in a swim ring, which it loses in a crash.
class mySpringPenguin : public myWaterPenguin {
public:
    explicit mySpringPenguin(Point cell);

    /// It is under way from the first frame of its start.
    void makeStart() override;

protected:
    static constexpr const char* kRingFrame = "peng_s_ring_01.png";

    void makeFlyEnd() override;
    void makeSaltoStart() override;
    virtual void loseRing();

    /// Lies on the ground for that long, and loses.
    Action lieStunned(float seconds);

private:
    ClassHook hook_{"mySpringPenguin"};
    Action landingAction_;
};

}  // namespace floe
