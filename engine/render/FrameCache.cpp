#include "render/FrameCache.h"

#include <filesystem>

#include "core/Report.h"
#include "io/PropertyList.h"
#include "render/TextureCache.h"

namespace floe {
namespace {

enum Field { kX, kY, kWidth, kHeight, kLeft, kTop, kFullWidth, kFullHeight, kFieldCount };

Ref<SpriteFrame> readFrame(const PropertyList& entry, const Ref<Texture>& texture) {
    const auto field = [&](Field which) { return entry.items()[which].number(); };
    auto frame = make<SpriteFrame>();
    frame->name = entry.key();
    frame->texture = texture;
    frame->area = {{field(kX), field(kY)}, {field(kWidth), field(kHeight)}};
    frame->hole = texture->getAlphaMap().findHole(frame->area);
    frame->ink = texture->getAlphaMap().findInk(frame->area, frame->hole);
    frame->solid = texture->getAlphaMap().findSolid(frame->area);
    frame->offset = {field(kLeft), field(kFullHeight) - field(kTop) - field(kHeight)};
    frame->size = {field(kFullWidth), field(kFullHeight)};
    return frame;
}

}  // namespace

void FrameCache::addAtlas(const std::string& plistPath) {
    const auto atlas = PropertyList::load(plistPath);
    const auto& entries = atlas["frames"].items();
    if (entries.empty()) return reportMissing(plistPath, "not an atlas");

    const auto texture =
        textureCache().load(std::filesystem::path(plistPath).replace_extension(".png"));
    for (const PropertyList& entry : entries) {
        if (entry.items().size() == kFieldCount) {
            frames_[entry.key()] = readFrame(entry, texture);
        } else {
            reportMissing(plistPath, "malformed frame " + entry.key());
        }
    }
}

Ref<SpriteFrame> FrameCache::find(const std::string& name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    reportMissing(name, "no such frame");
    auto standIn = make<SpriteFrame>();
    standIn->name = name;
    // Not empty: layouts divide by a picture's size, and tile with it.
    standIn->size = {32, 32};
    return standIn;
}

void FrameCache::purge() {
    frames_.clear();
}

}  // namespace floe
