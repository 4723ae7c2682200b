/*
 * Holds the property list reader against libplist: what both should read alike is compared value
 * by value, and what libplist would read otherwise, or could be overwhelmed by, must be refused.
 * Most lists are built as strings by the helpers here, in XML or in the binary form, and go
 * straight to PropertyList::parse, which answers with nothing for a malformed list. The last two
 * tests go through files, where a failure gives an empty list or default values and a report on
 * the error stream.
 */
#include <plist/plist.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/Report.h"
#include "headless/TemporaryFolder.h"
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

// The length is passed along, so zero bytes in a binary list do not end it. If libplist refuses
// the bytes the root stays null, and callers have to test for that before they use it.
Tree libplistReading(const std::string& bytes) {
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    return {root, plist_free};
}

// libplist allocates the bytes, so they are copied by length, since they contain zeros, and then
// freed with libplist's own function.
std::string binaryOf(plist_t tree) {
    char* bytes = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(tree, &bytes, &length);
    std::string binary(bytes, length);
    plist_to_bin_free(bytes);
    return binary;
}

// The search resumes behind the inserted text. Turning "\n" into "\r\n" would otherwise find the
// line feed it has just put in and never finish.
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
            // libplist hands out a negative integer as unsigned: -9 arrives as
            // 18446744073709551607, and the cast to a signed type brings -9 back. The float has to
            // be made from the signed value for the same reason.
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
            // Fatal, because the loop indexes our items by libplist's count. It ends only this
            // call: the comparison of the values around it goes on.
            ASSERT_EQ(ours.items().size(), plist_array_get_size(reference));
            for (std::uint32_t i = 0; i < plist_array_get_size(reference); ++i) {
                EXPECT_EQ(ours.items()[i].key(), "");
                expectSame(ours.items()[i], plist_array_get_item(reference, i),
                           where + "/" + std::to_string(i));
            }
            break;
        // Both sides are walked in step, so the order of the keys has to agree as well as their
        // values. The iterator and each key are allocated for the caller and freed here, while the
        // values still belong to the tree.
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
        // The game reads neither, but a list may hold them.
        case PLIST_DATA:
        case PLIST_DATE:
            // Data and dates have to come out as empty values rather than make the list malformed.
            EXPECT_EQ(ours.text(), "");
            EXPECT_TRUE(ours.items().empty());
            break;
        default: FAIL() << "a kind of value that no list of ours holds";
    }
}

