#include "io/PropertyList.h"

#include <libxml/SAX2.h>
#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Report.h"
#include "io/Files.h"

namespace floe {
namespace {

/// Beyond this a number counts as 0, so that no conversion overflows.
constexpr double kLargestNumber = 1e9;

template <class T>
using Allocated = std::unique_ptr<T, decltype(&std::free)>;

template <class Value>
Value read(void (*getter)(plist_t, Value*), plist_t node) {
    Value value{};
    getter(node, &value);
    return value;
}

std::string textOfReal(double value) {
    std::string text(32, '\0');
    char* const first = text.data();
    text.resize(std::to_chars(first, first + text.size(), value).ptr - first);
    return text;
}

std::string textOf(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_BOOLEAN: return read(plist_get_bool_val, node) ? "1" : "0";
        case PLIST_UINT:
            return std::to_string(static_cast<std::int64_t>(read(plist_get_uint_val, node)));
        case PLIST_REAL: return textOfReal(read(plist_get_real_val, node));
        default: return "";
    }
}

double numberOf(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::abs(value) <= kLargestNumber ? value : 0;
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
            if (!read.readable ||
                (read.container && path.size() == static_cast<std::size_t>(deepest)))
                return false;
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

/// What an element of an XML list is, by its name.
enum class Tag {
    kNone,
    kPlist,
    kDict,
    kArray,
    kKey,
    kString,
    kInteger,
    kReal,
    kTrue,
    kFalse,
    kDate,
    kData
};

Tag tagOf(const xmlNode* node) {
    if (node->type != XML_ELEMENT_NODE || (node->ns && node->ns->prefix)) return Tag::kNone;
    static constexpr std::pair<std::string_view, Tag> kTags[] = {
        {"plist", Tag::kPlist}, {"dict", Tag::kDict},     {"array", Tag::kArray},
        {"key", Tag::kKey},     {"string", Tag::kString}, {"integer", Tag::kInteger},
        {"real", Tag::kReal},   {"true", Tag::kTrue},     {"false", Tag::kFalse},
        {"date", Tag::kDate},   {"data", Tag::kData}};
    const std::string_view name(reinterpret_cast<const char*>(node->name));
    for (const auto& [written, tag] : kTags) {
        if (name == written) return tag;
    }
    return Tag::kNone;
}

bool holdsOthers(Tag tag) {
    return tag == Tag::kPlist || tag == Tag::kDict || tag == Tag::kArray;
}

/// Where the content of an element lies among the bytes, past its start tag and up to its end tag.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Written as `<name/>`.
    bool empty = false;
};

/// The bytes of an XML list as libxml2 reads them, with where the content of each element lies:
/// libplist takes a number from there as it stands, references and all, and refuses a key
/// written `<key/>` in a dictionary. The entities that a list declares are not kept, so none is
/// ever expanded, and nothing is fetched from elsewhere. libxml2 refuses elements nested more
/// than 256 deep.
class XmlList {
public:
    explicit XmlList(std::string_view bytes) : bytes_(bytes) {
        [[maybe_unused]] static const bool initialised = (xmlInitParser(), true);
        // No XML holds a NUL, and libxml2 would take one for the end of the bytes.
        if (bytes.size() > std::numeric_limits<int>::max() ||
            bytes.find('\0') != std::string_view::npos)
            return;
        // Lists are UTF-8, and libxml2 would say aloud what it cannot convert from another form.
        const xmlCharEncoding form = xmlDetectCharEncoding(
            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
        if (form != XML_CHAR_ENCODING_NONE && form != XML_CHAR_ENCODING_UTF8) return;
        parser_.reset(xmlNewParserCtxt());
        if (!parser_) return;
        xmlSAXHandler& events = *parser_->sax;
        events.startElementNs = started;
        events.endElementNs = ended;
        events.characters = events.ignorableWhitespace = characters;
        events.entityDecl = [](void*, const xmlChar*, int, const xmlChar*, const xmlChar*,
                               xmlChar*) {};
        events.resolveEntity = [](void*, const xmlChar*, const xmlChar*) -> xmlParserInputPtr {
            return nullptr;
        };
        events.internalSubset = declared;
        // Past the declaration: nothing is loaded from elsewhere.
        events.externalSubset = [](void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
            of(context).declarationEnd_ = xmlByteConsumed(static_cast<xmlParserCtxtPtr>(context));
        };
        events.serror = [](void*, xmlErrorPtr) {};
        parser_->_private = this;
        document_.reset(xmlCtxtReadMemory(
            parser_.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC));
    }

    /// The top element, or null where the bytes are no XML or are read otherwise by libplist.
    const xmlNode* root() const {
        if (!document_ || refused_ || !declarationReadAlike()) return nullptr;
        for (const xmlNode* node = document_->children; node; node = node->next) {
            if (!readAlike(node)) return nullptr;
        }
        return xmlDocGetRootElement(document_.get());
    }

    /// Whether libplist passes over a comment or an instruction where XML does. In an
    /// instruction it takes quotes to hold text, and would pass over its end in a quoted one.
    static bool readAlike(const xmlNode* node) {
        return node->type != XML_PI_NODE || !node->content ||
               std::ranges::count(std::string_view(reinterpret_cast<const char*>(node->content)),
                                  '"') %
                       2 ==
                   0;
    }

    const Span& spanOf(const xmlNode* element) const {
        return *static_cast<const Span*>(element->_private);
    }

    /// The text of an element that holds none, or nothing for one that holds an element or an
    /// instruction, which libplist refuses, or a reference to an entity.
    static std::optional<std::string> textIn(const xmlNode* element) {
        std::string text;
        for (const xmlNode* child = element->children; child; child = child->next) {
            if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
                if (child->content) text += reinterpret_cast<const char*>(child->content);
            } else if (child->type != XML_COMMENT_NODE) {
                return std::nullopt;
            }
        }
        return text;
    }

