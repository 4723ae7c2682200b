#pragma once

#include <filesystem>
#include <string>

#include "baker/core/Bake.h"

namespace floe {

// Where the system's package keeps a shipped font; empty for any other name.
std::filesystem::path typefaceFile(const std::string& name);

// Copies the shipped fonts and their licences.
void bakeTypefaces(Bake& bake);

}  // namespace floe
