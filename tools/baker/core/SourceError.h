#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace floe {

// Stops the bake, naming the file that is at fault and the reason.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
    SourceError(const std::filesystem::path& file, int line, const std::string& reason)
        : SourceError(file.string() + ":" + std::to_string(line), reason) {}
};

}  // namespace floe
