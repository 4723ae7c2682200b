#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "baker/core/SourceLine.h"

namespace floe {

using Numbers = std::vector<double>;

// One `name=1,2,3` that a line of a recipe may hold.
struct RecipeSetting {
    std::string_view name;
    Numbers* value;
    size_t count;  // 0 for any
    double least, most;
};

// Reads every word of the line but the first.
void readRecipeSettings(const SourceLine& line, std::span<const RecipeSetting> settings);

}  // namespace floe
