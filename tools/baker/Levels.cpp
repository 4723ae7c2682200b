/*
 * Finds the level sources and turns them into compiled level files and, by a separate pass over
 * the same folder, into title texts.
 */
#include "baker/Levels.h"

#include "baker/core/Files.h"
#include "levels/LevelSource.h"

namespace floe {
namespace {

std::vector<std::filesystem::path> levelSources(const std::filesystem::path& assets) {
    return filesUnder(assets / "levels", ".level");
}

}  // namespace

void bakeLevels(Bake& bake) {
    for (const auto& source : levelSources(bake.options.assets)) {
        for (CompiledFile& file : compileLevel(loadLevelSource(source))) {
            bake.files.add("lvl/" + file.name, std::move(file.bytes), source);
        }
    }
}

void addLevelTitles(const std::filesystem::path& assets, StringTable& table) {
    for (const auto& file : levelSources(assets)) {
        const LevelSource level = loadLevelSource(file);
        // The key comes from the index inside the source, not from the file name: index 7 gives
        // "LEVEL_7".
        table.add("LEVEL_" + std::to_string(level.index),
                  {{file, 1}, "level_title", {{{level.englishTitle}, {level.russianTitle}}}});
    }
}

}  // namespace floe
