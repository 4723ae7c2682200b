#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/GridCell.h"
#include "formats/Parsed.h"
#include "formats/Season.h"

namespace floe {

/// The board of a block puzzle, with its pieces where they lie in the solution.
struct BlockFile {
    struct Piece {
        std::string frame;
        /// The lower left cell of its box; the row counts from the board's lowest.
        GridCell cell;
        int rotation = 0;
        bool operator==(const Piece&) const = default;
    };

    int width = 0;
    /// Includes the two frame rows, on which no piece may lie.
    int height = 0;
    Season season = Season::winter;
    std::vector<Piece> pieces;

    bool operator==(const BlockFile&) const = default;
};

/// The most that a block puzzle's file may be.
extern const std::size_t kLargestBlockFile;

Parsed<BlockFile> readBlockFile(std::string_view bytes);
std::string writeBlockFile(const BlockFile& puzzle);

/// A level file names its block file; only a name that cannot lead out of the folder is followed.
bool isPlainFileName(std::string_view name);

}  // namespace floe
