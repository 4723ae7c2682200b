#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/GridCell.h"
#include "formats/Parsed.h"
#include "formats/Shapes.h"

namespace floe {

inline constexpr std::string_view kFifteenPuzzleKind = "piat";
inline constexpr std::string_view kPicturePuzzleKind = "pazzl";
inline constexpr std::string_view kBlockPuzzleKind = "tetris";

/// A springboard, turn or clock on the grid; `position` is its origin, about which it is turned.
struct Placement {
    std::string name;
    GridCell position;
    int rotation = 0;
    int jump = kShortestJump;
    bool operator==(const Placement&) const = default;
};

/// The content of "<index>.lvl". Names and codes are not checked here: whoever builds from a
/// record skips one that it does not know.
struct LevelFile {
    struct SideScenery {
        std::string name;
        float row = 0;
        bool left = false;
        bool operator==(const SideScenery&) const = default;
    };
    struct Crab {
        std::string name;
        float x = 0;
        float y = 0;
        int rotation = 0;
        bool operator==(const Crab&) const = default;
    };
    struct Terrain {
        std::string sizeCode;
        GridCell cell;
        bool operator==(const Terrain&) const = default;
    };
    struct Fish {
        std::string name;
        GridCell cell;
        bool frozen = false;
        bool operator==(const Fish&) const = default;
    };
    struct Finish {
        std::string name;
        GridCell cell;
        bool operator==(const Finish&) const = default;
    };
    struct MiniGame {
        std::string kind;
        /// The season's letter, or for the block puzzle the name of its file.
        std::string param;
        int n = 0;
        GridCell cell;
        bool operator==(const MiniGame&) const = default;
    };

    int energy = 0;
    /// From the bottom of the level up.
    std::vector<std::string> backgrounds;
    std::vector<SideScenery> sideScenery;
    std::vector<Crab> crabs;
    std::vector<Terrain> terrain;
    std::vector<GridCell> crates;
    std::vector<Fish> fish;
    std::vector<GridCell> coins;
    GridCell penguin;
    Finish finish;
    MiniGame miniGame;
    /// Stored in the files of races only.
    std::vector<Placement> presets;

    bool operator==(const LevelFile&) const = default;
};

/// The most that a level's file may be.
extern const std::size_t kLargestLevelFile;

std::string levelFileName(int index);
Parsed<LevelFile> readLevelFile(std::string_view bytes, bool race);
std::string writeLevelFile(const LevelFile& level, bool race);

}  // namespace floe
