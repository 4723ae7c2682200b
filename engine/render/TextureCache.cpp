#include "render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "core/Report.h"
#include "core/Text.h"
#include "io/Files.h"
#include "render/Canvas.h"

namespace floe {
namespace {

/// How long the loading waits on one picture before it looks whether another is done.
constexpr std::chrono::milliseconds kPatience{1};

constexpr const char* kDamaged = "missing or damaged image";

/// Touches nothing of the engine, so it may run on any thread.
std::optional<Image> decodePixels(const std::string& fullPath, int longestSide) {
    auto image = Image::readPng(fullPath, longestSide);
    if (image) image->premultiply();
    return image;
}

bool fits(Size size, int longestSide) {
    const auto side = static_cast<float>(longestSide);
    return size.width <= side && size.height <= side;
}

/// The header of a file that cannot be decoded may claim any size, so it counts only where the
/// caller names none, and only as far as a picture that is read at all could be.
Size standInSize(const std::string& path, std::optional<Size> named) {
    if (named) return *named;
    const auto size = Image::readPngSize(resourcePath(path));
    return size && fits(*size, Image::kLongestSide) ? *size : TextureCache::kUnknownSize;
}

}  // namespace

TextureCache::Decoded TextureCache::decode(const std::string& fullPath, int longestSide) {
    auto pixels = decodePixels(fullPath, longestSide);
    if (!pixels) {
        // A picture too large is refused by its header, before its rows are decoded.
        const auto size = Image::readPngSize(fullPath);
        if (!size || fits(*size, longestSide)) return {.fault = kDamaged};
        return {.fault = formatText("image of %.0f x %.0f, larger than the largest texture of %i",
                                    size->width, size->height, longestSide)};
    }
    // Its alpha map takes about a third as long as the upload, so it is made where it was decoded.
    AlphaMap alphaMap(*pixels);
    return {std::move(pixels), std::move(alphaMap)};
}

int TextureCache::longestSide() {
    if (longestSide_ == 0) {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        // A GL that does not say is left to refuse the upload.
        longestSide_ = largest > 0 ? std::min(largest, Image::kLongestSide) : Image::kLongestSide;
    }
    return longestSide_;
}

Ref<Texture> TextureCache::load(const std::string& path, std::optional<Size> standIn) {
    const auto found = textures_.find(resourcePath(path));
    return found != textures_.end() ? found->second
                                    : add(path, decode(resourcePath(path), longestSide()), standIn);
}

void TextureCache::preload(const std::vector<std::string>& paths) {
    std::map<std::string, std::future<Decoded>> decoding;
    for (const std::string& path : paths) {
        if (textures_.contains(resourcePath(path))) continue;
        decoding[path] = std::async(std::launch::async, decode, resourcePath(path), longestSide());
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

Ref<Texture> TextureCache::add(const std::string& path, Decoded decoded,
                               std::optional<Size> standIn) {
    Ref<Texture>& texture = textures_[resourcePath(path)];
    if (!decoded.pixels) {
        reportMissing(path, decoded.fault);
        return texture = make<Texture>(standInSize(path, standIn));
    }
    const auto reload = [path, longestSide = longestSide()] {
        if (auto image = decodePixels(resourcePath(path), longestSide)) return std::move(*image);
        reportMissing(path, kDamaged);
        return Image::blank(1, 1);
    };
    texture = make<Texture>(*decoded.pixels, std::move(decoded.alphaMap), reload);
    if (!texture->isUploaded()) {
        reportMissing(path, "image that the GL did not take");
        texture = make<Texture>(standIn.value_or(decoded.pixels->getSize()));
    }
    return texture;
}

void TextureCache::purgeUnused() {
    if (std::erase_if(textures_, [](const auto& entry) { return !entry.second->isShared(); }))
        canvas().releaseFinishedFrames();
}

}  // namespace floe
