/*
 * Lets the player drag a block piece and decides where it may lie. The node's position is the only
 * record of its place: getCell() turns it into a cell, and the checks add the shape's offsets to
 * that, in mid-drag as well as at rest. Each move of a touch updates the markers through
 * showLanding(). The end of the touch snaps the piece to the grid or sends it back, and then asks
 * the puzzle whether it is solved.
 */
#include "minigames/myTetrisObject.h"

#include <algorithm>

#include "minigames/PuzzleCommon.h"
#include "minigames/myTetrisGame.h"

namespace floe {
namespace {

constexpr std::uint8_t kDraggedOpacity = 128;

}  // namespace

myTetrisObject::myTetrisObject(myTetrisGame& puzzle, const BlockFile::Piece& record)
    : puzzle_(puzzle),
      record_(record),
      shape_(blockShape(record.frame, record.rotation)),
      sprite_(add(Sprite::fromFrame(record.frame))),
      cells_(add(make<Holder<myGridObject>>())) {
    setSize({static_cast<float>(shape_.width * mgr->cell),
             static_cast<float>(shape_.height * mgr->cell)});
    sprite_->setRotation(static_cast<float>(record.rotation));
    sprite_->setPosition(getSize().centre());
    for (const GridCell cell : shape_.cells) cells_->put(make<myGridObject>(toPoint(cell)));
    setCell(record.cell);
}

void myTetrisObject::setTouchable(bool touchable) {
    if (touchable) {
        listenForTouches(touchPriority::kBlockPiece);
    } else {
        stopListeningForTouches();
    }
}

GridCell myTetrisObject::getCell() const {
    return toCell(mgr->worldToGrid(getPosition()));
}

void myTetrisObject::setCell(GridCell cell) {
    setPosition(mgr->gridToWorld(toPoint(cell)));
}

bool myTetrisObject::occupies(GridCell cell) const {
    // A piece at {4, 4} occupies {5, 4} if its shape contains the offset {1, 0}.
    return std::ranges::count(shape_.cells, cell - getCell()) > 0;
}

bool myTetrisObject::isValid() const {
    return isOnBoard() && std::ranges::none_of(shape_.cells, [this](GridCell offset) {
               return isTakenByAnother(getCell() + offset);
           });
}

bool myTetrisObject::isOnBoard() const {
    return std::ranges::all_of(
        shape_.cells, [this](GridCell offset) { return puzzle_.isOnBoard(getCell() + offset); });
}

bool myTetrisObject::isTakenByAnother(GridCell cell) const {
    return std::ranges::any_of(puzzle_.getPieces(), [&](const auto& piece) {
        // Without the first test a piece would be blocked by the cells on which it lies itself.
        return piece.get() != this && piece->occupies(cell);
    });
}

bool myTetrisObject::touchBegan(const Touch& touch) {
    // Tests the single cells and not the box, so a touch on an empty corner of an angled piece
    // does not pick it up.
    const auto isHit = [&](const auto& marker) { return marker->covers(touch.position); };
    // One piece at a time: a second could be put on the cells to which the first must pop back.
    if (puzzle_.isPieceDragged() || std::ranges::none_of(cells_->items(), isHit)) return false;
    dragged_ = true;
    startCell_ = getCell();
    setZ(kHeldPieceZ);
    sprite_->setOpacity(kDraggedOpacity);
    showLanding();
    return true;
}

void myTetrisObject::touchMoved(const Touch& touch) {
    setPosition(getPosition() + touch.delta());
    showLanding();
}

void myTetrisObject::showLanding() {
    const GridCell corner = getCell();
    const bool onBoard = isOnBoard();
    sprite_->setColor(onBoard ? kWhite : kRed);
    cells_->setVisible(onBoard);
    // Takes out the piece's distance from the grid, so the markers hop from cell to cell. With the
    // landing cell at x 120 and the piece at 131, they are shifted by -11.
    cells_->setPosition(mgr->gridToWorld(toPoint(corner)) - getPosition());
    const Markers markers = cells_->items();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (isTakenByAnother(corner + shape_.cells[i])) {
            markers[i]->setRed();
        } else {
            markers[i]->setGreen();
        }
    }
}

void myTetrisObject::touchEnded(const Touch& /*touch*/) {
    dragged_ = false;
    setZ(kReleasedPieceZ);
    if (isValid()) {
        // Snaps the piece from wherever the finger left it to the exact corner of its nearest
        // cell.
        setCell(getCell());
    } else {
        popBack();
    }
    sprite_->setColor(kWhite);
    sprite_->setOpacity(255);
    cells_->setPosition({0, 0});
    cells_->setVisible(false);
    // Comes after the snap or the return, so the pieces are judged where they come to rest.
    puzzle_.checkWin();
}

void myTetrisObject::popBack() {
    mgr->playEffect(kPuffSound);
    // The puff belongs where the drop failed, so it is placed before the piece moves back.
    puzzle_.makePuff(getBoxInParent());
    setCell(startCell_);
    sprite_->stopActions();
    sprite_->setScale(0.5f);
    sprite_->run(sequence(scaleTo(0.2f, 1), scaleTo(0.05f, 1.1f), scaleTo(0.05f, 1)));
}

}  // namespace floe
