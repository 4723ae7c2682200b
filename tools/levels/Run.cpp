/*
 * Replays a solution on a Course: the objects are placed and priced first, then a Walker moves
 * until it stops walking or must be in a loop. Each move appends to the trail, from which the taps
 * are worked out.
 */
#include "levels/Run.h"

#include <algorithm>
#include <bit>

#include "levels/Walker.h"

namespace floe {
namespace {

// Looks only at the cells added by the latest move, from index `from` on. A crate before the last
// of them was flown over and needs no tap, while a frozen fish needs one even in flight. A cell
// passed twice is noted once.
void noteTaps(const Course& course, std::size_t from, Run& run) {
    for (std::size_t i = from; i < run.trail.size(); ++i) {
        const Course::Tile& tile = course.at(run.trail[i]);
        const bool crateFlownOver = tile.fish == 0 && i + 1 < run.trail.size();
        const bool done = std::ranges::count(run.taps, run.trail[i]) > 0;
        if (tile.needsTap && !crateFlownOver && !done) run.taps.push_back(run.trail[i]);
    }
}

Walker follow(const Course& course, const std::vector<Steer>& steering, Run& run) {
    Walker walker(course);
    walker.record(run.trail);
    auto steer = steering.begin();
    // Any longer and the penguin has been somewhere twice with the same heading: it is in a loop.
    std::size_t movesLeft = Course::indexOf({0, course.rows()}) * kHeadings.size();
    while (walker.state() == Walker::State::walking && movesLeft-- > 0) {
        const std::size_t known = run.trail.size();
        // Steers are used strictly in order; one whose row is never met holds back all that
        // follow.
        if (steer != steering.end() && steer->row == walker.cell().row && walker.canStrafe()) {
            walker.strafe(steer++->left);
        } else {
            walker.advance();
        }
        noteTaps(course, known, run);
    }
    return walker;
}

}  // namespace

Run runSolution(const LevelSource& source, const Solution& solution) {
    Course course(source);
    int price = 0;
    for (const Placement& object : solution.placements) {
        course.place(object);
        price += findPlaceableShape(object.name)->cost;
    }
    Run run;
    const Walker walker = follow(course, solution.steering, run);
    run.finished = walker.state() == Walker::State::finished;
    run.fish = std::popcount(walker.fish());
    // One unit must remain at the deepest debt. With a price of 10, a peak debt of 5 and a final
    // debt of 3, the need is 16, and a level giving 20 leaves 7.
    run.energyNeeded = price + walker.peakDebt() + 1;
    run.energyLeft = source.level.energy - price - walker.debt();
    return run;
}

}  // namespace floe