// Leaves the plist element open: whoever uses it appends the value and the closing tag.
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
    // Some bodies are there for their binary form. Text beyond ASCII is stored there as UTF-16, in
    // which the penguin takes two units. An array's marker byte can count up to 14 items, so for
    // the 17 integers the count follows as a number of its own.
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
        // What libplist makes of references, markup within a value, and each way of writing one.
        "<array>\n"
        "\t<string>&amp;&lt;&gt;&apos;&quot; &#65;&#x1F427; &#xe9;</string>\n"
        "\t<string>  two  spaces\t</string>\n"
        "\t<string/>\n"
        "\t<string>a<!-- b -->c<![CDATA[<d>&amp;]]></string>\n"
        "\t<key>a key &amp; a text</key>\n"
        "\t<key/>\n"
        "\t<data>\n\taGVs\n\tbG8=\n\t</data>\n"
        "\t<data/>\n"
        "\t<date>2020-01-02T03:04:05Z</date>\n"
        "\t<real>1e3</real>\n\t<real>-.5</real>\n\t<real>2.</real>\n\t<real> 7.25 </real>\n"
        "\t<real>0x10</real>\n\t<real/>\n"
        "\t<integer>0x1F</integer>\n\t<integer>-0x10</integer>\n\t<integer>010</integer>\n"
        "\t<integer>\n\t\t+12\n\t</integer>\n\t<integer>- 7</integer>\n\t<integer/>\n"
        "\t<integer>1<!-- 0 -->2<![CDATA[3]]></integer>\n"
        // XML would read 5 and 0.5, libplist the text as it stands: neither is a number.
        "\t<integer>&#53;</integer>\n\t<real>&#48;.5</real>\n"
        "\t<true/>\n\t<false></false>\n\t<true> </true>\n"
        "\t<array/>\n\t<dict/>\n"
        "\t<?instruction between values?>\n"
        "\t<string version=\"1\" >attributes</string >\n"
        "</array>\n",
        // Numbers far into the bytes, past where libxml2 lets go of what it has read.
        "<array>\n" + repeated("\t<integer>-12</integer><real>0.5</real>\n", 8000) + "</array>\n",
        // A key given twice keeps its first place and takes its last value.
        "<dict>\n"
        "\t<key>a</key><integer>1</integer>\n"
        "\t<key>b</key><!-- between --><integer>2</integer>\n"
        "\t<key>a</key><integer>3</integer>\n"
        "</dict>\n",
    };
    for (const std::string& body : bodies) {
        const std::string xml = kHeader + body + "</plist>\n";
        SCOPED_TRACE(xml.substr(0, 300));
        // Read once, from the form with plain line feeds. Every other form has to give the same
        // values as this one tree.
        const Tree reference = libplistReading(xml);
        ASSERT_TRUE(reference);
        // To XML, a CRLF or a lone CR is a line feed, in a text as between elements.
        std::vector<std::pair<std::string, std::string>> forms;
        // Line ends are replaced throughout, inside strings too. The form with a byte-order mark
        // is made from the entry just added, so it has to follow that entry directly.
        for (const auto& [name, end] : {std::pair{"LF", "\n"}, {"CRLF", "\r\n"}, {"CR", "\r"}}) {
            forms.emplace_back(name, replaced(xml, "\n", end));
            forms.emplace_back(std::string(name) + " after a byte-order mark",
                               "\xEF\xBB\xBF" + forms.back().second);
        }
        // Written by libplist from the reference tree, so the binary reader is tested on bytes
        // that our code had no part in.
        forms.emplace_back("binary", binaryOf(reference.get()));
        for (const auto& [name, bytes] : forms) {
            const auto ours = PropertyList::parse(bytes);
            // Not fatal, so that one unreadable form does not keep the remaining ones from being
            // tried.
            EXPECT_TRUE(ours) << name;
            if (ours) expectSame(*ours, reference.get(), name);
        }
    }
}

TEST(PropertyListTest, XmlThatLibplistReadsOtherwiseIsMalformed) {
    // Each is well-formed XML, and libplist refuses it or reads another value from it.
    const std::vector<std::pair<std::string, std::string>> otherwise = {
        {"quote in an instruction", "<?x a\"b?><plist><string>a</string></plist>"},
        {"quote in an instruction in an array",
         "<plist><array><?x \"?><string>a</string></array></plist>"},
        {"single quotes around a >", "<plist><string a='>'>a</string></plist>"},
        {"single quotes around a quote", "<plist><string a='\"'>a</string></plist>"},
        {"single quotes in the declaration",
         "<!DOCTYPE plist SYSTEM 'a>b'><plist><string>a</string></plist>"},
        {"comment in the declaration",
         "<!DOCTYPE plist [ <!-- ]> --> ]><plist><string>a</string></plist>"},
        {"space before the declaration's end",
         "<!DOCTYPE plist [ ] ><plist><string>a</string>"
         "<string>]></string></plist>"},
    };
    // First makes sure that libplist does not read "a" here, which is what XML says. If it did,
    // the case would no longer justify a refusal. The type is tested before the text, as only a
    // string has one.
    for (const auto& [name, bytes] : otherwise) {
        const Tree reference = libplistReading(bytes);
        EXPECT_TRUE(!reference || plist_get_node_type(reference.get()) != PLIST_STRING ||
                    std::string(plist_get_string_ptr(reference.get(), nullptr)) != "a")
            << name;
        EXPECT_FALSE(PropertyList::parse(bytes)) << name;
    }
    // And as libplist reads them.
    for (const std::string bytes : {"<?x a\"b\"?><plist><string>a</string></plist>",
                                    "<plist><string a=\"'>\">a</string></plist>",
                                    "<!DOCTYPE plist SYSTEM \"a>b\" [ <!ENTITY a \"]>\"> "
                                    "]><plist><string>a</string></plist>"}) {
        // Near relatives of the refused cases: the quotes come in pairs, or are double ones, and
        // the declaration ends in "]>" without a space. A reader that refused all quotes or all
        // declarations would fail here.
        const auto list = PropertyList::parse(bytes);
        ASSERT_TRUE(list) << bytes;
        EXPECT_EQ(list->text(), "a");
    }
}

