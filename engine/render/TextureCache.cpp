#include "render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "core/Report.h"
#include "io/Files.h"
#include "render/Canvas.h"

namespace floe {
namespace {

/// How long the loading waits on one picture before it looks whether another is done.
constexpr std::chrono::milliseconds kPatience{1};

/// Touches nothing of the engine, so it may run on any thread.
std::optional<Image> decodePixels(const std::string& fullPath) {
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

std::optional<TextureCache::Decoded> TextureCache::decode(const std::string& fullPath) {
    auto pixels = decodePixels(fullPath);
    if (!pixels) return std::nullopt;
    // Its alpha map takes about a third as long as the upload, so it is made where it was decoded.
    AlphaMap alphaMap(*pixels);
    return Decoded{std::move(*pixels), std::move(alphaMap)};
}

Ref<Texture> TextureCache::load(const std::string& path, std::optional<Size> standIn) {
    const auto found = textures_.find(resourcePath(path));
    return found != textures_.end() ? found->second
                                    : add(path, decode(resourcePath(path)), standIn);
}

void TextureCache::preload(const std::vector<std::string>& paths) {
    std::map<std::string, std::future<std::optional<Decoded>>> decoding;
    for (const std::string& path : paths) {
        if (textures_.contains(resourcePath(path))) continue;
        decoding[path] = std::async(std::launch::async, decode, resourcePath(path));
    }
    // In the order they are done: the others are uploaded while the largest is still decoding.
    while (!decoding.empty()) {
        auto done = std::ranges::find_if(decoding, [](const auto& entry) {
            return entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        if (done == decoding.end()) {
            decoding.begin()->second.wait_for(kPatience);
            continue;
        }
        add(done->first, done->second.get(), std::nullopt);
        decoding.erase(done);
    }
}

Ref<Texture> TextureCache::add(const std::string& path, std::optional<Decoded> decoded,
                               std::optional<Size> standIn) {
    Ref<Texture>& texture = textures_[resourcePath(path)];
    if (!decoded) {
        reportMissing(path, "missing or damaged image");
        return texture = make<Texture>(standInSize(path, standIn));
    }
    const auto reload = [path] {
        if (auto image = decodePixels(resourcePath(path))) return std::move(*image);
        reportMissing(path, "missing or damaged image");
        return Image::blank(1, 1);
    };
    return texture = make<Texture>(decoded->pixels, std::move(decoded->alphaMap), reload);
}

void TextureCache::purgeUnused() {
    if (std::erase_if(textures_, [](const auto& entry) { return !entry.second->isShared(); }))
        canvas().releaseFinishedFrames();
}

}  // namespace floe
