#include "io/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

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
    int brackets = 0;
    for (std::size_t i = text.find_first_of("\"'[]>", at + 1); i != std::string_view::npos;
         i = text.find_first_of("\"'[]>", i + 1)) {
        const char byte = text[i];
        if (byte == '"' || byte == '\'') {
            i = text.find(byte, i + 1);
            if (i == std::string_view::npos) break;
        } else if (byte != '>') {
            if (declaration) brackets += byte == '[' ? 1 : -1;
        } else if (brackets <= 0 && (!instruction || text[i - 1] == '?')) {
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

std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// An object of a binary list, as far as nesting goes.
struct BinaryObject {
    bool readable = false;
    /// An array, a set or a dictionary.
    bool container = false;
    /// Where its references begin, and how many there are: a dictionary's keys, then its values.
    std::size_t references = 0;
    std::uint64_t count = 0;
};

/// A binary list: a header, the objects, a table of where each begins, and a trailer that gives
/// the sizes of offsets and references, how many objects there are, which is the top one and
/// where the table begins.
class BinaryList {
public:
    explicit BinaryList(std::string_view bytes) : bytes_(bytes) {
        if (bytes.size() < kHeader + kTrailer) return;
        end_ = bytes.size() - kTrailer;
        offsetSize_ = static_cast<unsigned char>(bytes[end_ + 6]);
        referenceSize_ = static_cast<unsigned char>(bytes[end_ + 7]);
        count_ = bigEndian(bytes, end_ + 8, 8);
        top_ = bigEndian(bytes, end_ + 16, 8);
        table_ = bigEndian(bytes, end_ + 24, 8);
        readable_ = offsetSize_ >= 1 && offsetSize_ <= 8 && referenceSize_ >= 1 &&
                    referenceSize_ <= 8 && table_ <= end_ &&
                    count_ <= (end_ - table_) / offsetSize_ && top_ < count_;
    }

    /// Whether libplist can build the list with its arrays, sets and dictionaries nested at most
    /// `deepest` deep, in at most one node for each byte, found without building it. libplist
    /// builds a node for each reference it follows, so a list of more nodes than bytes has
    /// containers that are shared and would be built again and again. Not where a reference or a
    /// length leads outside the bytes, or a container holds itself.
    bool isModest(int deepest) const {
        if (!readable_) return false;
        // Of each object seen: how deeply containers nest in it, itself included (0 for anything
        // else), and how many nodes it makes. Shared objects are thus walked once.
        constexpr std::int8_t kUnseen = -1;
        constexpr std::int8_t kOnPath = -2;
        std::vector<std::int8_t> nestings(count_, kUnseen);
        std::vector<std::uint64_t> nodes(count_, 1);
        struct Step {
            std::uint64_t object;
            std::size_t next;
            std::uint64_t left;
            int nesting;
            std::uint64_t nodes;
        };
        std::vector<Step> path;
        const auto enter = [&](std::uint64_t object) {
            const BinaryObject read = objectAt(object);
            if (!read.readable || path.size() == static_cast<std::size_t>(deepest)) return false;
            nestings[object] = read.container ? kOnPath : 0;
            if (read.container) path.push_back({object, read.references, read.count, 1, 1});
            return true;
        };
        if (!enter(top_)) return false;
        while (!path.empty()) {
            const Step step = path.back();
            if (step.left == 0) {
                path.pop_back();
                nestings[step.object] = static_cast<std::int8_t>(step.nesting);
                nodes[step.object] = step.nodes;
                if (path.empty()) return true;
                Step& holder = path.back();
                holder.nesting = std::max(holder.nesting, step.nesting + 1);
                holder.nodes += step.nodes;
                if (holder.nesting > deepest || holder.nodes > bytes_.size()) return false;
                continue;
            }
            const std::uint64_t child = bigEndian(bytes_, step.next, referenceSize_);
            path.back().next += referenceSize_;
            --path.back().left;
            if (child >= count_ || nestings[child] == kOnPath) return false;
            if (nestings[child] == kUnseen && !enter(child)) return false;
            if (nestings[child] < 0) continue;
            // A leaf, or a container walked before.
            Step& holder = path.back();
            holder.nesting = std::max(holder.nesting, nestings[child] + 1);
            holder.nodes += nodes[child];
            if (holder.nesting > deepest || holder.nodes > bytes_.size()) return false;
        }
        return true;
    }

private:
    static constexpr std::size_t kHeader = 8;
    static constexpr std::size_t kTrailer = 32;

    BinaryObject objectAt(std::uint64_t object) const {
        const std::uint64_t at = bigEndian(bytes_, table_ + object * offsetSize_, offsetSize_);
        if (at < kHeader || at >= end_) return {};
        const auto marker = static_cast<unsigned char>(bytes_[at]);
        const unsigned kind = marker >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD) return {.readable = true};
        std::uint64_t length = marker & 0xF;
        std::size_t references = at + 1;
        if (length == 0xF) {
            // The length follows as an integer of 1, 2, 4 or 8 bytes.
            if (references >= end_) return {};
            const auto lengthMarker = static_cast<unsigned char>(bytes_[references]);
            const std::size_t size = std::size_t{1} << (lengthMarker & 0xF);
            if (lengthMarker >> 4 != 1 || size > 8 || end_ - references - 1 < size) return {};
            length = bigEndian(bytes_, references + 1, size);
            references += 1 + size;
        }
        const std::uint64_t room = (end_ - references) / referenceSize_;
        if (length > room || (kind == 0xD && length > room / 2)) return {};
        return {true, true, references, kind == 0xD ? 2 * length : length};
    }

    std::string_view bytes_;
    bool readable_ = false;
    std::size_t end_ = 0;
    std::size_t offsetSize_ = 0;
    std::size_t referenceSize_ = 0;
    std::uint64_t count_ = 0;
    std::uint64_t top_ = 0;
    std::uint64_t table_ = 0;
};

/// What an XML reader reads: the text without a byte-order mark, with each CRLF or lone CR a line
/// feed.
std::string asXmlReadsIt(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\r', at), bytes.size());
        text.append(bytes.substr(at, end - at));
        if (end == bytes.size()) break;
        text += '\n';
        at = end + (bytes.substr(end).starts_with("\r\n") ? 2 : 1);
    }
    return text;
}

}  // namespace

PropertyList PropertyList::load(const std::string& name) {
    auto list = parse(readFile(resourcePath(name), kLargestPropertyList).value_or(""));
    if (!list) reportMissing(name, "missing or malformed property list");
    return std::move(list).value_or(PropertyList{});
}

std::optional<PropertyList> PropertyList::parse(const std::string& bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    const bool binary = plist_is_binary(bytes.data(), length) != 0;
    const std::string xml = binary ? std::string() : asXmlReadsIt(bytes);
    const std::string& source = binary ? bytes : xml;
    if (binary ? !BinaryList(source).isModest(kDeepest) : nestingOfXml(source) > kDeepest)
        return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(source.data(), static_cast<std::uint32_t>(source.size()), &root);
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
