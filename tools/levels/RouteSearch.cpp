#include "levels/RouteSearch.h"

#include <algorithm>

#include "levels/Walker.h"

namespace floe {
namespace {

constexpr int kNever = 100000;
constexpr int kMostReusedTurns = 2;
constexpr int kBoundStep = 5;

/// What the player can do about the cell that the penguin is in: nothing, a turn, or a jump.
struct Choice {
    int quarters = 0;
    int jump = 0;

    bool builds() const { return quarters != 0 || jump != 0; }
    std::string_view name() const { return jump != 0 ? kSpringboardName : kTurnName; }
    int price() const { return builds() ? findPlaceableShape(name())->cost : 0; }

    Placement placement(const Walker& at) const {
        if (jump != 0) return placementAt(kSpringboardName, at.cell(), at.heading(), jump);
        const GridCell corner = at.cell() + stepOf(at.heading());
        return turnAt(corner, at.heading(), turned(at.heading(), quarters));
    }

    bool fits(const Walker& at, const auto& isFree) const {
        if (!builds()) return true;
        const GridCell second = at.cell() + stepOf(at.heading());
        return isFree(at.cell()) && isFree(second) &&
               (jump != 0 || isFree(second + stepOf(turned(at.heading(), quarters))));
    }

    Walker after(Walker walker) const {
        if (jump != 0) {
            walker.jump(jump);
        } else if (quarters != 0) {
            walker.turn(quarters);
        } else {
            walker.walk();
        }
        return walker;
    }
};

constexpr Choice kChoices[] = {{}, {1, 0}, {-1, 0}, {0, 2}, {0, 3}, {0, 4}};

/// For every place, heading and set of fish eaten, the least that is still to be spent on objects
/// if these never got in each other's way.
class Estimates {
public:
    Estimates(const Course& course, unsigned wanted)
        : course_(course), wanted_(wanted), prices_(indexOf({0, course.rows()}, Heading::up, 0)) {
        while (improveAll()) {
        }
    }

    /// A turn is only ever met again by jumping back into its lane, so only a route with a
    /// jump ahead of it can save `refund`.
    int remaining(const Walker& walker, int refund) const {
        const Prices prices = pricesFor(walker);
        return std::min(prices.any, prices.withJump - refund);
    }

private:
    struct Prices {
        int any = kNever;
        int withJump = kNever;
        bool operator==(const Prices&) const = default;
    };

    std::size_t indexOf(GridCell cell, Heading heading, unsigned fish) const {
        const std::size_t place = Course::indexOf(cell) * kHeadings.size();
        return (place + static_cast<std::size_t>(heading)) * (wanted_ + 1) + (fish & wanted_);
    }

    Prices pricesFor(const Walker& walker) const {
        if (walker.state() == Walker::State::walking) {
            return prices_[indexOf(walker.cell(), walker.heading(), walker.fish())];
        }
        const bool fed = (walker.fish() & wanted_) == wanted_;
        return {walker.state() == Walker::State::finished && fed ? 0 : kNever, kNever};
    }

    bool improveAll() {
        bool improved = false;
        for (GridCell cell{0, course_.rows() - 1}; cell.row >= 0; --cell.row) {
            for (cell.column = 0; cell.column < kGridColumns; ++cell.column) {
                for (const Heading heading : kHeadings) {
                    for (unsigned fish = 0; fish <= wanted_; ++fish) {
                        improved |= improve(Walker(course_, cell, heading, fish));
                    }
                }
            }
        }
        return improved;
    }

    bool improve(const Walker& walker) {
        Prices& best = prices_[indexOf(walker.cell(), walker.heading(), walker.fish())];
        const Prices before = best;
        const auto isFree = [this](GridCell cell) { return course_.at(cell).buildable; };
        for (const Choice& choice : kChoices) {
            if (!choice.fits(walker, isFree)) continue;
            const Prices rest = pricesFor(choice.after(walker));
            const int restWithJump = choice.jump != 0 ? rest.any : rest.withJump;
            best.any = std::min(best.any, choice.price() + rest.any);
            best.withJump = std::min(best.withJump, choice.price() + restWithJump);
        }
        return best != before;
    }

