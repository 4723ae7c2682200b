/*
 * Turns the command line into one of three jobs: a bake, a contact sheet or the penguin library
 * sheet. The options write straight into one Arguments object, which therefore has to outlive the
 * parse. The size and the background stay text until parsing is over and are checked then. Those
 * checks report by exception, which main prints before it returns 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>
#include <thread>

#include "baker/Baker.h"
#include "baker/art/ContactSheet.h"
#include "baker/core/Files.h"
#include "baker/penguin/PenguinPictures.h"

namespace floe {
namespace {

constexpr int kSmallestSide = 100;

struct Arguments {
    BakeOptions bake{.assets = FLOEGLIDE_ASSETS,
                     .resources = FLOEGLIDE_RESOURCES,
                     .cache = FLOEGLIDE_CACHE,
                     .threads = static_cast<int>(std::thread::hardware_concurrency())};
    std::string size = FLOEGLIDE_SIZE;
    ContactSheetOptions sheet;
    std::vector<std::string> prefixAndFile;
    std::string background = "#7fb4d8";
};

TargetSize parseSize(const std::string& text) {
    std::istringstream in(text);
    TargetSize size;
    char cross = 0;
    in >> size.width >> cross >> size.height;
    // eof() holds only if reading the height ran into the end of the text, so "768x1024px" and
    // even a trailing space are refused. "768x90" fails on the smallest side.
    if (!in || !in.eof() || cross != 'x' || std::min(size.width, size.height) < kSmallestSide) {
        throw std::runtime_error(text + " is not a size like 768x1024");
    }
    return size;
}

void describeBake(CLI::App& app, Arguments& arguments) {
    // Has to come before the options, since each takes over the defaults in force when it is
    // added. Capturing makes the help show the values that Arguments starts with.
    app.option_defaults()->always_capture_default();
    app.add_option("--assets", arguments.bake.assets, "The folder of sources");
    app.add_option("--out", arguments.bake.resources, "The folder to bake into");
    app.add_option("--cache", arguments.bake.cache, "Where costly results are kept")
        ->envname("FLOEGLIDE_BAKE_CACHE");
    app.add_option("--size", arguments.size, "The window to bake for");
    app.add_option("-j,--jobs", arguments.bake.threads, "How many threads work")
        ->check(CLI::Range(1, 256));
}

CLI::App* describeSheet(CLI::App& app, Arguments& arguments) {
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet instead of baking");
    // Lets options of the main command, such as --assets, also stand after the word "sheet".
    sheet->fallthrough();
    sheet->add_option("atlas", arguments.sheet.atlas, "An atlas, or 'files' for single pictures")
        ->required();
    sheet->add_option("output", arguments.prefixAndFile, "[frame prefix] out.png")
        ->required()
        ->expected(1, 2);
    sheet->add_option("--background", arguments.background, "A colour, #rrggbb");
    sheet->add_option("--width", arguments.sheet.width, "The length of a row in pixels");
    return sheet;
}

// Takes a copy, so filling in the background and the prefix leaves the caller's arguments alone.
void writeContactSheet(Arguments arguments) {
    const std::optional<Rgb> background = Rgb::parse(arguments.background);
    if (!background) throw std::runtime_error(arguments.background + " is not like #rrggbb");
    arguments.sheet.background = *background;
    // With two values the first is the prefix; with one there is none. Either way the last is the
    // file, hence back() below.
    if (arguments.prefixAndFile.size() > 1) arguments.sheet.prefix = arguments.prefixAndFile[0];
    writeBytes(arguments.prefixAndFile.back(),
               drawContactSheet(arguments.bake, arguments.sheet).toPng());
}

int run(int argc, char** argv) {
    CLI::App app("Bakes Floeglide's text sources into the files that the game loads.");
    Arguments arguments;
    describeBake(app, arguments);
    const CLI::App* sheet = describeSheet(app, arguments);
    const CLI::App* penguin = app.add_subcommand(
        "penguin", "Redraw the library sheet of penguin poses instead of baking");
    // The macro returns from run() by itself after a parse error or a request for help, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);
    // Happens for each of the three jobs, so a bad --size stops the penguin sheet too.
    arguments.bake.size = parseSize(arguments.size);
    if (sheet->parsed()) {
        writeContactSheet(arguments);
    } else if (penguin->parsed()) {
        // This job writes among the sources, not into the folder of baked files.
        writeBytes(arguments.bake.assets / kPenguinLibrary, penguinLibrary(arguments.bake.assets));
    } else {
        const int written = bakeAssets(arguments.bake);
        std::cout << written << " files changed in " << arguments.bake.resources.string() << '\n';
    }
    return 0;
}

}  // namespace
}  // namespace floe

int main(int argc, char** argv) {
    try {
        return floe::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "floeglide-bake: " << error.what() << '\n';
        return 1;
    }
}
