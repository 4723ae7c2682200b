#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "baker/art/Picture.h"

namespace floe {

// Every frame of every clip in the pose files under `assets`/penguin.
std::vector<Picture> penguinPictures(const std::filesystem::path& assets);

// The library sheet that lends two winter poses to other sheets. It is kept among the sources so
// that those open in an editor; this is its place under the assets and the text it should have.
inline constexpr const char* kPenguinLibrary = "art/common/penguin_top.svg";
std::string penguinLibrary(const std::filesystem::path& assets);

}  // namespace floe
