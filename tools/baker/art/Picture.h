#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace floe {

// How a picture grows with the target size.
enum class PictureUnits { Window, Cell, Strip };

// One drawing and where it goes: into atlases as a frame, or into a file of its own.
struct Picture {
    std::filesystem::path source;      // blamed for faults
    std::vector<std::string> atlases;  // "winter_atlas_1"; none for a file of its own
    std::string name;                  // the frame "crate_n.png", or the file "img/tap.png"
    std::string svg;                   // a whole document with a width and a height
    PictureUnits units = PictureUnits::Window;
};

}  // namespace floe
