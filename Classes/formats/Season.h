#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace floe {

enum class Season { winter, spring, tropic };

inline constexpr std::array kSeasons = {Season::winter, Season::spring, Season::tropic};
inline constexpr int kLevelsPerSeason = 20;
inline constexpr int kLevelCount = 60;

constexpr Season seasonOfLevel(int index) {
    if (index < kLevelsPerSeason) return Season::winter;
    return index < 2 * kLevelsPerSeason ? Season::spring : Season::tropic;
}

/// The last level of each season is its race.
constexpr bool isRace(int index) {
    return index % kLevelsPerSeason == kLevelsPerSeason - 1;
}

/// As it stands in the names of atlases.
constexpr std::string_view seasonName(Season season) {
    constexpr std::array names = {"winter", "spring", "tropic"};
    return names[static_cast<std::size_t>(season)];
}

/// As it stands in mini-game records and block files.
constexpr std::string_view seasonLetter(Season season) {
    return seasonName(season).substr(0, 1);
}

constexpr std::optional<Season> seasonOfLetter(std::string_view letter) {
    for (const Season season : kSeasons) {
        if (seasonLetter(season) == letter) return season;
    }
    return std::nullopt;
}

}  // namespace floe
