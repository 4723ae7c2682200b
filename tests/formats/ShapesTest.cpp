/*
 * Pins down which cells, as column and row, block pieces cover within their box and placeables
 * cover on the grid once turned.
 */
#include "formats/Shapes.h"

#include <gmock/gmock.h>

namespace floe {
namespace {

using Cells = std::vector<GridCell>;
using testing::UnorderedElementsAreArray;

TEST(Shapes, BlockPiecesTurnClockwiseInsideTheirBox) {
    // Rows count upwards: from 90 to 180 degrees the odd cell of the tripl goes from below the bar
    // to its left. An angle of 45 leaves the quad whole but gives the line no cells.
    const std::tuple<const char*, int, int, Cells> cases[] = {
        {"tetris_line.png", 270, 1, {{0, 0}, {0, 1}, {0, 2}}},
        {"tetris_tripl.png", 90, 3, {{0, 1}, {1, 1}, {2, 1}, {1, 0}}},
        {"tetris_tripl.png", 180, 2, {{1, 0}, {1, 1}, {1, 2}, {0, 1}}},
        {"tetris_snake_r.png", 90, 2, {{0, 2}, {0, 1}, {1, 1}, {1, 0}}},
        {"tetris_snake_l.png", 270, 2, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
        {"tetris_corner.png", 270, 2, {{0, 0}, {0, 1}, {1, 0}}},
        {"tetris_quad.png", 45, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"tetris_line.png", 45, 0, {}},
        {"fish_0.png", 0, 0, {}},
    };
    for (const auto& [frame, rotation, width, cells] : cases) {
        const BlockShape shape = blockShape(frame, rotation);
        EXPECT_EQ(shape.width, width) << frame << rotation;
        EXPECT_THAT(shape.cells, UnorderedElementsAreArray(cells)) << frame << rotation;
    }
}

TEST(Shapes, PlaceablesTurnAboutTheirOrigin) {
    // The turn is about the lower left corner of the position's cell, not its middle: at 180
    // degrees the offset (0, 1) becomes (-1, -2), so (3, 6) goes to (2, 3).
    const std::tuple<std::string_view, int, Cells> cases[] = {
        {kSpringboardName, 90, {{3, 4}, {4, 4}}},
        {kTurnName, 0, {{3, 5}, {3, 6}, {4, 6}}},
        {kTurnName, 180, {{2, 4}, {2, 3}, {1, 3}}},
        {kTurnName, 270, {{2, 5}, {1, 5}, {1, 6}}},
        {kClockName, 270, {{3, 5}}},
    };
    for (const auto& [name, rotation, cells] : cases) {
        EXPECT_EQ(findPlaceableShape(name)->cellsAt({3, 5}, rotation), cells) << name << rotation;
    }
}

}  // namespace
}  // namespace floe
