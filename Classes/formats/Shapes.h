#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "formats/GridCell.h"
#include "formats/Season.h"

// The cells that terrain, block pieces and placeable objects cover. Rotations are degrees
// clockwise.

namespace floe {

/// A rectangle of terrain. Its picture is "<picture>.png", its waves "<picture>_wave_<n>.png".
struct TerrainShape {
    std::string_view sizeCode;
    int width;
    int height;
    std::string_view picture;
    bool springOnly = false;

    bool existsIn(Season season) const { return !springOnly || season == Season::spring; }
    int pictureRotation(Season season) const;
    std::vector<GridCell> cells() const;
};

std::span<const TerrainShape> terrainShapes();
/// Null if the season has no such terrain.
const TerrainShape* findTerrainShape(std::string_view sizeCode, Season season);

/// A piece of the block puzzle at one rotation; cells count from its box's lower left corner.
struct BlockShape {
    int width = 0;
    int height = 0;
    std::vector<GridCell> cells;
};

inline constexpr std::array<std::string_view, 6> kBlockFrames = {
    "tetris_line.png",    "tetris_quad.png",    "tetris_tripl.png",
    "tetris_snake_r.png", "tetris_snake_l.png", "tetris_corner.png"};

/// An unknown frame or rotation gives a shape without cells.
BlockShape blockShape(std::string_view frame, int rotation);

inline constexpr std::string_view kSpringboardName = "tramplin.png";
inline constexpr std::string_view kTurnName = "turn.png";
inline constexpr std::string_view kClockName = "clock.png";
inline constexpr int kShortestJump = 2;
inline constexpr int kLongestJump = 4;
inline constexpr int kFishEnergy = 50;

/// An object that the player buys and puts on the grid.
struct PlaceableShape {
    std::string_view name;
    int cost;
    int width;
    int height;
    /// Unturned, counted from the object's origin.
    std::span<const GridCell> cells;
    /// How a quarter turn shifts the origin, so that the object seems to turn on the spot.
    GridCell pivot;

    /// The field cells it covers with its origin on the grid node `position`. A clock never turns.
    std::vector<GridCell> cellsAt(GridCell position, int rotation) const;
};

/// Springboard, turn, clock.
std::span<const PlaceableShape> placeableShapes();
/// Null for an unknown name.
const PlaceableShape* findPlaceableShape(std::string_view name);

/// Where a cell of a shape lies once the shape is turned about the grid node (0, 0).
GridCell turnedAboutOrigin(GridCell cell, int rotation);

}  // namespace floe
