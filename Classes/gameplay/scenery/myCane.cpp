/*
 * Sizes a band across the window and fixes one reed picture to each of its sides.
 */
#include "gameplay/scenery/myCane.h"

#include "services/Layout.h"

namespace floe {

myCane::myCane(float middleHeight) : CulledNode(0.25f, 0.05f) {
    setSize({mgr->winSize.width, kBandCells * mgr->cellSize});
    for (const auto& [frame, side] : {std::pair{"cane_left.png", 0.0f}, {"cane_right.png", 1.0f}}) {
        addPicture(*this, frame, getSize().at(side, 0.5f), {side, 0.5f});
    }
    // The position is the band's lower edge: with cells of 40, a middle of 500 gives 300.
    Node::setPosition({0, middleHeight - getSize().height / 2});
}

}  // namespace floe
