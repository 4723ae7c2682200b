#include "render/TextureCache.h"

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

/// The header of a file that cannot be decoded may claim any size, so it counts only where the
/// caller names none.
Size standInSize(const std::string& path, std::optional<Size> named) {
    if (named) return *named;
    return Image::readPngSize(resourcePath(path)).value_or(TextureCache::kUnknownSize);
}

}  // namespace

Ref<Texture> TextureCache::load(const std::string& path, std::optional<Size> standIn) {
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
    for (auto& [path, image] : decoding) add(path, image.get(), std::nullopt);
}

Ref<Texture> TextureCache::add(const std::string& path, std::optional<Image> decoded,
                               std::optional<Size> standIn) {
    Ref<Texture>& texture = textures_[resourcePath(path)];
    if (!decoded) {
        reportMissing(path, "missing or damaged image");
        return texture = make<Texture>(standInSize(path, standIn));
    }
    const auto reload = [path] {
        if (auto image = decode(resourcePath(path))) return std::move(*image);
        reportMissing(path, "missing or damaged image");
        return Image::blank(1, 1);
    };
    return texture = make<Texture>(*decoded, reload);
}

void TextureCache::purgeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return !entry.second->isShared(); });
}

}  // namespace floe
