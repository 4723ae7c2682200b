#include "render/TextureCache.h"

#include "core/Report.h"
#include "io/Files.h"

namespace floe {
namespace {

Image loadPixels(const std::string& path) {
    auto image = Image::readPng(resourcePath(path));
    if (!image) {
        reportMissing(path, "missing or damaged image");
        return Image::blank(1, 1);
    }
    image->premultiply();
    return std::move(*image);
}

}  // namespace

Ref<Texture> TextureCache::load(const std::string& path) {
    Ref<Texture>& texture = textures_[resourcePath(path)];
    if (!texture) texture = make<Texture>([path] { return loadPixels(path); });
    return texture;
}

void TextureCache::purgeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return !entry.second->isShared(); });
}

}  // namespace floe
