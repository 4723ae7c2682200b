#pragma once

#include "gameplay/objects/myDynamicObject.h"

namespace floe {

/// The arrow and knob, over the springboard that was handled last, that set the length of its jump.
/// The knob is green where the penguin can land, and red where it cannot.
class myLandingStrip : public Node {
public:
    /// The one of the playing field, which builds and owns it.
    static myLandingStrip* getInstance() { return pStrip.get(); }
    /// The same, moved onto a springboard.
    static myLandingStrip* getInstance(myDynamicObject* springboard);

    myLandingStrip();

    void activated();
    void deactivated();

    /// The knob's middle on the field, or the off-field position while it is not shown.
    Point getKnobPos() const;
    Colour3 getKnobColour() const { return knob_->getColor(); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

private:
    float heightOfJump(int jump) const { return static_cast<float>(jump + 2) * mgr->cellSize; }
    void updateKnob();
    void moveKnob(float height);
    void updateArrow();
    void checkValid() { knob_->setColor(canLand() ? kGreen : kRed); }
    bool canLand() const;

    static inline Weak<myLandingStrip> pStrip;

    ClassHook hook_{"myLandingStrip"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Weak<myDynamicObject> target_;
    Ref<Sprite> middleArrow_;
    Ref<Sprite> knob_;
    Ref<Sprite> topArrow_;
    Ref<mySensor> landing_;
    TimerId checking_ = 0;
};

}  // namespace floe
