#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/ByteReader.h"
#include "formats/Season.h"

namespace floe {

inline constexpr int profileLevelAddend = 23;
inline constexpr int profileAchievementAddend = 71;

/// One record a level, and one more that opens when the last race is won.
inline constexpr int kLevelRecordCount = kLevelCount + 1;

inline constexpr int kMostProfileLines = 1000;
inline constexpr int kLongestProfileName = 63;
/// The longest file that the reader takes whole: the version, two lists of the most lines, each
/// the longest text, the longest name with its NUL, and the map page.
inline constexpr std::size_t kLongestProfileFile =
    4 + 2 * (4 + kMostProfileLines * (4 + ByteReader::kMaxTextLength)) +
    (4 + kLongestProfileName + 1) + 4;
/// The most that a profile's file may be: over twice the longest that the reader takes whole, where
/// a player's takes a few kilobytes.
inline constexpr std::size_t kLargestProfileFile = std::size_t{1} << 20;
static_assert(kLongestProfileFile <= kLargestProfileFile, "a whole profile must be read");

/// A player's progress as "data<slot>.usr" keeps it.
struct ProfileFile {
    struct Level {
        int index = 0;
        bool open = false;
        int score = 0;
        int fish = 0;
        std::string name;

        bool operator==(const Level&) const = default;
    };

    struct Achievement {
        std::string id;
        int points = 0;

        bool operator==(const Achievement&) const = default;
    };

    std::vector<Level> levels;
    std::vector<Achievement> achievements;
    std::string name;
    unsigned mapScreen = 0;

    bool operator==(const ProfileFile&) const = default;
};

/// Progress is worth keeping in part, so a damaged file still gives all that was readable.
struct SalvagedProfile {
    ProfileFile content;
    /// Empty for a sound file.
    std::string damage;
};

SalvagedProfile readProfileFile(std::string_view bytes);
std::string writeProfileFile(const ProfileFile& profile);

}  // namespace floe
