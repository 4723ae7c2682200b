#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace floe {

// Gathers the results of a bake from any thread, so that a bake that fails changes nothing.
class BakedFiles {
public:
    // `name` is relative to the resource folder; `source` is blamed if it is taken or leads
    // outside.
    void add(const std::string& name, std::string bytes, const std::filesystem::path& source);

    bool contains(const std::string& name) const;

    // Writes the files that differ and removes those that only an earlier bake made.
    // Returns how many it wrote.
    int store(const std::filesystem::path& folder) const;

private:
    void removeStale(const std::filesystem::path& folder) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
};

}  // namespace floe