/// Arrays, each of which holds the next so many times, as a binary list; where `closed`, the
/// innermost holds the outermost.
std::string nestedBinary(std::uint32_t depth, int copies = 1, bool closed = false) {
    // Writes the highest byte first, as the binary form requires: 300 in four bytes is 00 00 01
    // 2C.
    const auto bigEndian = [](std::uint64_t value, int bytes) {
        std::string text;
        for (int i = bytes - 1; i >= 0; --i) text += static_cast<char>(value >> (8 * i));
        return text;
    };
    std::string objects = "bplist00";
    std::string offsets;
    for (std::uint32_t i = 0; i < depth; ++i) {
        // Noted before the object is appended, so that entry i is where object i starts. With a
        // depth of 2, object 0 starts at 8, right after the header, and takes five bytes, so
        // object 1 starts at 13 and the table at 14.
        offsets += bigEndian(objects.size(), 4);
        const bool last = i + 1 == depth;
        if (last && !closed) {
            objects += '\xA0';
        } else {
            // The low four bits of the marker hold the number of items, so copies has to stay
            // below 15. Each item is a four-byte object number: the next array's, or 0, the
            // outermost, when the chain is closed.
            objects += static_cast<char>(0xA0 + copies);
            for (int copy = 0; copy < copies; ++copy) objects += bigEndian(last ? 0 : i + 1, 4);
        }
    }
    const std::size_t table = objects.size();
    // The offset table is followed by a trailer of 32 bytes: six zeros, the widths of an offset
    // and of a reference, the number of objects, the number of the top object and the position of
    // the table.
    return objects + offsets + std::string(6, '\0') + "\x04\x04" + bigEndian(depth, 8) +
           bigEndian(0, 8) + bigEndian(table, 8);
}

// The extra markup comes right after each opening tag, so a closing tag hidden in it stands where
// a naive count of tags would take it for a real one.
std::string nestedXml(int depth, const std::string& inside = "") {
    return std::string(kHeader) + repeated("<array>" + inside, depth) +
           repeated("</array>", depth) + "</plist>\n";
}

/// How deeply values that hold others nest in a value, itself included: to the game, an empty
/// array or dictionary is an empty value.
int nestingOf(const PropertyList& list) {
    // Keeps its own stack of values to visit instead of calling itself. The root counts as 1 even
    // if it is empty; three nested arrays with nothing in the innermost give 2.
    int deepest = 0;
    std::vector<std::pair<const PropertyList*, int>> pending = {{&list, 1}};
    while (!pending.empty()) {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (const PropertyList& item : value->items()) {
            if (!item.items().empty()) pending.emplace_back(&item, depth + 1);
        }
    }
    return deepest;
}

/// Markup in each array or dictionary that would hide its closing from a reader that took the
/// markup to end sooner or later than XML does.
struct Hiding {
    const char* name;
    const char* inArray;
    const char* inDictionary;
    /// Whether XML takes it where it stands.
    bool wellFormed;
};

// XML allows no "<" in an attribute's value and no DOCTYPE inside an element, and it ends an
// instruction at the first "?>" whatever the quotes say. Entries that rely on any of these are
// marked as not well-formed and are refused even when shallow.
constexpr Hiding kHidings[] = {
    {"nothing", "", "", true},
    {"comment", "<!-- > </array> -->", "<!-- > </dict> -->", true},
    {"attribute", "<string a=\">\"/>", "<key a=\">\">k</key>", true},
    {"attribute with a tag", "<string a=\"></array>\"/>", "<key a=\"></dict>\">k</key>", false},
    {"character data", "<string><![CDATA[]] > </array>]]></string>",
     "<key><![CDATA[]] > </dict>]]>k</key>", true},
    {"instruction", "<?x > </array> ?>", "<?x > </dict> ?>", true},
    {"quoted instruction", "<?x \"?>\" > </array> ?>", "<?x \"?>\" > </dict> ?>", false},
    {"declaration", "<!DOCTYPE x [ <!ENTITY a \"b\"> </array> ]>",
     "<!DOCTYPE x [ <!ENTITY a \"b\"> </dict> ]>", false},
    {"quoted declaration", "<!DOCTYPE x \">\" \"</array>\">", "<!DOCTYPE x \">\" \"</dict>\">",
     false},
    // A declaration whose brackets close before it ends, or that holds a name past them.
    {"spaced declaration", "<!DOCTYPE x [ ] > </array> ]>", "<!DOCTYPE x [ ] > </dict> ]>", false},
    {"declaration with a name", "<!DOCTYPE x []a> </array> ]>", "<!DOCTYPE x []a> </dict> ]>",
     false},
};

