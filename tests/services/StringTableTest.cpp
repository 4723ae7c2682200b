/*
 * Feeds the game its English string table in other encodings and in damaged forms, and checks the
 * texts it then gives. For the sound forms libplist reads the original table and supplies the
 * expected texts, independently of the game's lookup. Each form is written to the resource folder
 * before launch(), as the game is to start with it.
 */
#include <plist/plist.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "io/Files.h"
#include "support/GameTest.h"

namespace floe {
namespace {

using ::testing::ElementsAre;
using StringTableTest = GameTest;

constexpr const char* kTable = "strings_eng.plist";

/// The texts of the baked table, as libplist reads them.
std::map<std::string, std::string> bakedTexts(plist_t table) {
    std::map<std::string, std::string> texts;
    const plist_t entries = plist_dict_get_item(table, "Strings");
    for (std::uint32_t i = 0; i < plist_array_get_size(entries); ++i) {
        const plist_t entry = plist_array_get_item(entries, i);
        // Copied into the map, since the pointers belong to the table and end with plist_free().
        texts[plist_get_string_ptr(plist_dict_get_item(entry, "id"), nullptr)] =
            plist_get_string_ptr(plist_dict_get_item(entry, "str"), nullptr);
    }
    return texts;
}

TEST_F(StringTableTest, TableInBinaryOrWithWindowsLineEndsGivesTheSameTexts) {
    const std::string xml = *readFile(std::string(FLOEGLIDE_RESOURCES "/") + kTable, SIZE_MAX);
    plist_t table = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &table);
    const auto texts = bakedTexts(table);
    // Without a text that spans lines, the Windows form would show nothing about line ends inside
    // texts.
    ASSERT_TRUE(std::ranges::any_of(
        texts, [](auto& text) { return text.second.find('\n') != std::string::npos; }));
    char* binary = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(table, &binary, &length);
    // Starts with the UTF-8 byte order mark.
    std::string crlf = "\xEF\xBB\xBF";
    for (const char byte : xml) crlf += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
    // The length is passed because binary data may contain zero bytes, which would end a plain C
    // string.
    for (const std::string& bytes : {std::string(binary, length), crlf}) {
        resources.write(kTable, bytes);
        launch();
        for (const auto& [id, text] : texts) {
            if (!text.empty()) {
                EXPECT_EQ(mgr().getStringById(id), text) << id;
            }
        }
    }
    plist_to_bin_free(binary);
    plist_free(table);
}

TEST_F(StringTableTest, DamagedTableIsReportedInOneLineAndNotTextByText) {
    expectMissing();
    const std::string whole = *readFile(std::string(FLOEGLIDE_RESOURCES "/") + kTable, SIZE_MAX);
    std::string deep = "<plist>";
    // Opens 40,000 arrays and closes none, about 280 kB; a parser that calls itself for each level
    // could run out of stack.
    for (int i = 0; i < 40'000; ++i) deep += "<array>";
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"cut", whole.substr(0, 3000)},
        {"empty", ""},
        {"without texts", "<plist><array><true/></array></plist>"},
        {"deep", deep},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        resources.write(kTable, bytes);
        ::testing::internal::CaptureStderr();
        launch();
        game->waitForScene("myMainMenuScene");
        // Asked before the capture ends, so this lookup must not print a line of its own either.
        EXPECT_EQ(mgr().getStringById("RESTART"), "NOT STR");
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
        // The table is listed as missing, and not the ids looked up on the way to the menu.
        EXPECT_THAT(missingSoFar(), ElementsAre(kTable));
    }
}

}  // namespace
}  // namespace floe
