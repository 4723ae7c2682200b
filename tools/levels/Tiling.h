#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "formats/BlockFile.h"
#include "formats/LevelFile.h"

// From the signs of a map to the shapes that the game knows.

namespace floe {

/// Covers the cells with the season's terrain blocks, as few single cells among them as it can.
std::vector<LevelFile::Terrain> tileTerrain(std::set<GridCell> cells, Season season);

/// Neighbouring cells with the same sign are one piece.
std::vector<std::set<GridCell>> groupPieceCells(std::map<GridCell, char> signs);

std::optional<BlockFile::Piece> recognisePiece(const std::set<GridCell>& cells);

}  // namespace floe
