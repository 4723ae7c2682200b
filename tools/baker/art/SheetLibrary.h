#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "baker/art/Picture.h"
#include "baker/art/Sheet.h"

namespace floe {

// Reads sheets, each once, and cuts them into pictures that stand alone.
class SheetLibrary {
public:
    const Sheet& sheet(const std::filesystem::path& file);

    // A sheet made in memory works too: it borrows as if it lay at its `file()`.
    std::vector<Picture> pictures(const Sheet& sheet);

private:
    Picture cutOut(const Sheet& sheet, pugi::xml_node element);

    std::map<std::filesystem::path, Sheet> sheets_;
};

}  // namespace floe
