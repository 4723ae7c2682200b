#pragma once

#include <string>

#include "baker/art/Pixmap.h"
#include "baker/core/Bake.h"
#include "baker/core/Rgb.h"

namespace floe {

struct ContactSheetOptions {
    std::string atlas;   // or "files" for the pictures that are files of their own
    std::string prefix;  // of the names to show
    Rgb background;
    int width = 1600;
};

// The frames of an atlas side by side with their names, drawn straight from the sources.
Pixmap drawContactSheet(const BakeOptions& bake, const ContactSheetOptions& options);

}  // namespace floe