    Course course_;
    unsigned wanted_;
    std::vector<Prices> prices_;
};

/// Builds the route from the start onwards, depth first, and gives up a branch as soon as it cannot
/// beat the bound. It remembers the cells walked, on which nothing may be built later.
class Search {
public:
    Search(const LevelSource& source, Aim aim)
        : course_(source),
          estimates_(course_, aim == Aim::allFish ? course_.allFish() : 0),
          headingsWalked_(Course::indexOf({0, course_.rows()})) {}

    std::optional<Solution> within(int mostEnergy) {
        bound_ = mostEnergy;
        explore(Walker(course_), {});
        return best_;
    }

private:
    /// What the route so far has cost, and how many of its turns it has gone through twice.
    struct Account {
        int spent = 0;
        int reused = 0;
    };

    void explore(const Walker& walker, Account account) {
        if (walker.state() == Walker::State::crashed) return;
        const int needed = account.spent + leastToSpend(walker, account) + walker.peakDebt() + 1;
        if (needed > bound_) return;
        if (walker.state() == Walker::State::finished) {
            best_ = Solution{built_, {}};
            bound_ = needed - 1;
        } else if (walker.inMouth()) {
            Walker next = walker;
            next.advance();
            goOn(walker, next, {account.spent, account.reused + 1});
        } else {
            for (const Choice& choice : kChoices) attempt(choice, walker, account);
        }
    }

    void attempt(const Choice& choice, const Walker& walker, Account account) {
        if (!choice.builds()) return goOn(walker, choice.after(walker), account);
        if (!choice.fits(walker, [this](GridCell cell) { return isFree(cell); })) return;
        course_.place(built_.emplace_back(choice.placement(walker)));
        goOn(walker, choice.after(walker), {account.spent + choice.price(), account.reused});
        course_.remove(built_.back());
        built_.pop_back();
    }

    void goOn(const Walker& from, const Walker& to, Account account) {
        unsigned& walked = headingsWalked_[Course::indexOf(from.cell())];
        const unsigned bit = 1U << static_cast<unsigned>(from.heading());
        if ((walked & bit) != 0) return;
        walked |= bit;
        explore(to, account);
        walked &= ~bit;
    }

    int leastToSpend(const Walker& walker, Account account) const {
        const int refund = turnPrice_ * std::max(0, kMostReusedTurns - account.reused);
        if (!isRetracing(walker)) return estimates_.remaining(walker, refund);
        return std::max(0, estimates_.remaining(walker, 0) - refund);
    }

    /// Whether the next object in the penguin's lane is a mouth that opens towards it.
    bool isRetracing(const Walker& walker) const {
        if (walker.state() != Walker::State::walking) return false;
        Walker ahead = walker;
        while (ahead.state() == Walker::State::walking && !ahead.inMouth()) ahead.walk();
        return ahead.state() == Walker::State::walking;
    }

    bool isFree(GridCell cell) const {
        const Course::Tile& tile = course_.at(cell);
        return tile.buildable && tile.part == Course::Part::none &&
               headingsWalked_[Course::indexOf(cell)] == 0;
    }

    const int turnPrice_ = findPlaceableShape(kTurnName)->cost;
    Course course_;
    Estimates estimates_;
    std::vector<unsigned> headingsWalked_;
    std::vector<Placement> built_;
    std::optional<Solution> best_;
    int bound_ = 0;
};

}  // namespace

std::optional<Solution> findCheapestRoute(const LevelSource& source, Aim aim, int mostEnergy) {
    Search search(source, aim);
    // A tight bound prunes best, so it is raised only as far as it must be.
    for (int bound = kBoundStep; bound < mostEnergy; bound += kBoundStep) {
        if (auto found = search.within(bound)) return found;
    }
    return search.within(mostEnergy);
}

}  // namespace floe
