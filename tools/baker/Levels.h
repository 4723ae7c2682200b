#pragma once

#include "baker/core/Bake.h"
#include "baker/text/StringTable.h"

namespace floe {

// Compiles the level sources into "lvl".
void bakeLevels(Bake& bake);

// A level's title is kept in its source, not with the other texts.
void addLevelTitles(const std::filesystem::path& assets, StringTable& table);

}  // namespace floe
