#pragma once

#include "gameplay/objects/myObject.h"

namespace floe {

/// A coin. It shows when the run starts, and is picked by a tap or by the penguin.
class myMoneyObject : public myObject {
public:
    explicit myMoneyObject(Point cell);

    /// Off, it is hidden and out of the penguin's reach too. A picked coin stays as it is.
    void setTouchable(bool on);
    void pickStart();

    void setVisible(bool visible) override;
    bool touchBegan(const Touch& touch) override;

private:
    void pickEnd();

    ClassHook hook_{"myMoneyObject"};
    bool picked_ = false;
};

}  // namespace floe
