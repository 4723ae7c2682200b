/*
 * Hashes inputs into a key and keeps each result in a file named by it, so make runs only when
 * that file is absent.
 */
#include "baker/core/BakeCache.h"

#include <glib.h>

#include <memory>

#include "baker/core/Files.h"

namespace floe {

std::string BakeCache::keyOf(std::initializer_list<std::string_view> inputs) {
    const std::unique_ptr<GChecksum, void (*)(GChecksum*)> sum(g_checksum_new(G_CHECKSUM_MD5),
                                                               g_checksum_free);
    for (const std::string_view input : inputs) {
        // Hashing each length too keeps the inputs ab, c apart from a, bc.
        const gssize size = std::ssize(input);
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(&size), sizeof size);
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(input.data()), size);
    }
    return g_checksum_get_string(sum.get());
}

std::string BakeCache::fetch(const std::string& key,
                             const std::function<std::string()>& make) const {
    const std::filesystem::path entry = folder_ / key.substr(0, 2) / key;
    if (std::filesystem::exists(entry)) return readBytes(entry);
    // Threads that miss the same key at once each make the result. If make throws, nothing is
    // stored.
    std::string bytes = make();
    writeBytes(entry, bytes);
    return bytes;
}

}  // namespace floe
