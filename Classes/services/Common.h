#pragma once

#include <array>

#include "formats/Season.h"
#include "scene/Transition.h"

// What screens, panels and services agree on.
namespace floe {

inline constexpr const char* kClickSound = "snd/button_click.wav";
inline constexpr const char* kRefusalSound = "snd/low_energy.wav";
inline constexpr const char* kPageFlipSound = "snd/flip_comix.wav";

inline constexpr const char* kPanelImage = "img/border_9.png";

inline constexpr Transition kScreenFade = Transition::fade(0.3f);
inline constexpr Transition kPageTurn = Transition::pageTurn(0.5f);

constexpr int firstLevelOf(Season season) {
    return static_cast<int>(season) * kLevelsPerSeason;
}
constexpr int raceLevelOf(Season season) {
    return firstLevelOf(season) + kLevelsPerSeason - 1;
}

/// The profile's fish total that opens a season's race.
constexpr int fishNeededForRace(Season season) {
    return std::array{40, 70, 100}[static_cast<std::size_t>(season)];
}

/// Of a season's map and levels.
constexpr const char* seasonMusic(Season season) {
    return std::array{"snd/winter_back.mp3", "snd/spring_back.mp3",
                      "snd/tropic_back.mp3"}[static_cast<std::size_t>(season)];
}

/// Of the texts on a season's map and loading screen.
constexpr Colour3 seasonColour(Season season) {
    return std::array<Colour3, 3>{
        {{75, 123, 161}, {0, 71, 39}, {104, 185, 46}}}[static_cast<std::size_t>(season)];
}

}  // namespace floe
