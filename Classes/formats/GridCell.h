#pragma once

#include <compare>

namespace floe {

inline constexpr int kGridColumns = 9;

/// A cell of the playing field, or an offset in cells. Rows count upwards.
struct GridCell {
    int column = 0;
    int row = 0;

    constexpr auto operator<=>(const GridCell&) const = default;
    constexpr GridCell operator+(GridCell other) const {
        return {column + other.column, row + other.row};
    }
    constexpr GridCell operator-(GridCell other) const {
        return {column - other.column, row - other.row};
    }
    constexpr GridCell operator*(int times) const { return {column * times, row * times}; }
};

}  // namespace floe
