#pragma once

#include <vector>

#include "formats/GridCell.h"

namespace floe {

class myTetrisGame;

struct BlockMove {
    std::size_t piece;
    GridCell to;
};

/// Valid moves that take every piece to the place for which it was made, putting those that are in
/// the way aside first.
std::vector<BlockMove> planBlockMoves(const myTetrisGame& puzzle);

}  // namespace floe
