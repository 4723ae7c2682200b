#pragma once

#include "gameplay/penguin/myWaterPenguin.h"

namespace floe {

/// Rides a surfboard, which falls behind in a crash.
class myTropicPenguin : public myWaterPenguin {
public:
    explicit myTropicPenguin(Point cell);

protected:
    void makeFlyEnd() override;
    void makeSaltoStart() override;
    void makeSaltoHalf() override;
    void makeLowEnergyStart() override;

    static Action slump();

private:
    void makeStartEnd();

    ClassHook hook_{"myTropicPenguin"};
    Ref<Sprite> boardSprite_;
    Action boardAction_;
};

}  // namespace floe
