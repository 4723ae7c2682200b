#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/Runtime.h"

namespace CLI {
class App;
}

namespace floe {

/// What the command line says to any program that hosts the game.
struct HostOptions {
    int width = 768;
    int height = 1024;
    Language language = Language::English;
    /// Empty unless one was given.
    std::string dataDir;
    std::string resourceDir;

    /// Gives an exit code if the program is to end here: after help, or one line about a fault.
    /// `extend` adds the program's own options.
    std::optional<int> parse(int argc, char** argv, const std::string& description,
                             const std::function<void(CLI::App&)>& extend = {});

    /// Tells the game its target size and where its images lie, as a host must before its surface
    /// exists, and gives what the engine needs to know.
    RuntimeConfig announce() const;
};

/// Where the desktop's conventions keep a user's profiles and settings: under XDG_DATA_HOME, or
/// else the home folder that HOME or the user database names. None if there is no home folder.
std::optional<std::string> defaultDataDir();

}  // namespace floe
