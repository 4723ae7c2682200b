#include "render/FrameCache.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <limits>

#include "core/Report.h"
#include "io/PropertyList.h"
#include "render/TextureCache.h"

namespace floe {
namespace {

enum Field { kX, kY, kWidth, kHeight, kLeft, kTop, kFullWidth, kFullHeight, kFieldCount };

using Fields = std::array<float, kFieldCount>;

/// Read from the text in full, and not a number where there is none: a property list counts a
/// number beyond reason as 0, which would pass for a place or size.
Fields fieldsOf(const PropertyList& entry) {
    Fields fields;
    fields.fill(std::numeric_limits<float>::quiet_NaN());
    for (std::size_t i = 0; i < fields.size() && i < entry.items().size(); ++i) {
        const std::string& text = entry.items()[i].text();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        constexpr double kLargest = std::numeric_limits<float>::max();
        if (error == std::errc{} && end == text.data() + text.size())
            fields[i] = static_cast<float>(std::clamp(value, -kLargest, kLargest));
    }
    return fields;
}

/// What is wrong with a frame, or "" if nothing is. Its trimmed part must lie within the atlas's
/// picture, unless that could not be had and was reported already, and within its whole picture.
std::string damageOf(const PropertyList& entry, const Fields& field, const Texture& texture) {
    if (entry.items().size() != kFieldCount) return "malformed frame " + entry.key();
    const Size part{field[kWidth], field[kHeight]};
    if (!texture.isStandIn() && !Rect{{field[kX], field[kY]}, part}.liesWithin(texture.getSize()))
        return "frame " + entry.key() + " lies outside the atlas's picture";
    if (!Rect{{field[kLeft], field[kTop]}, part}.liesWithin(
            {field[kFullWidth], field[kFullHeight]}))
        return "frame " + entry.key() + " lies outside its whole picture";
    return "";
}

Ref<SpriteFrame> readFrame(const std::string& name, const Fields& field,
                           const Ref<Texture>& texture) {
    auto frame = make<SpriteFrame>();
    frame->name = name;
    frame->texture = texture;
    frame->area = {{field[kX], field[kY]}, {field[kWidth], field[kHeight]}};
    frame->hole = texture->getAlphaMap().findHole(frame->area);
    frame->ink = texture->getAlphaMap().findInk(frame->area, frame->hole);
    frame->solid = texture->getAlphaMap().findSolid(frame->area);
    frame->offset = {field[kLeft], field[kFullHeight] - field[kTop] - field[kHeight]};
    frame->size = {field[kFullWidth], field[kFullHeight]};
    return frame;
}

/// Shows nothing.
Ref<SpriteFrame> standInFor(const std::string& name) {
    auto standIn = make<SpriteFrame>();
    standIn->name = name;
    // Not empty: layouts divide by a picture's size, and tile with it.
    standIn->size = {32, 32};
    return standIn;
}

}  // namespace

void FrameCache::addAtlas(const std::string& plistPath) {
    const auto atlas = PropertyList::load(plistPath);
    const auto& entries = atlas["frames"].items();
    if (entries.empty()) return reportMissing(plistPath, "not an atlas");

    const auto texture =
        textureCache().load(std::filesystem::path(plistPath).replace_extension(".png"));
    for (const PropertyList& entry : entries) {
        const Fields fields = fieldsOf(entry);
        if (const std::string damage = damageOf(entry, fields, *texture); !damage.empty()) {
            reportMissing(plistPath, damage);
            // As a missing frame does, but the atlas has said what is wrong with it.
            frames_[entry.key()] = standInFor(entry.key());
        } else {
            frames_[entry.key()] = readFrame(entry.key(), fields, texture);
        }
    }
}

Ref<SpriteFrame> FrameCache::find(const std::string& name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    reportMissing(name, "no such frame");
    return standInFor(name);
}

void FrameCache::purge() {
    frames_.clear();
}

}  // namespace floe
