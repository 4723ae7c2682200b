#pragma once

#include <string>

#include "gameplay/Field.h"
#include "gameplay/InSeason.h"
#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

/// A picture at the left or right edge, in the world's batch for side scenery. In winter `name` is
/// its frame. Later it is a code "tree_NN_V": a tree with a sliding shadow, flipped by its variant.
class mySidedObject : public Node {
public:
    /// An unknown tree code gives a piece that shows nothing.
    mySidedObject(Season season, const std::string& name, float row, bool left);

    /// Takes the pictures along; a tree's shadow settles below it at its next update.
    void setPosition(Point position) override;
    float getGridPositionY() const { return getPosition().y / mgr->cellSize; }

    const std::string_view type = objectType::kSided;

private:
    Ref<Sprite> addPicture(const std::string& frame, int z) const;
    void addTree(int number, int variant);
    void updateShadow();

    ClassHook hook_{"mySidedObject"};
    myGameMgr* mgr = myGameMgr::getInstance();
    bool isLeft_;
    Ref<Sprite> sprite_;
    Ref<Sprite> shadow_;
};

using myWinterSidedObject = InSeason<mySidedObject, Season::winter>;
using mySpringSidedObject = InSeason<mySidedObject, Season::spring>;
using myTropicSidedObject = InSeason<mySidedObject, Season::tropic>;

}  // namespace floe
