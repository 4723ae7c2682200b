#include "io/Settings.h"

#include <plist/plist.h>

#include "core/Report.h"
#include "io/Files.h"
#include "io/PropertyList.h"

namespace floe {

Settings::Settings(std::string path) : path_(std::move(path)) {
    if (!fileExists(path_)) return;
    const auto stored = PropertyList::parse(readFile(path_, kLargestPropertyList).value_or(""));
    if (!stored) {
        reportError(path_ + ": damaged settings");
        return;
    }
    for (const PropertyList& entry : stored->items()) flags_[entry.key()] = entry.flag();
}

bool Settings::getFlag(const std::string& key, bool fallback) const {
    const auto found = flags_.find(key);
    return found != flags_.end() ? found->second : fallback;
}

void Settings::setFlag(const std::string& key, bool value) {
    if (saved_ && getFlag(key, !value) == value) return;
    flags_[key] = value;
    saved_ = save();
}

bool Settings::save() const {
    plist_t dictionary = plist_new_dict();
    for (const auto& [key, value] : flags_)
        plist_dict_set_item(dictionary, key.c_str(), plist_new_bool(value));
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(dictionary, &xml, &length);
    const bool saved = writeFileSafely(path_, {xml, length});
    plist_to_xml_free(xml);
    plist_free(dictionary);
    return saved;
}

}  // namespace floe
