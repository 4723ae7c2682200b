/*
 * Collects named results in memory under a lock and writes them out only when store is called. The
 * manifest left by one store tells the next which files it may remove.
 */
#include "baker/core/BakedFiles.h"

#include <fstream>

#include "baker/core/Files.h"
#include "baker/core/SourceError.h"

namespace floe {
namespace {

namespace fs = std::filesystem;

// Lists what the last bake wrote: nothing else in the folder is ever removed.
constexpr char kManifest[] = ".baked";

// Refuses ../a, a/../b, a name that ends in a slash, and an empty one, which has_filename rejects
// before begin() is read.
bool staysInside(const fs::path& name) {
    return name.is_relative() && name.has_filename() && name == name.lexically_normal() &&
           *name.begin() != "..";
}

bool writeIfChanged(const fs::path& file, const std::string& bytes) {
    if (fs::exists(file) && readBytes(file) == bytes) return false;
    writeBytes(file, bytes);
    return true;
}

}  // namespace

void BakedFiles::add(const std::string& name, std::string bytes, const fs::path& source) {
    if (!staysInside(name)) throw SourceError(source, name + " lies outside the resources");
    const std::scoped_lock lock(mutex_);
    if (!files_.emplace(name, std::move(bytes)).second) {
        throw SourceError(source, name + " is made twice");
    }
}

bool BakedFiles::contains(const std::string& name) const {
    const std::scoped_lock lock(mutex_);
    return files_.contains(name);
}

int BakedFiles::store(const fs::path& folder) const {
    const std::scoped_lock lock(mutex_);
    // Has to come before the manifest is rewritten, as it reads the old one. It relies on the lock
    // held here and must not take it again.
    removeStale(folder);
    std::string manifest;
    int written = 0;
    for (const auto& [name, bytes] : files_) {
        // Adds 1 for a file that was written and 0 for one left alone; the manifest is not
        // counted.
        written += writeIfChanged(folder / name, bytes);
        manifest += name + '\n';
    }
    writeIfChanged(folder / kManifest, manifest);
    return written;
}

void BakedFiles::removeStale(const fs::path& folder) const {
    std::ifstream manifest(folder / kManifest);
    for (std::string name; std::getline(manifest, name);) {
        if (!files_.contains(name) && staysInside(name)) fs::remove(folder / name);
    }
}

}  // namespace floe
