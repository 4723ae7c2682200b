#pragma once

#include <string>

#include "formats/Season.h"
#include "services/myPlatform.h"

namespace floe {

inline constexpr int kHeldPieceZ = 100;
inline constexpr int kReleasedPieceZ = 50;

inline constexpr const char* kPuzzleSolvedSound = "snd/mini_win.wav";

/// A shuffle that ends in the solution is repeated, but only so often: some boards allow no other
/// arrangement.
inline constexpr int kMostShuffleRounds = 20;

inline std::string seasonImagePath(Season season, const std::string& name) {
    return myPlatform::extPath("img/" + std::string(seasonName(season)) + "_" + name + ".png");
}

}  // namespace floe
