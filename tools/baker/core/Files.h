#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace floe {

std::string readBytes(const std::filesystem::path& file);

// Makes the folders on the way. A reader sees the old file or the new one, never a part of either.
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

// The files in and below `folder` with this extension, sorted; none if there is no such folder.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder,
                                              std::string_view extension);

}  // namespace floe
