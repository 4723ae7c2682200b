/*
 * Solves the block puzzle by a best-first search over arrangements, each a list of the pieces'
 * corners. Starting from the current places, the planner takes the cheapest open arrangement,
 * tries every free place for every piece, and stores each new result with the moves that lead to
 * it. The puzzle is only read, and the caller gets the list of moves. The first solution found is
 * returned, which need not be the shortest.
 */
#include "driver/BlockPlan.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "minigames/myTetrisGame.h"

namespace floe {
namespace {

// Bounds the time and memory spent on a puzzle before the search gives up.
constexpr int kMostArrangements = 20000;

/// Where each piece lies.
using Arrangement = std::vector<GridCell>;

/// A search that always goes on from the arrangement that looks nearest to the solution.
class BlockPlanner {
public:
    explicit BlockPlanner(const myTetrisGame& puzzle) : puzzle_(puzzle) {
        for (const auto& piece : puzzle.getPieces()) {
            start_.push_back(piece->getCell());
            goal_.push_back(piece->getRecord().cell);
        }
        for (std::size_t piece = 0; piece < goal_.size(); ++piece) {
            // Gathers all cells that the solution covers, whichever piece belongs there.
            for (const GridCell cell : cellsOf(piece, goal_[piece])) targets_.insert(cell);
        }
    }

    std::vector<BlockMove> plan() {
        reach(start_, {});
        for (int tried = 0; tried < kMostArrangements && !open_.empty(); ++tried) {
            // The multimap is sorted by cost, so its first entry looks nearest to the goal; among
            // equals the oldest goes first.
            const Arrangement arrangement = open_.extract(open_.begin()).mapped();
            // Everything in open_ is also in movesTo_, so this finds an existing entry. A puzzle
            // that is already solved gives an empty list.
            if (arrangement == goal_) return movesTo_[goal_];
            for (std::size_t piece = 0; piece < goal_.size(); ++piece) tryMoves(arrangement, piece);
        }
        throw std::runtime_error("found no way to solve the block puzzle");
    }

private:
    std::vector<GridCell> cellsOf(std::size_t piece, GridCell corner) const {
        std::vector<GridCell> cells = puzzle_.getPieces()[piece]->getShape().cells;
        // A shape's cells are relative to its corner.
        for (GridCell& cell : cells) cell = cell + corner;
        return cells;
    }

    /// A stray piece needs a move, and the more targets it hides, the more likely a second one.
    long estimate(const Arrangement& arrangement) const {
        // A stray piece that covers two target cells costs 5, one that covers none costs 3, and a
        // piece at home costs nothing. The goal alone therefore costs 0.
        constexpr long strayCost = 3;
        long cost = 0;
        for (std::size_t piece = 0; piece < goal_.size(); ++piece) {
            if (arrangement[piece] == goal_[piece]) continue;
            const auto isTarget = [this](GridCell cell) { return targets_.contains(cell); };
            cost += strayCost + std::ranges::count_if(cellsOf(piece, arrangement[piece]), isTarget);
        }
        return cost;
    }

    std::vector<GridCell> placesFor(const Arrangement& arrangement, std::size_t piece) const {
        std::set<GridCell> taken;
        for (std::size_t other = 0; other < goal_.size(); ++other) {
            // The piece's own cells count as free, so it may move to a place that overlaps its old
            // one.
            if (other == piece) continue;
            for (const GridCell cell : cellsOf(other, arrangement[other])) taken.insert(cell);
        }
        const auto isFree = [&](GridCell cell) {
            return puzzle_.isOnBoard(cell) && !taken.contains(cell);
        };
        std::vector<GridCell> places;
        for (GridCell to; to.row < puzzle_.getFile().height; ++to.row) {
            for (to.column = 0; to.column < puzzle_.getFile().width; ++to.column) {
                // Only the destination has to be free; the way there is not examined. The present
                // place is found as well, and reach() drops it as already known.
                if (std::ranges::all_of(cellsOf(piece, to), isFree)) places.push_back(to);
            }
        }
        return places;
    }

    void tryMoves(const Arrangement& arrangement, std::size_t piece) {
        for (const GridCell to : placesFor(arrangement, piece)) {
            Arrangement next = arrangement;
            next[piece] = to;
            std::vector<BlockMove> moves = movesTo_[arrangement];
            moves.push_back({piece, to});
            reach(next, moves);
        }
    }

    void reach(const Arrangement& arrangement, const std::vector<BlockMove>& moves) {
        // Only the first route to an arrangement is kept. Each one is thus opened at most once,
        // and moving a piece to and fro cannot keep the search going.
        if (movesTo_.try_emplace(arrangement, moves).second) {
            open_.emplace(estimate(arrangement), arrangement);
        }
    }

    // Held by reference, so the puzzle must outlive the planner.
    const myTetrisGame& puzzle_;
    Arrangement start_;
    Arrangement goal_;
    std::set<GridCell> targets_;
    std::map<Arrangement, std::vector<BlockMove>> movesTo_;
    std::multimap<long, Arrangement> open_;
};

}  // namespace

std::vector<BlockMove> planBlockMoves(const myTetrisGame& puzzle) {
    return BlockPlanner(puzzle).plan();
}

}  // namespace floe