    /// The text of a number as libplist takes it: without resolving a reference.
    std::optional<std::string> numberIn(const xmlNode* element) const {
        auto text = textIn(element);
        const Span& span = spanOf(element);
        const std::string_view written = bytes_.substr(span.begin, span.end - span.begin);
        if (!text || written.find('&') == std::string_view::npos) return text;
        if (written.find('<') != std::string_view::npos) return std::nullopt;
        return std::string(written);
    }

private:
    /// Whether libplist ends the document type declaration where XML does: it knows no single
    /// quotes and no comments or instructions there, and ends a declaration with brackets only
    /// where a `]` is followed at once by the `>`.
    bool declarationReadAlike() const {
        if (declarationBegin_ == std::string_view::npos) return true;
        if (declarationEnd_ < 0 || static_cast<std::size_t>(declarationEnd_) > bytes_.size())
            return false;
        const std::string_view declaration = bytes_.substr(
            declarationBegin_, static_cast<std::size_t>(declarationEnd_) - declarationBegin_);
        bool quoted = false;
        bool bracketed = false;
        for (const char byte : declaration) {
            if (byte == '"') quoted = !quoted;
            if (byte == '[' && !quoted) bracketed = true;
        }
        return declaration.find('\'') == std::string_view::npos &&
               declaration.find("<!--") == std::string_view::npos &&
               declaration.find("<?") == std::string_view::npos && !quoted &&
               (!bracketed || declaration.ends_with("]>"));
    }

    static void declared(void* context, const xmlChar* name, const xmlChar* publicId,
                         const xmlChar* systemId) {
        xmlSAX2InternalSubset(context, name, publicId, systemId);
        // Past the name and any identifiers, at the `[` or the `>`.
        const long at = xmlByteConsumed(static_cast<xmlParserCtxtPtr>(context));
        XmlList& list = of(context);
        if (at >= 0 && static_cast<std::size_t>(at) <= list.bytes_.size())
            list.declarationBegin_ = list.bytes_.rfind("<!DOCTYPE", static_cast<std::size_t>(at));
    }

    static XmlList& of(void* parser) {
        return *static_cast<XmlList*>(static_cast<xmlParserCtxtPtr>(parser)->_private);
    }

