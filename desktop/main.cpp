/*
 * Parses the options, fills in a data folder where none was given, then opens the window and runs
 * the game.
 */
#include <cstdlib>

#include "DesktopHost.h"
#include "core/Report.h"

int main(int argc, char** argv) {
    floe::HostOptions options;
    if (const auto exitCode = options.parse(
            argc, argv, "Floeglide: lay a track and glide a penguin to the finish.")) {
        return *exitCode;
    }
    // Looked up only after parsing, so --data-dir works even without a home folder.
    if (options.dataDir.empty()) {
        const auto chosen = floe::defaultDataDir();
        if (!chosen) {
            floe::reportError("no home folder to keep profiles in: give --data-dir");
            return EXIT_FAILURE;
        }
        options.dataDir = *chosen;
    }

    floe::DesktopHost host;
    if (!host.open(options)) return EXIT_FAILURE;
    host.run();
    return EXIT_SUCCESS;
}
