/*
 * Stands scenery at the window's left or right edge, with its pictures in a shared batch and not
 * under this node. Moving the node therefore has to move them too. A tree also has a shadow, which
 * a timer shifts according to the tree's height on the screen.
 */
#include "gameplay/scenery/mySidedObject.h"

#include <algorithm>

#include "core/Text.h"
#include "services/Layout.h"

namespace floe {
namespace {

constexpr int kPictureZ = 100;
constexpr int kVariants = 4;

}  // namespace

mySidedObject::mySidedObject(Season season, const std::string& name, float row, bool left)
    : isLeft_(left) {
    Node::setPosition({left ? 0 : mgr->winSize.width, row * mgr->cellSize});
    if (season == Season::winter) sprite_ = addPicture(name, kPictureZ);
    // Winter's count is 0, which skips the loop. Otherwise the code is matched by writing out each
    // possible name: "tree_03_2" becomes tree 3, variant 2.
    for (int number = 1; number <= bySeason(season, 0, 4, 5); ++number) {
        for (int variant = 1; variant <= kVariants; ++variant) {
            if (name == formatText("tree_%02i_%i", number, variant)) addTree(number, variant);
        }
    }
}

void mySidedObject::setPosition(Point position) {
    Node::setPosition(position);
    for (const auto& picture : {sprite_, shadow_}) {
        if (picture) picture->setPosition(position);
    }
}

Ref<Sprite> mySidedObject::addPicture(const std::string& frame, int z) const {
    // The qualifier is needed because this method hides the free function of the same name.
    return floe::addPicture(*mgr->getSidedBatch(), frame, getPosition(), {isLeft_ ? 0.0f : 1.0f, 0},
                            z);
}

void mySidedObject::addTree(int number, int variant) {
    sprite_ = addPicture(formatText("tree_%02i.png", number), kPictureZ);
    shadow_ = addPicture(formatText("tree_%02i_sh.png", number), kPictureZ - 1);
    for (const auto& picture : {sprite_, shadow_}) {
        // Variant 1 is unflipped, 2 is flipped vertically, 3 horizontally and 4 both ways.
        picture->setScaleY(variant % 2 == 0 ? -1 : 1);
        picture->setFlipX(variant > 2);
    }
    every(0.05f, [this] { updateShadow(); });
}

void mySidedObject::updateShadow() {
    const float height = sprite_->getBoxOnScreen().origin.y / mgr->winSize.height;
    // The shadow falls further below as the tree rises: none at the window's bottom, half a cell
    // halfway up and one cell at the top. Below the window it rises by at most a fifth of a cell.
    shadow_->setPosition(getPosition() - Point{0, std::clamp(height, -0.2f, 1.0f) * mgr->cellSize});
}

}  // namespace floe
