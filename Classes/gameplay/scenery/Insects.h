#pragma once

#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

/// An insect that hops up and down a band along one edge of the window, for ever.
class myInsect : public Node {
public:
    void setPosition(Point position) override;
    void setRotation(float degrees) override;

protected:
    /// In cells: the band's width, and the longest hop along it.
    struct Range {
        float band;
        float hop;
    };

    myInsect(Point near, Range range);

    /// Puts its picture into the world's batch for side scenery, and starts the flight.
    Ref<Sprite> takeOff(const std::string& frame, int z);
    virtual Action flight(Point target, float heading, float cells) const = 0;

private:
    float drawX() const;
    void changeDirection();

    ClassHook hook_{"myInsect"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Ref<Sprite> sprite_;
    Range range_;
    bool isLeft_ = false;
};

class myButterfly : public myInsect {
public:
    explicit myButterfly(Point near);

private:
    Action flight(Point target, float heading, float cells) const override;

    ClassHook hook_{"myButterfly"};
};

class myDragonfly : public myInsect {
public:
    explicit myDragonfly(Point near);

private:
    Action flight(Point target, float heading, float cells) const override;

    ClassHook hook_{"myDragonfly"};
};

}  // namespace floe
