#include "io/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/Report.h"
#include "io/Files.h"

namespace floe {
namespace {

/// Beyond this a number counts as 0, so that no conversion overflows.
constexpr double kLargestNumber = 1e9;
/// Ours nest three deep. libplist frees a list, and we convert it, by recursion.
constexpr int kDeepest = 64;

template <class T>
using Allocated = std::unique_ptr<T, decltype(&std::free)>;

template <class Value>
Value read(void (*getter)(plist_t, Value*), plist_t node) {
    Value value{};
    getter(node, &value);
    return value;
}

std::string textOf(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_BOOLEAN: return read(plist_get_bool_val, node) ? "1" : "0";
        case PLIST_UINT:
            return std::to_string(static_cast<std::int64_t>(read(plist_get_uint_val, node)));
        case PLIST_REAL: {
            std::string text(32, '\0');
            char* const first = text.data();
            text.resize(
                std::to_chars(first, first + text.size(), read(plist_get_real_val, node)).ptr -
                first);
            return text;
        }
        default: return "";
    }
}

double numberOf(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::abs(value) <= kLargestNumber ? value : 0;
}

/// The length of the name of an array or a dictionary that the tag, past its `<` or `</`, begins
/// with; 0 for any other tag.
std::size_t nestingName(std::string_view tag) {
    for (const std::string_view name : {"array", "dict"}) {
        if (tag.starts_with(name) && tag.size() > name.size() &&
            std::string_view(" \t\n\r/>").find(tag[name.size()]) != std::string_view::npos)
            return name.size();
    }
    return 0;
}

/// Where the markup that begins at `at` ends, or `npos`. Wherever libplist might see it end later
/// than XML does, this takes the later end: in a tag or an instruction, quoted text may hold a `>`,
/// and so may a declaration's brackets.
std::size_t endOfMarkup(std::string_view text, std::size_t at) {
    const std::string_view markup = text.substr(at);
    for (const auto& [begin, end] : {std::pair{"<!--", "-->"}, {"<![CDATA[", "]]>"}}) {
        if (!markup.starts_with(begin)) continue;
        const std::size_t found = text.find(end, at + std::strlen(begin));
        return found == std::string_view::npos ? found : found + std::strlen(end);
    }
    const bool instruction = markup.starts_with("<?");
    const bool declaration = markup.starts_with("<!");
    char quote = 0;
    int brackets = 0;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char byte = text[i];
        if (quote != 0) {
            if (byte == quote) quote = 0;
        } else if (byte == '"' || byte == '\'') {
            quote = byte;
        } else if (declaration && (byte == '[' || byte == ']')) {
            brackets += byte == '[' ? 1 : -1;
        } else if (byte == '>' && brackets <= 0 && (!instruction || text[i - 1] == '?')) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

/// How deeply arrays and dictionaries nest in XML text, found in one pass without building them.
/// It may count deeper than libplist would build, never shallower: every opening counts, even one
/// in a comment or a text, and a closing only outside any markup that libplist might pass over.
int nestingOfXml(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    std::size_t markupEnd = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        const std::string_view tag = text.substr(at + 1);
        if (const std::size_t name = nestingName(tag); name > 0) {
            const std::string_view rest = tag.substr(name);
            const std::size_t ending = rest.find_first_not_of(" \t\n\r");
            if (ending == std::string_view::npos || !rest.substr(ending).starts_with("/>"))
                deepest = std::max(deepest, ++depth);
        }
        if (at < markupEnd) continue;
        if (tag.starts_with('/') && nestingName(tag.substr(1)) > 0) depth = std::max(0, depth - 1);
        markupEnd = endOfMarkup(text, at);
    }
    return deepest;
}

}  // namespace

PropertyList PropertyList::load(const std::string& name) {
    auto list = parse(readFile(resourcePath(name)).value_or(""));
    if (!list) reportMissing(name, "missing or malformed property list");
    return std::move(list).value_or(PropertyList{});
}

std::optional<PropertyList> PropertyList::parse(const std::string& bytes) {
    if (nestingOfXml(bytes) > kDeepest) return std::nullopt;
    plist_t root = nullptr;
    plist_from_xml(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    if (!root) return std::nullopt;
    PropertyList list = convert(root);
    plist_free(root);
    return list;
}

PropertyList PropertyList::convert(void* node) {
    PropertyList value;
    value.text_ = textOf(node);
    value.number_ = numberOf(value.text_);
    if (PLIST_IS_ARRAY(node)) {
        for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i) {
            value.items_.push_back(convert(plist_array_get_item(node, i)));
        }
    } else if (PLIST_IS_DICT(node)) {
        value.convertEntries(node);
    }
    return value;
}

void PropertyList::convertEntries(void* dictionary) {
    const Allocated<void> cursor(read(plist_dict_new_iter, dictionary), std::free);
    while (true) {
        char* key = nullptr;
        plist_t entry = nullptr;
        plist_dict_next_item(dictionary, cursor.get(), &key, &entry);
        const Allocated<char> ownedKey(key, std::free);
        if (!entry) return;
        items_.push_back(convert(entry));
        items_.back().key_ = key;
    }
}

const PropertyList& PropertyList::operator[](const std::string& key) const {
    static const PropertyList kAbsent;
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    return found != items_.end() ? *found : kAbsent;
}

}  // namespace floe
