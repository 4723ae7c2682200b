/*
 * Loads level texts from disk, hands them to LevelParser and turns the results into the files of
 * the game. A folder is read through loadLevelSource file by file, so the first bad one ends the
 * whole load with an exception.
 */
#include "levels/LevelSource.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "levels/LevelParser.h"

namespace floe {

LevelError::LevelError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " +
                         std::string(reason)) {}

LevelSource parseLevelSource(std::string_view text, int index, std::string_view fileName) {
    return LevelParser(index, fileName).parse(text);
}

std::string levelSourceName(int index) {
    return (index < 10 ? "0" : "") + std::to_string(index) + ".level";
}

LevelSource loadLevelSource(const std::filesystem::path& file) {
    // atoi yields 0 for a name without leading digits, so the number alone proves nothing.
    // Comparing with the rebuilt name settles it: "7.level" gives 7 but fails against "07.level",
    // and "abc.level" fails against "00.level".
    const int index = std::atoi(file.filename().c_str());
    if (index < 0 || index >= kLevelCount || file.filename() != levelSourceName(index)) {
        throw LevelError(file.string(), 1, "a level is named 00.level to 59.level");
    }
    const std::ifstream in(file);
    if (!in) throw LevelError(file.string(), 1, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseLevelSource(text.str(), index, file.string());
}

std::vector<LevelSource> loadLevelSources(const std::filesystem::path& folder) {
    std::vector<LevelSource> sources;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".level") sources.push_back(loadLevelSource(entry.path()));
    }
    // A directory iterator promises no order.
    std::ranges::sort(sources, {}, &LevelSource::index);
    return sources;
}

std::vector<CompiledFile> compileLevel(const LevelSource& source) {
    std::vector<CompiledFile> files = {
        {levelFileName(source.index), writeLevelFile(source.level, source.race())}};
    // The block file takes its name from the mini-game's param, so that field must be set whenever
    // blocks is.
    if (source.blocks) {
        files.push_back({source.level.miniGame.param, writeBlockFile(*source.blocks)});
    }
    return files;
}

}  // namespace floe
