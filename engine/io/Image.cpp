#include "io/Image.h"

#include <png.h>

#include <filesystem>

namespace floe {
namespace {

constexpr png_uint_32 kLongestSide = 16384;

/// Whether a file of so many bytes could hold the picture that its header claims. A picture takes
/// at least a bit a pixel, and deflate packs at most 1032 bytes into one, so a shorter file is
/// damaged whatever the header says; it is better found out before the pixels are made room for.
bool couldHold(const std::string& path, png_uint_32 width, png_uint_32 height) {
    constexpr std::uintmax_t kMostPacked = 1032;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    const std::uintmax_t leastBits = std::uintmax_t{width} * height;
    return !error && bytes * kMostPacked * 8 >= leastBits;
}

}  // namespace

std::optional<Image> Image::readPng(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    if (png.width > kLongestSide || png.height > kLongestSide ||
        !couldHold(path, png.width, png.height)) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image = blank(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::optional<Size> Image::readPngSize(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    const Size size{static_cast<float>(png.width), static_cast<float>(png.height)};
    png_image_free(&png);
    if (png.width > kLongestSide || png.height > kLongestSide) return std::nullopt;
    return size;
}

Image Image::blank(int width, int height) {
    return {width, height,
            std::vector<Colour4>(static_cast<std::size_t>(width) * height, {0, 0, 0, 0})};
}

bool Image::writePng(const std::string& path) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    return png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

void Image::premultiply() {
    for (Colour4& pixel : pixels) {
        if (pixel.a != 255) pixel = pixel.premultiplied();
    }
}

}  // namespace floe
