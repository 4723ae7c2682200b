#pragma once

#include <set>
#include <string>
#include <vector>

#include "formats/BlockFile.h"
#include "gameplay/myMiniGame.h"
#include "minigames/myTetrisObject.h"
#include "scene/ParticleSystem.h"

namespace floe {

/// The block puzzle: pieces are dragged onto marked cells and then become terrain, floes on open
/// water in winter and walls in the other seasons. Its cells count from the board's lowest row.
class myTetrisGame : public myMiniGame {
public:
    /// Only the row of `grid` counts. A file that cannot be used is reported and gives no board.
    myTetrisGame(Point grid, const std::string& file);

    void shuffle() override;
    void win() override;
    void saveLevel() override;

    bool isWin() const;
    /// After a drop.
    void checkWin();
    void makePuff(const Rect& area);

    /// The lowest and the highest row are the frame and not part of the board.
    bool isOnBoard(GridCell cell) const;
    bool isPieceDragged() const;
    const std::vector<Ref<myTetrisObject>>& getPieces() const { return pieces_; }
    const BlockFile& getFile() const { return file_; }

private:
    void buildBoard();
    void addObstacle(GridCell cell);
    void addPiece(const BlockFile::Piece& record);
    void addTarget(GridCell cell);
    void moveAtRandom(myTetrisObject& piece);
    void setPiecesTouchable(bool touchable);

    ClassHook hook_{"myTetrisGame"};
    BlockFile file_;
    std::vector<Ref<myTetrisObject>> pieces_;
    std::set<GridCell> targets_;
    Ref<ParticleSystem> puff_;
};

}  // namespace floe
