/*
 * Reads the command line, then plays a script of commands on a simulated host and hands standard
 * output to it. Parsing can end the program early with an exit code of its own; otherwise the
 * options set up one driver before the script starts. A standard exception from any of these steps
 * becomes a reported message and a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "core/Report.h"
#include "driver/Script.h"
#include "headless/TemporaryFolder.h"

namespace {

struct DriveOptions {
    floe::HostOptions host;
    std::string script;
    long seed = 1;
    int frameRate = 60;
    bool draw = false;

    void declare(CLI::App& app) {
        app.add_option("script", script, "A file of commands, or - for standard input")->required();
        app.add_option("--seed", seed, "Of the random generator")->capture_default_str();
        app.add_option("--fps", frameRate, "The frame rate simulated")
            ->check(CLI::Range(1, 1000))
            ->capture_default_str();
        app.add_flag("--draw", draw, "Draw every frame");
    }
};

void drive(DriveOptions options) {
    std::ifstream file(options.script);
    const bool piped = options.script == "-";
    // For "-" it does not matter whether the stream above opened: standard input is read instead.
    if (!piped && !file) throw std::runtime_error("cannot read " + options.script);

    // A script must neither touch the user's own profiles nor depend on them.
    const floe::TemporaryFolder scratch;
    if (options.host.dataDir.empty()) options.host.dataDir = scratch.path();

    // Declared after `scratch`, so it is destroyed first, while its folder still exists.
    floe::Driver driver(options.host, options.seed);
    driver.setFrameRate(options.frameRate);
    driver.setDrawingEveryFrame(options.draw);
    floe::runScript(driver, piped ? std::cin : file, std::cout);
}

}  // namespace

int main(int argc, char** argv) try {
    DriveOptions options;
    const auto exitCode =
        options.host.parse(argc, argv, "Plays Floeglide from a script, without a display.",
                           [&](CLI::App& app) { options.declare(app); });
    if (exitCode) return *exitCode;
    drive(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    floe::reportError(error.what());
    return EXIT_FAILURE;
}
