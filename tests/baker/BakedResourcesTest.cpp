/*
 * Checks the resources that were really baked, so they must exist before these tests run. The text
 * tables are read back into key and value records, which are compared between languages and held
 * against the glyphs of the fonts they name. The sound effects are read back as samples and
 * checked for loudness and for matching ends.
 */
#include <glib.h>
#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <cstring>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "baker/core/Files.h"
#include "baker/sound/Samples.h"

namespace floe {
namespace {

const std::filesystem::path kResources = FLOEGLIDE_RESOURCES;

using Record = std::map<std::string, std::string>;

std::vector<Record> recordsOf(const std::string& plist) {
    pugi::xml_document document;
    // ASSERT cannot be used in a function that returns a value. A table that fails to load gives
    // no records, besides the failure noted here.
    EXPECT_TRUE(document.load_file((kResources / plist).c_str())) << plist;
    std::vector<Record> records;
    for (const pugi::xml_node item : document.first_element_by_path("plist/dict/array")) {
        Record& record = records.emplace_back();
        for (const pugi::xml_node key : item.children("key")) {
            // A plist has no pairs: the value is the element after its key, so
            // <key>id</key><string>A</string> gives record["id"] = "A".
            record[key.text().get()] = key.next_sibling().text().get();
        }
    }
    return records;
}

std::set<std::string> idsOf(const std::string& plist) {
    std::set<std::string> ids;
    for (const Record& record : recordsOf(plist)) ids.insert(record.at("id"));
    return ids;
}

void expectGlyphs(const Record& text) {
    // stb_truetype keeps a pointer into these bytes, so they must live as long as the font is
    // used.
    const std::string bytes = readBytes(kResources / "fonts" / (text.at("fontName") + ".ttf"));
    stbtt_fontinfo font;
    ASSERT_TRUE(stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(bytes.data()), 0));
    // Goes on by whole UTF-8 characters: "да" is four bytes but two steps.
    for (const char* at = text.at("str").c_str(); *at; at = g_utf8_next_char(at)) {
        const int character = static_cast<int>(g_utf8_get_char(at));
        // Index 0 means that the font lacks the character. A line break needs no glyph.
        EXPECT_TRUE(character == '\n' || stbtt_FindGlyphIndex(&font, character) != 0)
            << text.at("id") << " at " << at;
    }
}

Samples samplesOf(const std::filesystem::path& wav) {
    // The length of a plain PCM WAV header. What follows is taken as 16-bit samples, so a file
    // with further chunks would be misread.
    constexpr size_t kHeader = 44;
    const std::string data = readBytes(wav).substr(kHeader);
    std::vector<int16_t> values(data.size() / sizeof(int16_t));
    std::memcpy(values.data(), data.data(), data.size());
    Samples samples;
    for (const float value : values) samples.push_back(value / INT16_MAX);
    return samples;
}

TEST(BakedResources, BothLanguagesHoldTheSameIdsAndEveryCharacterHasAGlyph) {
    // Without this, two empty tables would pass as equal.
    EXPECT_FALSE(idsOf("strings_eng.plist").empty());
    EXPECT_EQ(idsOf("strings_eng.plist"), idsOf("strings_rus.plist"));
    for (const char* table : {"strings_eng.plist", "strings_rus.plist"}) {
        for (const Record& text : recordsOf(table)) expectGlyphs(text);
    }
}

TEST(BakedResources, EffectsAreAudibleUnclippedAndEndWhereTheyBegin) {
    const auto files = filesUnder(kResources / "snd", ".wav");
    // An empty folder would otherwise pass without a single check.
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        const Samples samples = samplesOf(file);
        EXPECT_GT(peakOf(samples), 0.05) << file;
        EXPECT_LT(peakOf(samples), 0.9) << file;
        // A jump between the last and the first sample would be heard as a click.
        EXPECT_NEAR(samples.front(), samples.back(), 0.02) << file;
    }
}

}  // namespace
}  // namespace floe
