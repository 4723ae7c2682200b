#pragma once

#include "formats/Shapes.h"
#include "gameplay/objects/myObject.h"

namespace floe {

/// Something that the player buys, drags over the grid and turns by quick taps. It turns clockwise
/// about its origin, which is its grid position.
class myDynamicObject : public myObject {
public:
    void setTouchable(bool on);
    /// Hides it off the field until the object menu hands it out.
    void startWaiting();
    /// Ends the wait with its middle at a point of the field.
    void handOut(Point middle);
    /// A waiting object is no part of the arrangement, however it was turned.
    bool isWaiting() const { return waiting_; }
    bool isHeld() const { return dragging_; }

    /// Whether all its cells are free and on the field. Colours the object to show it.
    bool isValid();

    /// Quarter turns. `duration` is that of the picture's animation.
    virtual void rotateR(float duration);
    virtual void rotateL(float duration);
    void rotateTo(int angle);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& /*touch*/) override { drop(); }
    void touchCancelled(const Touch& /*touch*/) override { drop(); }

    const int cost;
    /// The cells that a springboard throws the penguin over.
    int jump = kShortestJump;
    /// Until then it follows a finger at once.
    bool placedOnce = false;

protected:
    struct SensorBox {
        std::string_view type;
        /// In cells.
        Rect box;
    };

    myDynamicObject(const PlaceableShape& shape, std::span<const SensorBox> sensors);

    void addPictures(Season season, int waveCount, int waveZ);
    void update(float seconds) override { touchTime_ += seconds; }

private:
    void drop();
    void countTap();
    void turnNode(int quarters);
    void animateTurn(const Action& swing);
    void rotationEnd();
    void showKnob(bool shown);

    ClassHook hook_{"myDynamicObject"};
    Point pivot_;
    Point dragDelta_;
    float touchTime_ = 0;
    int taps_ = 0;
    bool dragging_ = false;
    bool waiting_ = false;
    bool frozen_ = false;
};

}  // namespace floe