/// Arrays or dictionaries, each holding the next, with the markup in each (in a dictionary, in or
/// before its key); the innermost holds an integer.
std::string nestedXml(bool dictionaries, int depth, const Hiding& hiding) {
    const std::string inDictionary = hiding.inDictionary;
    // A dictionary needs exactly one key before its value. Some of the markup brings a key of its
    // own, as in the attribute entry, so a plain one is added only where none is found.
    const std::string level =
        dictionaries ? "<dict>" + inDictionary +
                           (inDictionary.find("<key") == std::string::npos ? "<key>k</key>" : "")
                     : std::string("<array>") + hiding.inArray;
    return std::string(kHeader) + repeated(level, depth) + "<integer>1</integer>" +
           repeated(dictionaries ? "</dict>" : "</array>", depth) + "</plist>\n";
}

TEST(PropertyListTest, ListNestedOrSharedFarBeyondOursIsMalformed) {
    for (const auto& [shallow, nesting] :
         {std::pair{nestedXml(20), 20}, {nestedBinary(20), 20}, {nestedBinary(5, 2), 5}}) {
        const auto list = PropertyList::parse(shallow);
        ASSERT_TRUE(list) << shallow.substr(0, 8) << nesting;
        // Follows the first item of each array down to the empty one, which is counted too.
        // Sharing as such is allowed: five arrays that each hold the next twice unfold to 1 + 2 +
        // 4 + 8 + 16 = 31 and are read.
        int depth = 1;
        for (const PropertyList* inner = &*list; !inner->items().empty(); ++depth)
            inner = &inner->items().front();
        EXPECT_EQ(depth, nesting);
    }
    // All of these must be turned down, whether by depth, by a cycle or by the number of arrays
    // they unfold to. In the unclosed list the 40,000 openings take 280,000 bytes, so the cut at
    // 300,000 falls among the closings and leaves most of them out.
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

TEST(PropertyListTest, NestingHiddenByAnyMarkupIsMalformedOnlyDeep) {
    for (const bool dictionaries : {false, true}) {
        for (const Hiding& hiding : kHidings) {
            SCOPED_TRACE(std::string(dictionaries ? "dictionaries, " : "arrays, ") + hiding.name);
            const auto shallow = PropertyList::parse(nestedXml(dictionaries, 20, hiding));
            // At a depth of 20 only the form of the markup decides, which shows that a deep list
            // is not refused merely for containing it.
            EXPECT_EQ(shallow.has_value(), hiding.wellFormed);
            if (shallow) {
                // The innermost container holds an integer and so counts. A hidden closing taken
                // for a real one would make this less than 20.
                EXPECT_EQ(nestingOf(*shallow), 20);
            }
            EXPECT_FALSE(PropertyList::parse(nestedXml(dictionaries, 300'000, hiding)));
        }
    }
}

// Fixes the bound on nesting from both sides: 64 containers are read and 65 are not, for arrays
// and dictionaries, in XML and in binary alike. An integer inside the innermost container must not
// shift the bound.
TEST(PropertyListTest, EitherFormIsReadToTheSameDepthAndNoDeeper) {
    for (const bool dictionaries : {false, true}) {
        for (const bool leaf : {false, true}) {
            for (const int depth : {63, 64, 65}) {
                // Each container holds the next, and the innermost one an integer or nothing.
                const Tree tree(dictionaries ? plist_new_dict() : plist_new_array(), plist_free);
                // The outermost container exists already, so the loop adds depth - 1 more, and its
                // last step puts in the integer or stops. Each added node belongs to the one that
                // holds it, which is why freeing the root is enough.
                plist_t inner = tree.get();
                for (int level = 1; level <= depth; ++level) {
                    const plist_t next = level == depth ? (leaf ? plist_new_uint(7) : nullptr)
                                         : dictionaries ? plist_new_dict()
                                                        : plist_new_array();
                    if (!next) break;
                    if (dictionaries) {
                        plist_dict_set_item(inner, "k", next);
                    } else {
                        plist_array_append_item(inner, next);
                    }
                    inner = next;
                }
                char* xml = nullptr;
                std::uint32_t length = 0;
                plist_to_xml(tree.get(), &xml, &length);
                const std::vector<std::pair<std::string, std::string>> forms = {
                    {"XML", std::string(xml, length)}, {"binary", binaryOf(tree.get())}};
                plist_to_xml_free(xml);
                // Containers count, what the innermost holds does not.
                const int containers = depth;
                for (const auto& [name, bytes] : forms) {
                    SCOPED_TRACE(name + (dictionaries ? " dictionaries " : " arrays ") +
                                 std::to_string(containers) + (leaf ? " around an integer" : ""));
                    const auto list = PropertyList::parse(bytes);
                    EXPECT_EQ(list.has_value(), containers <= 64);
                    if (list) {
                        // nestingOf passes over an empty container. Without the integer, 64
                        // containers therefore measure 63.
                        EXPECT_EQ(nestingOf(*list), leaf ? containers : containers - 1);
                    }
                }
            }
        }
    }
}

TEST(PropertyListTest, EntitiesAreNeitherExpandedNorFetched) {
    // Each entity is ten of the one before: the last is eleven gigabytes.
    std::string laughs = "<!ENTITY a0 \"laugh laugh\">";
    std::string parameters = "<!ENTITY % p0 \"laugh laugh\">";
    // Builds the same growth twice, once from entities used in values and once from parameter
    // entities, which work only within the declarations.
    for (int i = 1; i < 10; ++i) {
        const std::string number = std::to_string(i);
        const std::string before = std::to_string(i - 1);
        laughs += "<!ENTITY a" + number + " \"" + repeated("&a" + before + ";", 10) + "\">";
        parameters += "<!ENTITY % p" + number + " \"" + repeated("%p" + before + ";", 10) + "\">";
    }
    const std::string standard =
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"";
    const std::string own = "<!DOCTYPE plist";
    const TemporaryFolder folder;
    // A real file with known text, so that the reference to it could be followed if the reader did
    // fetch.
    folder.write("secret", "a secret");
    const std::string secret = "<!ENTITY x SYSTEM \"" + folder / "secret" + "\">";
    const std::string value = "<plist><string>a</string></plist>";
    // The standard line is no damage, nor are declarations that nothing uses.
    const std::vector<std::string> reads = {
        value, standard + ">" + value, standard + " [ ]>" + value,
        own + " [" + laughs + "]>" + value, standard + " [" + laughs + "]>" + value};
    for (const std::string& read : reads) {
        SCOPED_TRACE(read.substr(0, 200));
        const auto list = PropertyList::parse(read);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->text(), "a");
    }
    // libplist refuses a reference to an entity of the list's own in a value, and reads the
    // others as if nothing were declared; ours refuses a reference wherever it stands.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"in a text", own + " [" + laughs + "]><plist><string>&a9;</string></plist>"},
        {"after the standard line",
         standard + " [" + laughs + "]><plist><string>&a9;</string></plist>"},
        {"in a key", own + " [" + laughs + "]><plist><dict><key>&a9;</key><true/></dict></plist>"},
        {"in an attribute", own + " [" + laughs + "]><plist><string a=\"&a9;\">a</string></plist>"},
        {"in a default attribute",
         own + " [<!ATTLIST string a CDATA \"&a9;\">" + laughs + "]>" + value},
        {"in the declarations", own + " [" + parameters + "%p9;]>" + value},
        {"to a file", own + " [" + secret + "]><plist><string>&x;</string></plist>"},
        {"to a file in an attribute",
         own + " [" + secret + "]><plist><string a=\"&x;\">a</string></plist>"},
        {"to an entity not declared", standard + "><plist><string>&x;</string></plist>"},
    };
    // In the default attribute case the value itself contains no reference: the declaration
    // supplies one to each string element. The checks are not fatal because a return between the
    // two capture calls would leave the error stream captured, and googletest allows one capture
    // at a time.
    for (const auto& [name, bytes] : refused) {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(PropertyList::parse(bytes)) << name;
        // A list is reported once, by its reader.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << name;
    }
}

TEST(PropertyListTest, XmlInAnyFormButUtf8OrWithANulIsMalformedAndSaysNothing) {
    const std::string xml = "<?xml version=\"1.0\"?><plist><string>a</string></plist>";
    // One UTF-16 form starts with a byte-order mark and the other has none, so the second can be
    // told only by its zero bytes.
    std::string littleEndian = "\xFF\xFE";
    std::string bigEndian;
    for (const char byte : xml) {
        // Appended as a list of two characters, since a zero byte in a plain C string would end it
        // and be lost.
        littleEndian.append({byte, '\0'});
        bigEndian.append({'\0', byte});
    }
    // The last entry is a complete, valid list followed by two zero bytes. Such a tail has to make
    // it malformed rather than be cut off unnoticed.
    for (const std::string& bytes :
         {littleEndian, bigEndian, "\x4C\x6F\xA7\x94" + xml,
          std::string("<?xml version=\"1.0\" "
                      "encoding=\"ISO-8859-1\"?><plist><string>\xE9</string></plist>"),
          xml + std::string(2, '\0')}) {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(PropertyList::parse(bytes)) << bytes;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << bytes;
    }
}

TEST_F(EngineTest, ListAmongTheResourcesIsReadUpToItsBound) {
    // Pads a comment with spaces until the file has exactly the wanted size. The size must not be
    // smaller than the fixed parts, or the unsigned subtraction would wrap around.
    const auto list = [](std::size_t size) {
        const std::string text = std::string(kHeader) + "<string>a</string><!--";
        const std::string end = "--></plist>\n";
        return text + std::string(size - text.size() - end.size(), ' ') + end;
    };
    folder.write("largest.plist", list(kLargestPropertyList));
    folder.write("larger.plist", list(kLargestPropertyList + 1));
    EXPECT_EQ(PropertyList::load("largest.plist").text(), "a");
    ::testing::internal::CaptureStderr();
    // One byte over the bound is enough. Unlike parse, load still returns a list, an empty one,
    // and names the file on the error stream.
    EXPECT_EQ(PropertyList::load("larger.plist").text(), "");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("larger.plist"));
}

// Three readers meet a list nested 40,000 deep, and each has to carry on as if the list held
// nothing.
TEST_F(EngineTest, DeepListIsReportedOnceAndItsReaderTakesNothingFromIt) {
    folder.write("deep/atlas.plist", nestedXml(40'000));
    // The picture is there and valid, so the list alone accounts for the failure to load the
    // atlas.
    writeImage("deep/atlas.png", kRedFill, kRedFill);
    folder.write("deep/star.plist", nestedBinary(40'000));
    folder.write("deep/settings.plist", nestedXml(40'000));
    ::testing::internal::CaptureStderr();
    frameCache().addAtlas("deep/atlas.plist");
    // The repeated requests are part of the test: four attempts on two files may give two lines
    // and two entries, because a file known to be bad is not reported again.
    frameCache().addAtlas("deep/atlas.plist");
    scene().add(make<ParticleSystem>("deep/star.plist"));
    scene().add(make<ParticleSystem>("deep/star.plist"));
    // Runs a frame with both particle systems in the scene, so that they are also updated without
    // a description.
    host.frame();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(reported, '\n'), 2) << reported;
    EXPECT_THAT(missingSoFar(), ::testing::ElementsAre("deep/atlas.plist", "deep/star.plist"));

    ::testing::internal::CaptureStderr();
    const Settings settings(folder / "deep/settings.plist");
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("deep/settings.plist"));
    // One flag is asked for with a default of true and the other with false. Getting both back
    // shows that the answers are the caller's defaults and not a fixed value.
    EXPECT_TRUE(settings.getFlag("isSoundOn", true));
    EXPECT_FALSE(settings.getFlag("isCloudOn", false));
}

}  // namespace
}  // namespace floe
