/*
 * Searches a course in order of taps: going on is free and a hop costs one, so the first attempt
 * to finish with all the fish has the fewest. Each attempt carries its own Walker and the taps
 * made so far. The result is empty when no attempt gets through.
 */
#include "levels/SteeringSearch.h"

#include <deque>
#include <set>
#include <tuple>

#include "levels/Walker.h"

namespace floe {
namespace {

struct Attempt {
    Walker walker;
    std::vector<Steer> steering;
    int rowsToWait = 0;

    auto key() const {
        return std::tuple(walker.cell(), walker.heading(), walker.fish(), rowsToWait);
    }

    Attempt steered(bool left) const {
        // The hop itself moves one row on, so 2 rows are left to wait: tap, wait 2, wait 1, wait
        // 0, and the next tap falls three rows after the first.
        Attempt next{walker, steering, kRowsBetweenSteers - 1};
        next.steering.push_back({walker.cell().row, left});
        next.walker.strafe(left);
        return next;
    }

    Attempt leftAlone() const {
        Attempt next{walker, steering, std::max(0, rowsToWait - 1)};
        next.walker.advance();
        return next;
    }
};

}  // namespace

std::optional<Solution> findFewestSteers(const LevelSource& source) {
    const Course course(source);
    // Attempts that cost no further tap go to the front, so the queue stays sorted by taps.
    std::deque<Attempt> queue = {{Walker(course)}};
    std::set<decltype(queue.front().key())> seen;
    while (!queue.empty()) {
        const Attempt attempt = std::move(queue.front());
        queue.pop_front();
        const Walker& walker = attempt.walker;
        if (walker.state() == Walker::State::finished && walker.fish() == course.allFish()) {
            return Solution{{}, attempt.steering};
        }
        // A state is marked when taken out, not when queued, since a cheaper way to it may still
        // be put in front.
        if (walker.state() != Walker::State::walking || !seen.insert(attempt.key()).second)
            continue;
        queue.push_front(attempt.leftAlone());
        if (attempt.rowsToWait > 0 || !walker.canStrafe()) continue;
        for (const bool left : {true, false}) queue.push_back(attempt.steered(left));
    }
    return std::nullopt;
}

}  // namespace floe
