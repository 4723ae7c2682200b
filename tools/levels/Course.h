#pragma once

#include <vector>

#include "levels/Heading.h"
#include "levels/LevelSource.h"

namespace floe {

/// A level as the penguin's head meets it, cell by cell, with its puzzle solved and, outside
/// races, every crate and every frozen fish tapped in time.
class Course {
public:
    /// Which part of a springboard or turn lies on a cell. A mouth is named after what it does.
    enum class Part { none, body, springboard, rightTurn, leftTurn };

    struct Tile {
        /// Ends the run of a penguin that walks or lands here.
        bool solid = false;
        /// Ends the run even in flight: the field's edge, and ice that cannot be tapped.
        bool deadly = false;
        bool buildable = true;
        bool goal = false;
        /// What the way from here to the goal still costs, on foot and after a landing here: the
        /// spring race ends with a slant.
        int goalCharge = 0;
        int landedGoalCharge = 0;
        /// What is eaten on that way.
        unsigned goalFish = 0;
        bool needsTap = false;
        /// One bit for each fish of the level.
        unsigned fish = 0;
        Part part = Part::none;
        /// The heading with which a mouth is entered.
        Heading inward = Heading::up;
        int jump = 0;
    };

    explicit Course(const LevelSource& source);

    int rows() const { return rows_; }
    GridCell start() const { return start_; }
    unsigned allFish() const { return allFish_; }
    const Tile& at(GridCell cell) const { return contains(cell) ? tiles_[indexOf(cell)] : kBeyond; }
    bool contains(GridCell cell) const {
        return cell.column >= 0 && cell.column < kGridColumns && cell.row >= 0 && cell.row < rows_;
    }
    static std::size_t indexOf(GridCell cell) { return cell.row * kGridColumns + cell.column; }

    void place(const Placement& object);
    void remove(const Placement& object);

private:
    static const Tile kBeyond;

    Tile& tile(GridCell cell) { return tiles_.at(indexOf(cell)); }
    void addWall(GridCell cell);
    void addMouth(GridCell cell, Part part, Heading inward, int jump);
    void addObstacles(const LevelSource& source);
    void addBoard(const BlockFile& board, int bottom);
    void addFish(const LevelSource& source);
    void addGoal(const LevelSource& source);
    void addJetty(GridCell jetty);
    void addGoalRow(int row, int first, int last);

    int rows_;
    GridCell start_;
    unsigned allFish_ = 0;
    std::vector<Tile> tiles_;
};

}  // namespace floe
