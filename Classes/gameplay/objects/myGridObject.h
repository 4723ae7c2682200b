#pragma once

#include "gameplay/Field.h"
#include "gameplay/objects/Holder.h"
#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

/// Marks one cell that its owner occupies, wherever the owner is moved or turned.
class myGridObject : public Node {
public:
    /// `offset` is in cells within the owner.
    explicit myGridObject(Point offset);

    void setGreen() { sprite_->setColor(kGreen); }
    void setRed() { sprite_->setColor(kRed); }

    Point getGridPosition() const;
    Point getScreenPosition() const { return getBoxOnScreen().centre(); }

private:
    ClassHook hook_{"myGridObject"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Ref<Sprite> sprite_;
};

using Markers = std::span<const Ref<myGridObject>>;

bool hasMarkerOn(Markers markers, Point cell);

}  // namespace floe
