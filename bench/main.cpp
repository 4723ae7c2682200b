/*
 * Measures everything, or just the levels named on the command line, and exits with success only
 * if each figure met its target.
 */
#include <CLI/CLI.hpp>

#include "Bench.h"
#include "core/Report.h"

int main(int argc, char** argv) try {
    floe::HostOptions options;
    std::vector<int> levels;
    const auto exitCode = options.parse(
        argc, argv, "Holds Floeglide's speed and memory against their targets.",
        [&](CLI::App& app) { app.add_option("--level", levels, "Measure only these levels"); });
    // A value means that parsing has already settled the outcome, so no bench is started.
    if (exitCode) return *exitCode;

    floe::Bench bench(options);
    if (levels.empty()) bench.measureEverything();
    for (const int index : levels) bench.measureLevel(index);
    return bench.isAllMet() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    floe::reportError(error.what());
    return EXIT_FAILURE;
}
