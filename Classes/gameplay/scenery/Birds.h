#pragma once

#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

/// A bird that steers towards a target, frame by frame, and picks another when it gets there.
class myBird : public Node {
protected:
    /// `agility` is how strongly the target pulls against the bird's present course.
    myBird(Ref<Sprite> picture, float agility);

    void startAt(Point position);
    virtual Point drawTarget() const = 0;
    virtual void targetChanged() {}

    myGameMgr* mgr = myGameMgr::getInstance();
    /// The bird's position is that of its picture, wherever that is added.
    const Ref<Sprite> sprite;
    /// In points a frame.
    float speed = 0.75f * mgr->moveUnit;

private:
    void update(float seconds) override;
    void chooseTarget();

    ClassHook hook_{"myBird"};
    float agility_;
    Point target_;
    Point velocity_;
    float timer_ = 0;
};

/// The albatross, which sails in wide curves.
class myWinterBird : public myBird {
public:
    myWinterBird();

private:
    Point drawTarget() const override;

    ClassHook hook_{"myWinterBird"};
};

/// A siskin, which darts from one side of the field to the other.
class mySpringBird : public myBird {
public:
    /// Later birds start higher up.
    explicit mySpringBird(int index);

private:
    Point drawTarget() const override;
    void targetChanged() override;

    ClassHook hook_{"mySpringBird"};
};

}  // namespace floe
