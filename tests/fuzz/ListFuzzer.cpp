#include <plist/plist.h>

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "Fuzzing.h"
#include "io/PropertyList.h"

namespace floe {
namespace {

/// Whether the text gives back the number exactly.
template <class Number>
bool tells(const std::string& text, Number number) {
    Number told{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), told);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    return told == number ||
           (std::isnan(static_cast<double>(told)) && std::isnan(static_cast<double>(number)));
}

/// Whether one value holds what libplist made of the same bytes: the same texts, numbers and flags,
/// the same elements in order, and the same entries under the same keys.
bool holdsWhatLibplistMade(const PropertyList& value, plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_STRING: return value.text() == plist_get_string_ptr(node, nullptr);
        case PLIST_BOOLEAN: {
            std::uint8_t flag = 0;
            plist_get_bool_val(node, &flag);
            return value.flag() == (flag != 0) && value.text() == (flag != 0 ? "1" : "0");
        }
        case PLIST_UINT: {
            std::uint64_t number = 0;
            plist_get_uint_val(node, &number);
            return tells(value.text(), static_cast<std::int64_t>(number));
        }
        case PLIST_REAL: {
            double number = 0;
            plist_get_real_val(node, &number);
            return tells(value.text(), number);
        }
        case PLIST_ARRAY: return value.items().size() == plist_array_get_size(node);
        case PLIST_DICT: return value.items().size() == plist_dict_get_size(node);
        default: return value.text().empty() && value.items().empty();
    }
}

}  // namespace
}  // namespace floe

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace floe;
    const std::string bytes(asBytes(data, size));
    const auto list = PropertyList::parse(bytes);
    if (list) {
        // No deeper than the bound, whatever markup the bytes hold.
        std::vector<std::pair<const PropertyList*, int>> open = {{&*list, 1}};
        while (!open.empty()) {
            const auto [value, depth] = open.back();
            open.pop_back();
            require(depth <= kDeepestPropertyList || value->items().empty(), "a bounded depth");
            for (const PropertyList& item : value->items()) open.emplace_back(&item, depth + 1);
        }
    }
    // What ours refuses may be too deep or too large for libplist to read safely; XML with a
    // byte-order mark or CR line ends is read as an XML reader reads it, not as libplist would.
    const bool binary = plist_is_binary(bytes.data(), static_cast<std::uint32_t>(size)) != 0;
    const bool asItIs =
        binary || (!bytes.starts_with("\xEF\xBB\xBF") && bytes.find('\r') == std::string::npos);
    if (!list || !asItIs) return 0;
    // libplist's reader of each form, which takes no list under 8 bytes when asked to tell the
    // form itself.
    plist_t root = nullptr;
    (binary ? plist_from_bin : plist_from_xml)(bytes.data(), static_cast<std::uint32_t>(size),
                                               &root);
    require(root != nullptr, "a list only where libplist makes one");
    // Side by side, without a recursion of our own.
    std::vector<std::pair<const PropertyList*, plist_t>> pending = {{&*list, root}};
    while (!pending.empty()) {
        const auto [value, node] = pending.back();
        pending.pop_back();
        require(holdsWhatLibplistMade(*value, node), "what libplist makes of the bytes");
        if (PLIST_IS_ARRAY(node)) {
            for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i)
                pending.emplace_back(&value->items()[i], plist_array_get_item(node, i));
        } else if (PLIST_IS_DICT(node)) {
            for (const PropertyList& entry : value->items()) {
                const plist_t found = plist_dict_get_item(node, entry.key().c_str());
                require(found != nullptr, "every key that libplist made");
                pending.emplace_back(&entry, found);
            }
        }
    }
    plist_free(root);
    return 0;
}
