#include "driver/SlidePlan.h"

#include <algorithm>
#include <map>
#include <queue>
#include <stdexcept>

namespace floe {
namespace {

using Places = std::vector<int>;

/// Brings a few tiles home at a time and then leaves them alone. Each search follows only those
/// tiles and the blank, which keeps it small.
class SlidePlanner {
public:
    SlidePlanner(std::vector<int> numbers, int gridSize)
        : numbers_(std::move(numbers)), side_(gridSize), settled_(numbers_.size()) {}

    Places plan() {
        const int n = side_;
        // The end of a row, and a column of the last two rows, can only be filled as a pair.
        for (int row = 0; row < n - 2; ++row) {
            for (int column = 0; column < n - 2; ++column) settle({row * n + column});
            settle({row * n + n - 2, row * n + n - 1});
        }
        const int lastRows = (n - 2) * n;
        for (int column = 0; column < n - 2; ++column) {
            settle({lastRows + column, lastRows + n + column});
        }
        settle({lastRows + n - 2, lastRows + n - 1, n * n - 2});
        return taps_;
    }

private:
    int placeOf(int home) const {
        return static_cast<int>(std::ranges::find(numbers_, home + 1) - numbers_.begin());
    }
    int blankPlace() const { return placeOf(side_ * side_ - 1); }

    void settle(const Places& homes) {
        for (const int place : search(homes)) {
            std::iter_swap(numbers_.begin() + place, numbers_.begin() + blankPlace());
            taps_.push_back(place);
        }
        for (const int home : homes) settled_[static_cast<std::size_t>(home)] = true;
    }

    /// A state is the places of the followed tiles, and last that of the blank.
    Places search(const Places& homes) const {
        Places start;
        for (const int home : homes) start.push_back(placeOf(home));
        start.push_back(blankPlace());

        std::map<Places, Places> tapsTo{{start, {}}};
        for (std::queue<Places> open({start}); !open.empty(); open.pop()) {
            const Places& state = open.front();
            if (std::equal(homes.begin(), homes.end(), state.begin())) return tapsTo[state];
            for (const int place : movableInto(state.back())) {
                Places next = state;
                std::ranges::replace(next, place, state.back());
                next.back() = place;
                const auto [entry, isNew] = tapsTo.try_emplace(next, tapsTo[state]);
                if (!isNew) continue;
                entry->second.push_back(place);
                open.push(next);
            }
        }
        throw std::runtime_error("the fifteen puzzle has no solution");
    }

    Places movableInto(int blank) const {
        Places places;
        if (blank % side_ > 0) places.push_back(blank - 1);
        if (blank % side_ < side_ - 1) places.push_back(blank + 1);
        if (blank / side_ > 0) places.push_back(blank - side_);
        if (blank / side_ < side_ - 1) places.push_back(blank + side_);
        std::erase_if(places, [&](int place) { return settled_[static_cast<std::size_t>(place)]; });
        return places;
    }

    std::vector<int> numbers_;
    int side_;
    std::vector<bool> settled_;
    Places taps_;
};

}  // namespace

std::vector<int> planSlides(std::vector<int> numbers, int gridSize) {
    return SlidePlanner(std::move(numbers), gridSize).plan();
}

}  // namespace floe
