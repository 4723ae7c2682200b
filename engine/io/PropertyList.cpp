#include "io/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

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

}  // namespace

PropertyList PropertyList::load(const std::string& name) {
    auto list = parse(readFile(resourcePath(name), kLargestPropertyList).value_or(""));
    if (!list) reportMissing(name, "missing or malformed property list");
    return std::move(list).value_or(PropertyList{});
}

std::optional<PropertyList> PropertyList::parse(const std::string& bytes) {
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
