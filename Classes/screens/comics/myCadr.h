#pragma once

#include "actions/Action.h"
#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

/// One frame of a comic page: a picture with a home and an entrance that can be cut short.
class myCadr : public Sprite {
public:
    myCadr(const std::string& name, Point home);

    void setAction(Action entrance) { action_ = std::move(entrance); }
    virtual void startAction();
    /// Shows the final state at once.
    virtual void stopAction();

protected:
    myGameMgr* mgr = myGameMgr::getInstance();

private:
    ClassHook hook_{"myCadr"};
    Point home_;
    Action action_;
};

/// The bright idea, which comes with a sound.
class myCadr1 : public myCadr {
public:
    using myCadr::myCadr;
    void startAction() override;

private:
    ClassHook hook_{"myCadr1"};
};

/// A frame in which three pieces fade in, one after another.
class myCadr2 : public myCadr {
public:
    myCadr2(const std::string& name, Point home);
    void startAction() override;
    void stopAction() override;

private:
    ClassHook hook_{"myCadr2"};
    std::vector<Ref<Sprite>> pieces_;
};

/// A frame into which the penguin drops, sending three pieces flying.
class myCadr3 : public myCadr {
public:
    myCadr3(const std::string& name, Point home);
    void startAction() override;
    void stopAction() override;

private:
    struct Flyer {
        Ref<Sprite> picture;
        Point landing;
        Action flight;
    };

    void addSpinner(const std::string& name, Point landing);

    ClassHook hook_{"myCadr3"};
    std::vector<Flyer> flyers_;
};

}  // namespace floe
