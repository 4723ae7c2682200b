#pragma once

#include <filesystem>
#include <vector>

#include "baker/art/Picture.h"
#include "baker/core/Bake.h"

namespace floe {

// Every picture of the game: those drawn on sheets and those made by code.
std::vector<Picture> collectPictures(const std::filesystem::path& assets);

// Bakes them into atlases and single files.
void bakePictures(Bake& bake);

}  // namespace floe
