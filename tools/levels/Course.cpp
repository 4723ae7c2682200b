#include "levels/Course.h"

#include <algorithm>
#include <set>

namespace floe {
namespace {

/// The spring race's last slide rises one row in two columns, and its goal is two rows high.
constexpr int kLongestSlide = 4;

}  // namespace

const Course::Tile Course::kBeyond{.solid = true, .deadly = true, .buildable = false};

Course::Course(const LevelSource& source)
    : rows_(source.rows()),
      start_(source.level.penguin + stepOf(Heading::up)),
      tiles_(indexOf({0, rows_})) {
    tile(source.level.penguin).buildable = false;
    tile(start_).buildable = false;
    addObstacles(source);
    if (source.blocks) addBoard(*source.blocks, source.level.miniGame.cell.row);
    addFish(source);
    addGoal(source);
    for (const Placement& preset : source.level.presets) place(preset);
}

void Course::place(const Placement& object) {
    if (object.name == kClockName) return;
    const std::vector<GridCell> cells = cellsOf(object);
    for (const GridCell cell : cells) tile(cell).part = Part::body;
    const Heading heading = headingOf(object);
    if (object.name == kSpringboardName) {
        addMouth(cells.front(), Part::springboard, heading, object.jump);
    } else {
        addMouth(cells.front(), Part::rightTurn, heading, 0);
        addMouth(cells.back(), Part::leftTurn, turned(heading, -1), 0);
    }
}

void Course::remove(const Placement& object) {
    for (const GridCell cell : cellsOf(object)) tile(cell).part = Part::none;
}

void Course::addWall(GridCell cell) {
    tile(cell).solid = true;
    tile(cell).buildable = false;
}

void Course::addMouth(GridCell cell, Part part, Heading inward, int jump) {
    Tile& mouth = tile(cell);
    mouth.part = part;
    mouth.inward = inward;
    mouth.jump = jump;
}

void Course::addObstacles(const LevelSource& source) {
    for (const LevelFile::Terrain& block : source.level.terrain) {
        for (const GridCell offset : findTerrainShape(block.sizeCode, source.season())->cells()) {
            addWall(block.cell + offset);
        }
    }
    for (const GridCell crate : source.level.crates) {
        addWall(crate);
        tile(crate).solid = source.race();
        tile(crate).needsTap = !source.race();
    }
}

void Course::addBoard(const BlockFile& board, int bottom) {
    std::set<GridCell> covered;
    for (const BlockFile::Piece& piece : board.pieces) {
        for (const GridCell offset : blockShape(piece.frame, piece.rotation).cells) {
            covered.insert(piece.cell + offset);
        }
    }
    const bool piecesAreGround = board.season == Season::winter;
    for (GridCell cell{0, 1}; cell.row < board.height - 1; ++cell.row) {
        for (cell.column = 0; cell.column < board.width; ++cell.column) {
            if (covered.contains(cell) != piecesAreGround) addWall(cell + GridCell{0, bottom});
        }
    }
}

void Course::addFish(const LevelSource& source) {
    unsigned bit = 1;
    for (const LevelFile::Fish& fish : source.level.fish) {
        Tile& place = tile(fish.cell);
        place.fish = bit;
        place.needsTap |= fish.frozen && !source.race();
        place.deadly = fish.frozen && source.race();
        place.solid |= place.deadly;
        allFish_ |= bit;
        bit <<= 1;
    }
}

void Course::addGoal(const LevelSource& source) {
    const auto [column, row] = source.level.finish.cell;
    if (!source.race()) {
        addGoalRow(row, column, column);
    } else if (source.season() == Season::winter) {
        for (const int goalRow : {row - 1, row}) addGoalRow(goalRow, column, column + 1);
    } else if (source.season() == Season::tropic) {
        addGoalRow(row, 0, kGridColumns - 1);
    } else {
        const int goal = column + kSpringGoalOffset;
        addGoalRow(row, goal - kLongestSlide, goal + 1);
        // Close to the goal the slide ends before it has crossed a cell that counts.
        for (const int distance : {3, kLongestSlide}) {
            if (distance <= goal) tile({goal - distance, row}).goalCharge = 2 * distance - 5;
        }
    }
}

void Course::addGoalRow(int row, int first, int last) {
    for (GridCell cell{first, row}; cell.column <= last; ++cell.column) {
        if (!contains(cell)) continue;
        tile(cell).goal = true;
        tile(cell).buildable = false;
    }
}

}  // namespace floe
