#pragma once

#include "gameplay/penguin/myPenguin.h"

namespace floe {

/// Toboggans on its belly, and dives where the ice is open.
class myWinterPenguin : public myPenguin {
public:
    explicit myWinterPenguin(Point cell);

protected:
    void makeFlyEnd() override;
    void makeSaltoHalf() override;
    void makeDive() override;

    static Action slump();
    /// Lies on the ice for that long, and loses.
    Action lieStunned(float seconds);
    void dive();

private:
    void buildEndings();
    void yaw();
    void makeStartEnd();
    void thump();

    ClassHook hook_{"myWinterPenguin"};
    Action idleAction_;
    Action yawnAction_;
    Action diveAction_;
};

}  // namespace floe
