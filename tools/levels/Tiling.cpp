/*
 * Turns sets of map cells into known shapes. Terrain is covered greedily: the first uncovered cell
 * is given the shape with the highest score, whose cells are then taken out, until none are left.
 * Pieces go another way: cells are first grouped by sign, then each group is compared with the
 * block frames in every heading.
 */
#include "levels/Tiling.h"

#include <algorithm>
#include <limits>

#include "levels/Heading.h"

namespace floe {
namespace {

std::set<GridCell> shifted(const std::vector<GridCell>& cells, GridCell by) {
    std::set<GridCell> result;
    for (const GridCell cell : cells) result.insert(cell + by);
    return result;
}

int countStranded(const std::set<GridCell>& cells, const std::set<GridCell>& taken) {
    const auto left = [&](GridCell cell) { return cells.contains(cell) && !taken.contains(cell); };
    // A cell is stranded when it stays uncovered and has no uncovered neighbour, so only a single
    // cell could fill it later.
    return static_cast<int>(std::ranges::count_if(cells, [&](GridCell cell) {
        return left(cell) &&
               std::ranges::none_of(kHeadings, [&](Heading to) { return left(cell + stepOf(to)); });
    }));
}

using Pictures = std::map<GridCell, std::string_view>;

bool touchesItsLike(const TerrainShape& shape, GridCell corner, const Pictures& laid) {
    for (const GridCell cell : shifted(shape.cells(), corner)) {
        // The block's own cells are not in `laid` yet, so a match can only come from a block
        // placed earlier.
        for (const Heading heading : kHeadings) {
            const auto neighbour = laid.find(cell + stepOf(heading));
            if (neighbour != laid.end() && neighbour->second == shape.picture) return true;
        }
    }
    return false;
}

/// Big blocks look best, but not in a row of their like; lone cells look worst.
int appeal(const TerrainShape& shape, GridCell corner, const std::set<GridCell>& cells,
           const Pictures& laid) {
    const std::set<GridCell> taken = shifted(shape.cells(), corner);
    if (!std::ranges::includes(cells, taken)) return std::numeric_limits<int>::min();
    const bool winsTies = shape.springOnly == ((corner.column + corner.row) % 2 == 0);
    // A 2 by 2 block that strands one cell scores 16 - 10 = 6 and loses to a 1 by 2 block that
    // strands none, with 8. The other terms are all even, so the 1 decides nothing but ties, which
    // makes spring shapes alternate with the rest from corner to corner.
    return 4 * shape.width * shape.height - 10 * countStranded(cells, taken) -
           (touchesItsLike(shape, corner, laid) ? 6 : 0) + (winsTies ? 1 : 0);
}

void takeGroup(std::map<GridCell, char>& signs, GridCell cell, char sign, std::set<GridCell>& to) {
    const auto found = signs.find(cell);
    if (found == signs.end() || found->second != sign) return;
    // Erased before the neighbours are visited, or two adjacent cells would call each other
    // without end.
    signs.erase(found);
    to.insert(cell);
    for (const Heading heading : kHeadings) takeGroup(signs, cell + stepOf(heading), sign, to);
}

}  // namespace

std::vector<LevelFile::Terrain> tileTerrain(std::set<GridCell> cells, Season season) {
    std::vector<TerrainShape> shapes;
    std::ranges::copy_if(terrainShapes(), std::back_inserter(shapes),
                         [season](const TerrainShape& shape) { return shape.existsIn(season); });
    std::vector<LevelFile::Terrain> blocks;
    Pictures laid;
    while (!cells.empty()) {
        const GridCell corner = *cells.begin();
        const TerrainShape best = std::ranges::max(shapes, {}, [&](const TerrainShape& shape) {
            return appeal(shape, corner, cells, laid);
        });
        for (const GridCell cell : shifted(best.cells(), corner)) {
            cells.erase(cell);
            laid[cell] = best.picture;
        }
        blocks.push_back({std::string(best.sizeCode), corner});
    }
    return blocks;
}

std::vector<std::set<GridCell>> groupPieceCells(std::map<GridCell, char> signs) {
    std::vector<std::set<GridCell>> groups;
    while (!signs.empty()) {
        // Copied, not referenced, because takeGroup erases this very entry.
        const auto [cell, sign] = *signs.begin();
        takeGroup(signs, cell, sign, groups.emplace_back());
    }
    return groups;
}

std::optional<BlockFile::Piece> recognisePiece(const std::set<GridCell>& cells) {
    // The set must not be empty. Its first cell has the smallest column only as long as GridCell
    // sorts by column first; the smallest row may belong to another cell.
    const GridCell corner{cells.begin()->column, std::ranges::min(cells, {}, &GridCell::row).row};
    for (const std::string_view frame : kBlockFrames) {
        for (const Heading heading : kHeadings) {
            const int rotation = static_cast<int>(heading) * kDegreesPerHeading;
            // The first match wins, so a shape that looks the same in several rotations gets the
            // earliest one in kHeadings.
            if (shifted(blockShape(frame, rotation).cells, corner) != cells) continue;
            return BlockFile::Piece{std::string(frame), corner, rotation};
        }
    }
    return std::nullopt;
}

}  // namespace floe
