#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/BlockFile.h"
#include "formats/LevelFile.h"

namespace floe {

inline constexpr int kRowsPerBackground = 10;
inline constexpr int kTilePuzzleRows = 9;
/// The spring race's goal lies this far right of the origin of its finish.
inline constexpr int kSpringGoalOffset = 8;

/// One tap of a race. It is due when the steers before it are done and the penguin, walking up or
/// down, has its front cell in `row`. `left` is the side of the screen.
struct Steer {
    int row = 0;
    bool left = false;
    bool operator==(const Steer&) const = default;
};

/// What the player does to win. The crates and frozen fish to tap follow from the route.
struct Solution {
    std::vector<Placement> placements;
    std::vector<Steer> steering;
};

/// A level as its designer wrote it; docs/levels.md describes the text.
struct LevelSource {
    int index = 0;
    std::string englishTitle;
    std::string russianTitle;
    std::string idea;
    LevelFile level;
    std::optional<BlockFile> blocks;
    Solution solution;

    Season season() const { return seasonOfLevel(index); }
    bool race() const { return isRace(index); }
    int rows() const { return static_cast<int>(level.backgrounds.size()) * kRowsPerBackground; }
    int puzzleRows() const { return blocks ? blocks->height : kTilePuzzleRows; }
};

/// Reads "file:line: reason".
struct LevelError : std::runtime_error {
    LevelError(std::string_view file, int line, std::string_view reason);
};

/// The index gives the season and tells whether it is a race. Throws LevelError.
LevelSource parseLevelSource(std::string_view text, int index, std::string_view fileName = "level");
/// Reads "NN.level", where NN is the index. Throws LevelError.
LevelSource loadLevelSource(const std::filesystem::path& file);
/// Every source in the folder, by rising index.
std::vector<LevelSource> loadLevelSources(const std::filesystem::path& folder);
std::string levelSourceName(int index);

struct CompiledFile {
    std::string name;
    std::string bytes;
};

/// The files that belong in the resource folder "lvl": the level's, and its block puzzle's if any.
std::vector<CompiledFile> compileLevel(const LevelSource& source);

}  // namespace floe
