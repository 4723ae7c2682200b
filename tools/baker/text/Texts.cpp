/*
 * Writes one string list per language and, if there is a table for it, the list of achievements.
 * The string table is filled completely, from the text files and then the level titles, before
 * anything reads it. Both kinds of output then share it unchanged, and achievements are checked
 * against it.
 */
#include "baker/text/Texts.h"

#include <cmath>
#include <set>

#include "baker/Levels.h"
#include "baker/core/Files.h"
#include "baker/core/PlistWriter.h"
#include "baker/text/StringTable.h"

namespace floe {
namespace {

namespace fs = std::filesystem;

StringTable collectStrings(const fs::path& assets) {
    StringTable table;
    for (const fs::path& file : filesUnder(assets / "text", ".strings")) table.read(file);
    addLevelTitles(assets, table);
    return table;
}

void addAchievement(pugi::xml_node item, const SourceLine& row, const StringTable& strings) {
    row.expectWords(3, "<id> <points> open|hidden");
    const std::string &id = row.words[0], &points = row.words[1], &showing = row.words[2];
    // The remainder of a division by 1 is the fraction: 10 leaves 0 and passes, 2.5 leaves 0.5 and
    // is refused.
    if (std::fmod(row.positiveIn(points), 1) != 0) row.fail(points + " is not a whole number");
    if (showing != "open" && showing != "hidden") row.fail(showing + " is not open or hidden");
    // An id FIRST needs the texts FIRST_NAME and FIRST_DESC. The list holds these ids rather than
    // the words, so one list serves all languages.
    const std::string title = id + "_NAME", description = id + "_DESC";
    for (const std::string& text : {title, description}) {
        if (!strings.contains(text)) row.fail("there is no text " + text);
    }
    const std::pair<const char*, std::string> fields[] = {
        {"id", id},
        {"name", title},
        {"desc", description},
        {"maxPoint", points},
        {"hidden", showing == "hidden" ? "1" : "0"}};
    // Every value is written as a string, the points and the hidden flag included.
    for (const auto& [key, value] : fields) {
        PlistWriter::add(item, key, "string").text() = value.c_str();
    }
}

std::string achievementsPlist(const fs::path& table, const StringTable& strings) {
    const PlistWriter plist;
    pugi::xml_node list = PlistWriter::add(plist.root(), "Achivements", "array");
    std::set<std::string> ids;
    for (const SourceLine& row : readLines(table)) {
        // The set exists only to notice an id that an earlier row has used.
        if (!ids.insert(row.words[0]).second) row.fail(row.words[0] + " is listed twice");
        addAchievement(list.append_child("dict"), row, strings);
    }
    return plist.text();
}

}  // namespace

void bakeTexts(Bake& bake) {
    const fs::path folder = bake.options.assets / "text";
    const StringTable strings = collectStrings(bake.options.assets);
    for (size_t i = 0; i < StringTable::kLanguages.size(); ++i) {
        // The whole folder is named as the source, since a list draws on many files.
        bake.files.add(StringTable::kLanguages[i].file, strings.plist(i), folder);
    }
    if (const fs::path table = folder / "achievements.table"; fs::exists(table)) {
        bake.files.add("default.plist", achievementsPlist(table, strings), table);
    }
}

}  // namespace floe
