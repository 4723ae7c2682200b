/*
 * Command line tool with three subcommands that share one list of source paths. The sources are
 * loaded in full first, then handed to the table, route or compile step. Errors thrown on the way
 * end in main, which prints the message and returns failure.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "levels/Report.h"

namespace floe {
namespace {

namespace fs = std::filesystem;

std::vector<LevelSource> loadAll(const std::vector<fs::path>& paths) {
    std::vector<LevelSource> sources;
    for (const fs::path& path : paths) {
        // A folder adds all the sources loaded from it at its place in the list, so the order of
        // the arguments is kept.
        if (fs::is_directory(path)) {
            std::ranges::move(loadLevelSources(path), std::back_inserter(sources));
        } else {
            sources.push_back(loadLevelSource(path));
        }
    }
    return sources;
}

void compileInto(const fs::path& folder, const LevelSource& source) {
    fs::create_directories(folder);
    for (const CompiledFile& file : compileLevel(source)) {
        std::ofstream out(folder / file.name, std::ios::binary);
        // Flushed inside the check, because an error that shows up only when the stream closes,
        // such as a full disk, would go unnoticed.
        if (!(out << file.bytes << std::flush)) {
            throw std::runtime_error("cannot write " + (folder / file.name).string());
        }
    }
}

int runTool(int argc, char** argv) {
    CLI::App app("Checks, solves and compiles Floeglide's levels.");
    std::vector<fs::path> paths;
    fs::path outFolder;
    auto* table = app.add_subcommand("table", "Compare the stored solutions with the cheapest");
    auto* show = app.add_subcommand("show", "Draw the stored and the cheapest route");
    auto* compile = app.add_subcommand("compile", "Write the files that the game reads");
    compile->add_option("-o,--out", outFolder, "The folder to write to")->required();
    for (auto* command : {table, show, compile}) {
        command->add_option("sources", paths, "NN.level files, or folders of them")->required();
    }
    app.require_subcommand(1);
    // Returns from runTool right here on bad arguments or a request for help, so no source is
    // read.
    CLI11_PARSE(app, argc, argv);

    const std::vector<LevelSource> sources = loadAll(paths);
    // The table's result becomes the exit status, so a script can act on it.
    if (*table) return printTable(sources, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    for (const LevelSource& source : sources) {
        if (*show) printRoutes(source, std::cout);
        if (*compile) compileInto(outFolder, source);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace floe

int main(int argc, char** argv) {
    try {
        return floe::runTool(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
