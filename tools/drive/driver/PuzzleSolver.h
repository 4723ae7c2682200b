#pragma once

#include "driver/Driver.h"
#include "formats/GridCell.h"

namespace floe {

class TilePuzzle;
class myTetrisObject;

/// Solves the level's puzzle, if it has an unsolved one, by real taps and drags. Throws
/// `std::runtime_error` if it is not solved afterwards.
void solvePuzzle(Driver& driver);

/// Scrolls the puzzle into view and taps its overlay away, if that is still there.
void uncoverTiles(Driver& driver, const TilePuzzle& puzzle);
/// Drags a block piece to a cell of its board and lets go, allowed there or not.
void dragPiece(Driver& driver, const myTetrisObject& piece, GridCell to);

}  // namespace floe
