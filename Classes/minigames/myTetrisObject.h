#pragma once

#include "formats/BlockFile.h"
#include "formats/Shapes.h"
#include "gameplay/objects/myGridObject.h"
#include "scene/Sprite.h"
#include "services/myGameMgr.h"

namespace floe {

class myTetrisGame;

/// A piece of the block puzzle, placed by the lower left corner of its box. While it is dragged its
/// picture follows the finger, and its markers show the cells on which it would land.
class myTetrisObject : public Node {
public:
    myTetrisObject(myTetrisGame& puzzle, const BlockFile::Piece& record);

    void setTouchable(bool touchable);

    /// The board cell nearest to the corner of its box.
    GridCell getCell() const;
    void setCell(GridCell cell);
    const BlockShape& getShape() const { return shape_; }
    bool occupies(GridCell cell) const;
    /// Whether it lies on the board and on no other piece.
    bool isValid() const;
    bool isDragged() const { return dragged_; }

    /// The piece as it was built, which is where it lies in the solution.
    const BlockFile::Piece& getRecord() const { return record_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

private:
    bool isOnBoard() const;
    bool isTakenByAnother(GridCell cell) const;
    void showLanding();
    void popBack();

    ClassHook hook_{"myTetrisObject"};
    myGameMgr* mgr = myGameMgr::getInstance();
    myTetrisGame& puzzle_;
    BlockFile::Piece record_;
    BlockShape shape_;
    Ref<Sprite> sprite_;
    /// In the order of the shape's cells.
    Ref<Holder<myGridObject>> cells_;
    GridCell startCell_;
    bool dragged_ = false;
};

}  // namespace floe
