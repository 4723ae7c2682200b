#pragma once

#include <string>

#include "gameplay/objects/myGridObject.h"
#include "gameplay/objects/mySensor.h"
#include "scene/Layer.h"

namespace floe {

/// A level's slot for a puzzle. By itself it is the empty one, solved from the start.
class myMiniGame : public Layer {
public:
    myMiniGame();

    /// The penguin may start only when this is true.
    virtual bool getClear() const { return clear; }
    /// Stores what a restart needs.
    virtual void saveLevel();
    virtual void shuffle() {}
    virtual void win() {}
    /// The tap-to-start overlay was tapped.
    virtual void setTouchable() {}

    /// Where nothing may be placed.
    const Ref<Holder<myGridObject>> cells = add(make<Holder<myGridObject>>());
    /// Walls or water for the penguin.
    const Ref<Holder<mySensor>> sensors = add(make<Holder<mySensor>>());

protected:
    myGameMgr* mgr = myGameMgr::getInstance();
    Ref<Node> backdrop;
    bool clear = true;

private:
    ClassHook hook_{"myMiniGame"};
};

}  // namespace floe
