#include "render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "core/Report.h"
#include "io/Files.h"

namespace floe {
namespace {

/// Touches nothing of the engine, so it may run on any thread.
std::optional<Image> decode(const std::string& fullPath) {
    auto image = Image::readPng(fullPath);
    if (image) image->premultiply();
    return image;
}

Image orStandIn(std::optional<Image> decoded, const std::string& path, Size standIn) {
    if (decoded) return std::move(*decoded);
    reportMissing(path, "missing or damaged image");
    const Size size = Image::readPngSize(resourcePath(path)).value_or(standIn);
    const auto pixels = [](float length) {
        return std::max(1, static_cast<int>(std::lround(length)));
    };
    return Image::blank(pixels(size.width), pixels(size.height));
}

}  // namespace

Ref<Texture> TextureCache::load(const std::string& path, Size standIn) {
    const auto found = textures_.find(resourcePath(path));
    return found != textures_.end() ? found->second
                                    : add(path, decode(resourcePath(path)), standIn);
}

void TextureCache::preload(const std::vector<std::string>& paths) {
    std::map<std::string, std::future<std::optional<Image>>> decoding;
    for (const std::string& path : paths) {
        if (textures_.contains(resourcePath(path))) continue;
        decoding[path] = std::async(std::launch::async, decode, resourcePath(path));
    }
    for (auto& [path, image] : decoding) add(path, image.get(), kUnknownSize);
}

Ref<Texture> TextureCache::add(const std::string& path, std::optional<Image> decoded,
                               Size standIn) {
    const auto reload = [path, standIn] {
        return orStandIn(decode(resourcePath(path)), path, standIn);
    };
    return textures_[resourcePath(path)] =
               make<Texture>(orStandIn(std::move(decoded), path, standIn), reload);
}

void TextureCache::purgeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return !entry.second->isShared(); });
}

}  // namespace floe
