/*
 * Flags are read from a property list once, at construction, and then answered from memory. Each
 * change rewrites the whole file from that map, once the file is known to be sound, missing or
 * kept aside.
 */
#include "io/Settings.h"

#include <plist/plist.h>

#include "core/Report.h"
#include "io/Files.h"
#include "io/PropertyList.h"

namespace floe {

namespace {

FileBytes readSettings(const std::string& path) {
    return readFile(path, Settings::kLargest);
}

std::optional<PropertyList> parse(const FileBytes& bytes) {
    return bytes ? PropertyList::parse(*bytes) : std::nullopt;
}

}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) {
    const FileBytes bytes = readSettings(path_);
    const auto stored = parse(bytes);
    if (stored) {
        // An entry of another type becomes a flag by its number, nonzero being true, and is
        // written back as a boolean.
        for (const PropertyList& entry : stored->items()) flags_[entry.key()] = entry.flag();
    } else if (bytes.fault == FileBytes::unreadable) {
        reportError(path_ + ": unreadable settings: " + bytes.error);
    } else if (bytes.fault != FileBytes::missing) {
        reportError(path_ + ": damaged settings" + (bytes ? "" : ": " + bytes.error));
    }
    safeToOverwrite_ = stored || bytes.fault == FileBytes::missing;
}

bool Settings::getFlag(const std::string& key, bool fallback) const {
    const auto found = flags_.find(key);
    return found != flags_.end() ? found->second : fallback;
}

void Settings::setFlag(const std::string& key, bool value) {
    // The fallback is the opposite of `value`, so a key not yet held never passes for unchanged.
    // After a failed save, even an unchanged value tries again.
    if (saved_ && getFlag(key, !value) == value) return;
    flags_[key] = value;
    saved_ = save();
}

bool Settings::save() {
    if (!safeToOverwrite_) {
        // Read afresh, since the file may have changed since construction. Once this succeeds,
        // later saves skip it.
        const FileBytes bytes = readSettings(path_);
        safeToOverwrite_ = parse(bytes) || keepDamaged(path_, bytes);
        if (!safeToOverwrite_) return false;
    }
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
