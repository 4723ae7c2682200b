#include "levels/Course.h"

#include <algorithm>
#include <set>

namespace floe {
namespace {

/// The spring race's goal, the jetty at the right end of its finish line.
constexpr GridCell kJettySize{2, 4};

/// What the slant from the line to the jetty costs. It rises a row every two columns, and each
/// column and row that the penguin moves into costs 1, save those that it enters while its head is
/// still on the line: the first row and, on foot, the first column too. A landing leaves the head
/// higher on the line.
constexpr int slantCharge(int distance, bool landed) {
    const int columns = distance - 1;
    const int rows = (distance + 1) / 2;
    return std::max(0, columns - (landed ? 0 : 1)) + rows - 1;
}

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
        addJetty({column + kSpringGoalOffset, row});
    }
}

void Course::addJetty(GridCell jetty) {
    for (int row = jetty.row; row < jetty.row + kJettySize.row; ++row) {
        addGoalRow(row, jetty.column, jetty.column + kJettySize.column - 1);
    }
    // The line reaches the finish's whole width to the left of the jetty, and from any of it the
    // slant leads on to the jetty, unless the head meets a wall on the way; it eats the fish that
    // it meets. The farthest starts come first, so that their way still shows the line as it is.
    for (int distance = kSpringGoalOffset; distance > 0; --distance) {
        const GridCell start = jetty - GridCell{distance, 0};
        if (!contains(start)) continue;
        addGoalRow(start.row, start.column, start.column);
        Tile& line = tile(start);
        line.goalCharge = slantCharge(distance, false);
        line.landedGoalCharge = slantCharge(distance, true);
        // The head passes a column in one row or, where it rises, in two; it enters the jetty's
        // column in the lower one.
        for (int column = 1; column <= distance; ++column) {
            const int highest = column < distance ? column / 2 : (column - 1) / 2;
            for (int row = (column - 1) / 2; row <= highest; ++row) {
                const Tile& passed = at(start + GridCell{column, row});
                line.solid |= passed.solid;
                line.goalFish |= passed.fish;
            }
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