    static void started(void* context, const xmlChar* name, const xmlChar* prefix,
                        const xmlChar* space, int spaces, const xmlChar** declared, int attributes,
                        int defaulted, const xmlChar** values) {
        xmlSAX2StartElementNs(context, name, prefix, space, spaces, declared, attributes, defaulted,
                              values);
        const auto parser = static_cast<xmlParserCtxtPtr>(context);
        XmlList& list = of(context);
        xmlNode* const element = parser->node;
        // Past the name and the attributes, at the `>` or the `/>`, in bytes as given.
        const long at = xmlByteConsumed(parser);
        const xmlParserInputBuffer* const input = parser->input ? parser->input->buf : nullptr;
        if (!element || element->_private || !input || input->encoder || at < 0 ||
            static_cast<std::size_t>(at) >= list.bytes_.size() ||
            (list.bytes_[at] != '>' && list.bytes_[at] != '/')) {
            list.refused_ = true;
            return;
        }
        // libplist ends a tag at the first `>` that no double quotes hold, and knows no single
        // ones.
        if (attributes > 0 || spaces > 0) {
            const std::size_t tag = list.bytes_.rfind('<', static_cast<std::size_t>(at));
            bool quoted = false;
            for (std::size_t i = tag; i < static_cast<std::size_t>(at) && !list.refused_; ++i) {
                if (list.bytes_[i] == '"') quoted = !quoted;
                if (list.bytes_[i] == '>' && !quoted) list.refused_ = true;
            }
            if (quoted || tag == std::string_view::npos) list.refused_ = true;
        }
        const bool empty = list.bytes_[at] == '/';
        list.spans_.push_back(
            {static_cast<std::size_t>(at) + 1, static_cast<std::size_t>(at) + 1, empty});
        element->_private = &list.spans_.back();
    }

    static void ended(void* context, const xmlChar* name, const xmlChar* prefix,
                      const xmlChar* space) {
        const auto parser = static_cast<xmlParserCtxtPtr>(context);
        XmlList& list = of(context);
        if (const xmlNode* element = parser->node; element && element->_private && !list.refused_) {
            Span& span = *static_cast<Span*>(element->_private);
            // Just past the end tag.
            const long at = xmlByteConsumed(parser);
            const std::size_t tag =
                at > 0 ? list.bytes_.rfind('<', at - 1) : std::string_view::npos;
            if (!span.empty) {
                if (tag == std::string_view::npos || tag < span.begin ||
                    tag + 1 >= list.bytes_.size() || list.bytes_[tag + 1] != '/') {
                    list.refused_ = true;
                } else {
                    span.end = tag;
                }
            }
        }
        xmlSAX2EndElementNs(context, name, prefix, space);
    }

    static void characters(void* context, const xmlChar* text, int length) {
        xmlSAX2Characters(context, text, length);
        const auto parser = static_cast<xmlParserCtxtPtr>(context);
        // A reference between the values of an array or a dictionary, even to a space, is text
        // there to libplist; nothing but text ends at a `;`.
        const xmlParserInput* const input = parser->input;
        if (parser->node && holdsOthers(tagOf(parser->node)) && input && input->cur > input->base &&
            input->cur[-1] == ';')
            of(context).refused_ = true;
    }

    std::string_view bytes_;
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser_{nullptr,
                                                                         xmlFreeParserCtxt};
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document_{nullptr, xmlFreeDoc};
    /// Each element's, which it points to: a deque keeps them where they are as it grows.
    std::deque<Span> spans_;
    /// Where the document type declaration begins, and just past its end.
    std::size_t declarationBegin_ = std::string_view::npos;
    long declarationEnd_ = -1;
    bool refused_ = false;
};

/// An integer as libplist reads one: past any space, a sign, then what `strtoull` reads of the
/// rest in any base that C writes, taken as signed.
std::string textOfInteger(std::string_view written) {
    const std::size_t first = written.find_first_not_of(" \t\n\r");
    written.remove_prefix(std::min(first, written.size()));
    const bool negative = written.starts_with('-');
    if (negative || written.starts_with('+')) written.remove_prefix(1);
    const std::string digits(written);
    std::uint64_t value = std::strtoull(digits.c_str(), nullptr, 0);
    if (negative) value = 0 - value;
    return std::to_string(static_cast<std::int64_t>(value));
}

}  // namespace

