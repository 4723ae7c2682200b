#include <plist/plist.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/Report.h"
#include "io/Files.h"
#include "io/PropertyList.h"
#include "io/Settings.h"
#include "render/FrameCache.h"
#include "scene/ParticleSystem.h"
#include "support/EngineTest.h"

namespace floe {
namespace {

using ::testing::HasSubstr;

using Tree = std::unique_ptr<void, decltype(&plist_free)>;

Tree libplistReading(const std::string& bytes) {
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    return {root, plist_free};
}

std::string binaryOf(plist_t tree) {
    char* bytes = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(tree, &bytes, &length);
    std::string binary(bytes, length);
    plist_to_bin_free(bytes);
    return binary;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

/// Fails where the game would read anything else from our value than from libplist's.
void expectSame(const PropertyList& ours, plist_t reference, const std::string& where) {
    SCOPED_TRACE(where);
    switch (plist_get_node_type(reference)) {
        case PLIST_STRING: EXPECT_EQ(ours.text(), plist_get_string_ptr(reference, nullptr)); break;
        case PLIST_BOOLEAN: {
            std::uint8_t value = 0;
            plist_get_bool_val(reference, &value);
            EXPECT_EQ(ours.flag(), value != 0);
            break;
        }
        case PLIST_UINT: {
            std::uint64_t value = 0;
            plist_get_uint_val(reference, &value);
            EXPECT_EQ(ours.integer(), static_cast<std::int64_t>(value));
            EXPECT_EQ(ours.number(), static_cast<float>(static_cast<std::int64_t>(value)));
            break;
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(reference, &value);
            EXPECT_EQ(ours.number(), static_cast<float>(value));
            break;
        }
        case PLIST_ARRAY:
            ASSERT_EQ(ours.items().size(), plist_array_get_size(reference));
            for (std::uint32_t i = 0; i < plist_array_get_size(reference); ++i) {
                EXPECT_EQ(ours.items()[i].key(), "");
                expectSame(ours.items()[i], plist_array_get_item(reference, i),
                           where + "/" + std::to_string(i));
            }
            break;
        case PLIST_DICT: {
            ASSERT_EQ(ours.items().size(), plist_dict_get_size(reference));
            plist_dict_iter cursor = nullptr;
            plist_dict_new_iter(reference, &cursor);
            for (const PropertyList& item : ours.items()) {
                char* key = nullptr;
                plist_t value = nullptr;
                plist_dict_next_item(reference, cursor, &key, &value);
                EXPECT_EQ(item.key(), key);
                expectSame(item, value, where + "/" + key);
                std::free(key);
            }
            std::free(cursor);
            break;
        }
        default: FAIL() << "a kind of value that no list of ours holds";
    }
}

constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

TEST(PropertyListTest, ValidListInEveryFormReadsAsLibplistReadsIt) {
    // Enough objects that a binary list needs two bytes for a reference.
    std::string many = "<dict>\n";
    for (int i = 0; i < 300; ++i) {
        const std::string number = std::to_string(i);
        many.append("\t<key>").append(number).append("</key>\n\t<array><string>");
        many.append(number).append("</string></array>\n");
    }
    many += "</dict>\n";
    const std::vector<std::string> bodies = {
        "<dict>\n"
        "\t<key>Strings</key>\n"
        "\t<array>\n"
        "\t\t<dict>\n"
        "\t\t\t<key>id</key>\n\t\t\t<string>BREAK_ICE_H</string>\n"
        "\t\t\t<key>str</key>\n\t\t\t<string>Once he sets off,\ntap the ice twice\n</string>\n"
        "\t\t\t<key>fontSize</key>\n\t\t\t<real>24</real>\n"
        "\t\t</dict>\n"
        "\t\t<dict>\n"
        "\t\t\t<key>id</key>\n\t\t\t<string>ПИНГВИН</string>\n"
        "\t\t\t<key>str</key>\n\t\t\t<string>Пингвинёнок &lt;&amp;&gt; 🐧\n\n</string>\n"
        "\t\t\t<key>fontSize</key>\n\t\t\t<real>-2.25</real>\n"
        "\t\t</dict>\n"
        "\t</array>\n"
        "</dict>\n",
        "<dict>\n"
        "\t<key>isSoundOn</key>\n\t<true/>\n"
        "\t<key>isMusicOn</key>\n\t<false/>\n"
        "\t<key>capacity</key>\n\t<integer>-9</integer>\n"
        "\t<key>rate</key>\n\t<integer>1000000</integer>\n"
        "\t<key>drag</key>\n\t<real>0.5</real>\n"
        "\t<key></key>\n\t<string></string>\n"
        "\t<key>empty</key>\n\t<array/>\n"
        "\t<key>nothing</key>\n\t<dict>\n\t</dict>\n"
        "</dict>\n",
        "<dict>\n\t<key>frames</key>\n\t<dict>\n\t\t<key>a.png</key>\n\t\t<array>\n" +
            repeated("\t\t\t<integer>1091</integer>\n", 17) +
            "\t\t</array>\n\t\t<key>b.png</key>\n\t\t<array>\n\t\t\t<array>\n"
            "\t\t\t\t<dict/>\n\t\t\t</array>\n\t\t</array>\n\t</dict>\n</dict>\n",
        many,
        "<string>\n</string>\n",
    };
    for (const std::string& body : bodies) {
        const std::string xml = kHeader + body + "</plist>\n";
        SCOPED_TRACE(xml.substr(0, 300));
        const Tree reference = libplistReading(xml);
        ASSERT_TRUE(reference);
        // To XML, a CRLF or a lone CR is a line feed, in a text as between elements.
        std::vector<std::pair<std::string, std::string>> forms;
        for (const auto& [name, end] : {std::pair{"LF", "\n"}, {"CRLF", "\r\n"}, {"CR", "\r"}}) {
            forms.emplace_back(name, replaced(xml, "\n", end));
            forms.emplace_back(std::string(name) + " after a byte-order mark",
                               "\xEF\xBB\xBF" + forms.back().second);
        }
        forms.emplace_back("binary", binaryOf(reference.get()));
        for (const auto& [name, bytes] : forms) {
            const auto ours = PropertyList::parse(bytes);
            EXPECT_TRUE(ours) << name;
            if (ours) expectSame(*ours, reference.get(), name);
        }
    }
}

/// Arrays, each of which holds the next so many times, as a binary list; where `closed`, the
/// innermost holds the outermost.
std::string nestedBinary(std::uint32_t depth, int copies = 1, bool closed = false) {
    const auto bigEndian = [](std::uint64_t value, int bytes) {
        std::string text;
        for (int i = bytes - 1; i >= 0; --i) text += static_cast<char>(value >> (8 * i));
        return text;
    };
    std::string objects = "bplist00";
    std::string offsets;
    for (std::uint32_t i = 0; i < depth; ++i) {
        offsets += bigEndian(objects.size(), 4);
        const bool last = i + 1 == depth;
        if (last && !closed) {
            objects += '\xA0';
        } else {
            objects += static_cast<char>(0xA0 + copies);
            for (int copy = 0; copy < copies; ++copy) objects += bigEndian(last ? 0 : i + 1, 4);
        }
    }
    const std::size_t table = objects.size();
    return objects + offsets + std::string(6, '\0') + "\x04\x04" + bigEndian(depth, 8) +
           bigEndian(0, 8) + bigEndian(table, 8);
}

std::string nestedXml(int depth, const std::string& inside = "") {
    return std::string(kHeader) + repeated("<array>" + inside, depth) +
           repeated("</array>", depth) + "</plist>\n";
}

TEST(PropertyListTest, ListNestedOrSharedFarBeyondOursIsMalformed) {
    for (const auto& [shallow, nesting] :
         {std::pair{nestedXml(20), 20}, {nestedBinary(20), 20}, {nestedBinary(5, 2), 5}}) {
        const auto list = PropertyList::parse(shallow);
        ASSERT_TRUE(list) << shallow.substr(0, 8) << nesting;
        int depth = 1;
        for (const PropertyList* inner = &*list; !inner->items().empty(); ++depth)
            inner = &inner->items().front();
        EXPECT_EQ(depth, nesting);
    }
    const std::vector<std::pair<std::string, std::string>> deep = {
        {"XML", nestedXml(40'000)},
        {"binary", nestedBinary(40'000)},
        // libplist passes over a closing that other markup holds, and so must a count.
        {"comment", nestedXml(40'000, "<!-- > </array> -->")},
        {"attribute", nestedXml(40'000, "<string a=\"></array>\"/>")},
        {"character data", nestedXml(40'000, "<string><![CDATA[]] > </array>]]></string>")},
        {"instruction", nestedXml(40'000, "<?x \"?>\" > </array> ?>")},
        {"declaration", nestedXml(40'000, "<!DOCTYPE x [ <!ENTITY a \"b\"> </array> ]>")},
        {"quoted declaration", nestedXml(40'000, "<!DOCTYPE x \">\" \"</array>\">")},
        {"unclosed", nestedXml(40'000).substr(0, 300'000)},
        {"an array that holds itself", nestedBinary(1, 1, true)},
        {"arrays that hold each other", nestedBinary(3, 1, true)},
        // Not deep, but libplist would build 2^40 arrays.
        {"arrays shared again and again", nestedBinary(40, 2)},
    };
    for (const auto& [name, bytes] : deep) EXPECT_FALSE(PropertyList::parse(bytes)) << name;
}

TEST_F(EngineTest, DeepListIsReportedOnceAndItsReaderTakesNothingFromIt) {
    folder.write("deep/atlas.plist", nestedXml(40'000));
    writeImage("deep/atlas.png", kRedFill, kRedFill);
    folder.write("deep/star.plist", nestedBinary(40'000));
    folder.write("deep/settings.plist", nestedXml(40'000));
    ::testing::internal::CaptureStderr();
    frameCache().addAtlas("deep/atlas.plist");
    frameCache().addAtlas("deep/atlas.plist");
    scene().add(make<ParticleSystem>("deep/star.plist"));
    scene().add(make<ParticleSystem>("deep/star.plist"));
    host.frame();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(reported, '\n'), 2) << reported;
    EXPECT_THAT(missingSoFar(), ::testing::ElementsAre("deep/atlas.plist", "deep/star.plist"));

    ::testing::internal::CaptureStderr();
    const Settings settings(folder / "deep/settings.plist");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("deep/settings.plist"));
    EXPECT_TRUE(settings.getFlag("isSoundOn", true));
    EXPECT_FALSE(settings.getFlag("isCloudOn", false));
}

}  // namespace
}  // namespace floe
