#pragma once

#include <vector>

#include "levels/LevelSource.h"

namespace floe {

/// What becomes of a solution, worked out on the grid without the game.
struct Run {
    /// The route leads to the finish; whether the energy lasts is told by `energyNeeded`.
    bool finished = false;
    int fish = 0;
    /// The least energy with which no charge is refused. The objects are paid before the walk.
    int energyNeeded = 0;
    /// At the finish, if the level gives enough.
    int energyLeft = 0;
    /// Every cell that the head passes, on foot or in flight.
    std::vector<GridCell> trail;
    /// The crates and frozen fish in the penguin's way, in the order in which it meets them.
    std::vector<GridCell> taps;
};

Run runSolution(const LevelSource& source, const Solution& solution);

}  // namespace floe
