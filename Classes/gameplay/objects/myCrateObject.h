#pragma once

#include "gameplay/objects/myMoneyObject.h"

namespace floe {

/// A wall of one cell that a tap breaks during the run. It may hide a coin.
class myCrateObject : public myObject {
public:
    myCrateObject(Season season, Point cell);

    void addMoney(myMoneyObject* coin) { coin_ = coin; }
    void setTouchable(bool on);
    bool isBroken() const { return sensorNode->items().empty(); }

    bool touchBegan(const Touch& touch) override;

private:
    void updateView();

    ClassHook hook_{"myCrateObject"};
    Weak<myMoneyObject> coin_;
};

using myWinterCrateObject = InSeason<myCrateObject, Season::winter>;
using mySpringCrateObject = InSeason<myCrateObject, Season::spring>;
using myTropicCrateObject = InSeason<myCrateObject, Season::tropic>;

}  // namespace floe
