#include <cstdlib>

#include "DesktopHost.h"

int main(int argc, char** argv) {
    floe::HostOptions options;
    if (const auto exitCode = options.parse(
            argc, argv, "Floeglide: lay a track and glide a penguin to the finish.")) {
        return *exitCode;
    }
    if (options.dataDir.empty()) options.dataDir = floe::defaultDataDir();

    floe::DesktopHost host;
    if (!host.open(options)) return EXIT_FAILURE;
    host.run();
    return EXIT_SUCCESS;
}
