#pragma once

#include <filesystem>
#include <vector>

#include "baker/art/Picture.h"

namespace floe {

// Every frame of every clip in the pose files under `assets`/penguin.
std::vector<Picture> penguinPictures(const std::filesystem::path& assets);

}  // namespace floe
