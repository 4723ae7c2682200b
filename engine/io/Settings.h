#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace floe {

/// Switches that outlive the run, kept in a property list.
class Settings {
public:
    /// The most that the file may be: hundreds of switches, where the game keeps a few.
    static constexpr std::size_t kLargest = std::size_t{64} << 10;

    /// A damaged file is reported and counts as empty. It is kept aside, as `keepDamaged` does,
    /// before it is first saved over; one that cannot be read is never saved over.
    explicit Settings(std::string path);

    bool getFlag(const std::string& key, bool fallback) const;
    /// Written through at once.
    void setFlag(const std::string& key, bool value);

private:
    bool save();

    std::string path_;
    std::map<std::string, bool> flags_;
    /// The file holds what `flags_` holds.
    bool saved_ = true;
    /// Whatever the file holds is sound or has been kept aside.
    bool safeToOverwrite_ = false;
};

Settings& settings();

}  // namespace floe
