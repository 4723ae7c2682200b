#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace floe {

// Keeps costly results under a hash of all that went into them. Entries never change once
// written, so any number of threads and bakers may share one folder.
class BakeCache {
public:
    explicit BakeCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The first input should name the kind of result, with a number that is raised whenever the
    // code that makes it changes.
    static std::string keyOf(std::initializer_list<std::string_view> inputs);

    std::string fetch(const std::string& key, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
};

}  // namespace floe
