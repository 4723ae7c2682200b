/*
 * Holds fixed tables of shapes and works out which cells they cover once turned. Terrain and
 * placeable objects are looked up by size code or name and handed out as pointers into the tables,
 * or null; block pieces are built anew on each call. Every turn of cells goes through
 * turnedAboutOrigin(), a quarter at a time.
 */
#include "formats/Shapes.h"

#include <algorithm>

namespace floe {
namespace {

constexpr int kQuarterTurn = 90;

constexpr TerrainShape kTerrain[] = {
    {"1_1_1", 1, 1, "1_1_1"},       {"1_2_1", 1, 2, "1_2_1"},       {"2_1_1", 2, 1, "1_2_1"},
    {"2_2_1", 2, 2, "2_2_1"},       {"1_3_1", 1, 3, "1_3_1"},       {"3_1_1", 3, 1, "1_3_1"},
    {"1_2_2", 1, 2, "1_2_2", true}, {"2_1_2", 2, 1, "1_2_2", true},
};

constexpr GridCell kSpringboardCells[] = {{0, 0}, {0, 1}};
constexpr GridCell kTurnCells[] = {{0, 0}, {0, 1}, {1, 1}};
constexpr GridCell kClockCells[] = {{0, 0}};

constexpr PlaceableShape kPlaceables[] = {
    {kSpringboardName, 25, 1, 2, kSpringboardCells, {0, 1}},
    {kTurnName, 10, 2, 2, kTurnCells, {1, 2}},
    {kClockName, 50, 1, 1, kClockCells, {0, 0}},
};

BlockShape unturnedBlock(std::string_view frame) {
    // In the order of kBlockFrames, since a frame's position there picks the shape.
    const BlockShape shapes[kBlockFrames.size()] = {
        {3, 1, {{0, 0}, {1, 0}, {2, 0}}},         {2, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {2, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 1}}}, {3, 2, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
        {3, 2, {{0, 1}, {1, 1}, {1, 0}, {2, 0}}}, {2, 2, {{0, 0}, {0, 1}, {1, 1}}},
    };
    const auto* found = std::ranges::find(kBlockFrames, frame);
    return found == kBlockFrames.end() ? BlockShape{} : shapes[found - kBlockFrames.begin()];
}

void turnInItsBox(BlockShape& shape) {
    for (GridCell& cell : shape.cells) {
        // The turn takes the box below the origin, and adding the old width lifts it back: in a
        // box 3 wide, cell (2, 0) goes to (0, -3), then to (0, 0).
        cell = turnedAboutOrigin(cell, kQuarterTurn) + GridCell{0, shape.width};
    }
    // Swapped only after the loop, which needs the old width.
    std::swap(shape.width, shape.height);
}

}  // namespace

int TerrainShape::pictureRotation(Season season) const {
    // A wide block borrows the upright picture: 2_1_1 shows 1_2_1 turned by 90.
    if (width > height) return kQuarterTurn;
    return season == Season::tropic && width * height == 1 ? 2 * kQuarterTurn : 0;
}

std::vector<GridCell> TerrainShape::cells() const {
    std::vector<GridCell> result;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) result.push_back({column, row});
    }
    return result;
}

std::span<const TerrainShape> terrainShapes() {
    return kTerrain;
}

const TerrainShape* findTerrainShape(std::string_view sizeCode, Season season) {
    const auto* found = std::ranges::find(kTerrain, sizeCode, &TerrainShape::sizeCode);
    return found != std::end(kTerrain) && found->existsIn(season) ? found : nullptr;
}

BlockShape blockShape(std::string_view frame, int rotation) {
    BlockShape shape = unturnedBlock(frame);
    // The square covers the same cells at each turn, so it is returned before the rotation is
    // checked.
    if (frame == "tetris_quad.png") return shape;
    if (rotation < 0 || rotation > 3 * kQuarterTurn || rotation % kQuarterTurn != 0) return {};
    for (int turned = 0; turned < rotation; turned += kQuarterTurn) turnInItsBox(shape);
    return shape;
}

std::vector<GridCell> PlaceableShape::cellsAt(GridCell position, int rotation) const {
    if (name == kClockName) rotation = 0;
    std::vector<GridCell> result;
    for (const GridCell cell : cells)
        result.push_back(position + turnedAboutOrigin(cell, rotation));
    return result;
}

std::span<const PlaceableShape> placeableShapes() {
    return kPlaceables;
}

const PlaceableShape* findPlaceableShape(std::string_view name) {
    const auto* found = std::ranges::find(kPlaceables, name, &PlaceableShape::name);
    return found != std::end(kPlaceables) ? found : nullptr;
}

GridCell turnedAboutOrigin(GridCell cell, int rotation) {
    for (int turned = kQuarterTurn; turned <= rotation; turned += kQuarterTurn) {
        // A cell is named by its lower left corner, and after the turn that is another of its
        // corners, hence the -1: (0, 0) goes to (0, -1).
        cell = {cell.row, -cell.column - 1};
    }
    return cell;
}

}  // namespace floe
