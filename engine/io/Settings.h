#pragma once

#include <map>
#include <string>

namespace floe {

/// Switches that outlive the run, kept in a property list.
class Settings {
public:
    /// A damaged file is reported and counts as empty.
    explicit Settings(std::string path);

    bool getFlag(const std::string& key, bool fallback) const;
    /// Written through at once.
    void setFlag(const std::string& key, bool value);

private:
    bool save() const;

    std::string path_;
    std::map<std::string, bool> flags_;
    /// The file holds what `flags_` holds.
    bool saved_ = true;
};

Settings& settings();

}  // namespace floe
