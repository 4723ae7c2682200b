/*
 * Collects the pictures from their sources and bakes them in two rounds. The first round draws
 * each picture into the cache and adds those that are files of their own. The second packs the
 * atlases, which fetch their frames from that cache. Clashing frame names are found while the jobs
 * are being queued, before these run.
 */
#include "baker/art/Pictures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "baker/art/Atlas.h"
#include "baker/art/PictureRenderer.h"
#include "baker/art/SheetLibrary.h"
#include "baker/core/Files.h"
#include "baker/core/SourceError.h"
#include "baker/penguin/PenguinPictures.h"

namespace floe {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxAtlasSide = 2048;

using Frames = std::map<std::string, Picture>;

std::vector<Picture> sheetPictures(const fs::path& assets) {
    SheetLibrary library;
    std::vector<Picture> pictures;
    for (const fs::path& file : filesUnder(assets / "art", ".svg")) {
        std::ranges::move(library.pictures(library.sheet(file)), std::back_inserter(pictures));
    }
    return pictures;
}

// A new kind of picture needs one more function here. It returns nothing if its sources are absent.
using PictureSource = std::vector<Picture> (*)(const fs::path& assets);
constexpr PictureSource kPictureSources[] = {sheetPictures, penguinPictures};

void addFrame(Frames& frames, const std::string& atlas, const Picture& picture) {
    // When the name is taken, emplace changes nothing and returns the earlier entry, so the
    // message can name both sources.
    const auto [entry, isNew] = frames.emplace(picture.name, picture);
    if (isNew) return;
    throw SourceError(picture.source, atlas + " already has the frame " + picture.name + " from " +
                                          entry->second.source.string());
}

Atlas packed(const std::string& name, const Frames& frames, const PictureRenderer& renderer,
             TargetSize size) {
    Atlas atlas;
    for (const auto& [frame, picture] : frames) atlas.add(frame, renderer.pixmap(picture));
    try {
        // Borders do not shrink with the window, so a small one keeps the whole side.
        const double growth = std::max({1.0, size.scale(), size.cellScale()});
        atlas.pack(static_cast<int>(std::ceil(kMaxAtlasSide * growth)));
    } catch (const std::length_error& error) {
        // An overflow has no single culprit, so the source of the first frame by name stands for
        // the whole atlas.
        throw SourceError(frames.begin()->second.source, name + ": " + error.what());
    }
    return atlas;
}

void bakeAtlas(Bake& bake, const std::string& name, const Frames& frames) {
    const PictureRenderer renderer(bake.cache, bake.options.size);
    std::string contents;
    // The map is sorted by name, so the key does not depend on the order in which pictures were
    // collected. Renaming or redrawing one frame changes it.
    for (const auto& [frame, picture] : frames) contents += frame + renderer.keyOf(picture);
    // One entry holds both files: the list, a zero byte and the image.
    const std::string both = bake.cache.fetch(BakeCache::keyOf({"atlas 1", contents}), [&] {
        const Atlas atlas = packed(name, frames, renderer, bake.options.size);
        return atlas.plist() + '\0' + atlas.image().toPng();
    });
    // The list is XML text and cannot contain a zero byte, so the first one ends it; the image
    // after it may contain more.
    const size_t zero = both.find('\0');
    const fs::path& source = frames.begin()->second.source;
    bake.files.add("img/" + name + ".plist", both.substr(0, zero), source);
    bake.files.add("img/" + name + ".png", both.substr(zero + 1), source);
}

// A frame is drawn into the cache, where its atlas finds it later.
void bakePicture(Bake& bake, const Picture& picture) {
    // Frames of an atlas are drawn as well, though the result is dropped here: this spreads the
    // drawing over the jobs.
    std::string png = PictureRenderer(bake.cache, bake.options.size).png(picture);
    if (picture.atlases.empty()) bake.files.add(picture.name, std::move(png), picture.source);
}

}  // namespace

std::vector<Picture> collectPictures(const fs::path& assets) {
    std::vector<Picture> pictures;
    for (const PictureSource source : kPictureSources) {
        std::ranges::move(source(assets), std::back_inserter(pictures));
    }
    return pictures;
}

void bakePictures(Bake& bake) {
    std::map<std::string, Frames> atlases;
    for (Picture& picture : collectPictures(bake.options.assets)) {
        // Copies the picture into each of its atlases, which must happen before the next line
        // moves it away.
        for (const std::string& atlas : picture.atlases) addFrame(atlases[atlas], atlas, picture);
        bake.jobs.add([&bake, picture = std::move(picture)] { bakePicture(bake, picture); });
    }
    for (auto& atlas : atlases) {
        bake.laterJobs.add(
            [&bake, atlas = std::move(atlas)] { bakeAtlas(bake, atlas.first, atlas.second); });
    }
}

}  // namespace floe
