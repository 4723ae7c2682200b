#pragma once

#include <array>
#include <string_view>

#include "formats/LevelFile.h"

namespace floe {

/// In clockwise order, so a heading is also the number of quarter turns from "up".
enum class Heading { up, right, down, left };

inline constexpr std::array kHeadings = {Heading::up, Heading::right, Heading::down, Heading::left};
inline constexpr int kDegreesPerHeading = 90;

constexpr Heading turned(Heading heading, int quarters) {
    return static_cast<Heading>((static_cast<int>(heading) + quarters) & 3);
}

constexpr Heading opposite(Heading heading) {
    return turned(heading, 2);
}

constexpr GridCell stepOf(Heading heading) {
    constexpr std::array<GridCell, 4> steps = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    return steps[static_cast<std::size_t>(heading)];
}

constexpr std::string_view nameOf(Heading heading) {
    constexpr std::array names = {"up", "right", "down", "left"};
    return names[static_cast<std::size_t>(heading)];
}

/// The way that a springboard throws, or in which a turn is entered for a right turn.
constexpr Heading headingOf(const Placement& placement) {
    return turned(Heading::up, placement.rotation / kDegreesPerHeading);
}

/// The object that the penguin walks into at `mouth` when it goes the way of `heading`.
inline Placement placementAt(std::string_view name, GridCell mouth, Heading heading,
                             int jump = kShortestJump) {
    const int rotation = static_cast<int>(heading) * kDegreesPerHeading;
    return {std::string(name), mouth - turnedAboutOrigin({0, 0}, rotation), rotation, jump};
}

/// The turn on `corner` that takes a penguin from one heading to the other, and back.
inline Placement turnAt(GridCell corner, Heading from, Heading to) {
    const Heading rightTurnEntry = to == turned(from, 1) ? from : opposite(to);
    return placementAt(kTurnName, corner - stepOf(rightTurnEntry), rightTurnEntry);
}

inline std::vector<GridCell> cellsOf(const Placement& placement) {
    return findPlaceableShape(placement.name)->cellsAt(placement.position, placement.rotation);
}

}  // namespace floe