PropertyList PropertyList::load(const std::string& name) {
    auto list = parse(readFile(resourcePath(name), kLargestPropertyList).value_or(""));
    if (!list) reportMissing(name, "missing or malformed property list");
    return std::move(list).value_or(PropertyList{});
}

std::optional<PropertyList> PropertyList::parse(const std::string& bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    if (plist_is_binary(bytes.data(), length) == 0) {
        std::string_view xml = bytes;
        if (xml.starts_with("\xEF\xBB\xBF")) xml.remove_prefix(3);
        return fromXml(xml);
    }
    if (!BinaryList(bytes).isModest(kDeepestPropertyList)) return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), length, &root);
    if (!root) return std::nullopt;
    PropertyList list = convert(root);
    plist_free(root);
    return list;
}

/// Built from libxml2's tree without recursion, as libplist reads the same list where it reads it
/// as XML does.
std::optional<PropertyList> PropertyList::fromXml(std::string_view bytes) {
    const XmlList xml(bytes);
    const xmlNode* const root = xml.root();
    if (!root) return std::nullopt;
    // Each array and dictionary being built, below what holds the one value of the list.
    struct Open {
        const xmlNode* next;
        PropertyList* value;
        Tag tag;
        std::optional<std::string> key = std::nullopt;
        /// Where each key of a dictionary stands: a key given again keeps its place, as in
        /// libplist, and takes the later value.
        std::unordered_map<std::string, std::size_t> places = {};
    };
    PropertyList top;
    std::vector<Open> open;
    open.push_back({tagOf(root) == Tag::kPlist ? root->children : root, &top, Tag::kPlist});
    while (!open.empty()) {
        Open& holder = open.back();
        const xmlNode* const node = holder.next;
        if (!node) {
            // A key without a value is dropped, as libplist drops it.
            open.pop_back();
            continue;
        }
        holder.next = node->next;
        if (!XmlList::readAlike(node)) return std::nullopt;
        if (node->type == XML_COMMENT_NODE || node->type == XML_PI_NODE ||
            (node->type == XML_TEXT_NODE && xmlIsBlankNode(node)))
            continue;
        const Tag tag = tagOf(node);
        if (tag == Tag::kNone || tag == Tag::kPlist) return std::nullopt;
        std::vector<PropertyList>& items = holder.value->items_;
        PropertyList* value = nullptr;
        if (holder.tag == Tag::kDict) {
            if (tag == Tag::kKey) {
                if (holder.key || xml.spanOf(node).empty) return std::nullopt;
                holder.key = XmlList::textIn(node);
                if (!holder.key) return std::nullopt;
                continue;
            }
            if (!holder.key) return std::nullopt;
            const auto [place, added] = holder.places.try_emplace(*holder.key, items.size());
            if (added) {
                items.emplace_back();
            } else {
                items[place->second] = PropertyList();
            }
            value = &items[place->second];
            value->key_ = std::move(*holder.key);
            holder.key.reset();
        } else {
            // What holds the list holds one value.
            if (holder.tag == Tag::kPlist && !items.empty()) return std::nullopt;
            value = &items.emplace_back();
        }
        if (tag == Tag::kArray || tag == Tag::kDict) {
            if (open.size() > static_cast<std::size_t>(kDeepestPropertyList)) return std::nullopt;
            open.push_back({node->children, value, tag});
            continue;
        }
        const auto text =
            tag == Tag::kInteger || tag == Tag::kReal ? xml.numberIn(node) : XmlList::textIn(node);
        if (!text) return std::nullopt;
        switch (tag) {
            case Tag::kInteger: value->text_ = textOfInteger(*text); break;
            case Tag::kReal: value->text_ = textOfReal(std::strtod(text->c_str(), nullptr)); break;
            case Tag::kTrue: value->text_ = "1"; break;
            case Tag::kFalse: value->text_ = "0"; break;
            case Tag::kKey:
            case Tag::kString: value->text_ = *text; break;
            default: break;
        }
        value->number_ = numberOf(value->text_);
    }
    if (top.items_.size() != 1) return std::nullopt;
    return std::move(top.items_.front());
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
