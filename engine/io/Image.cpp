#include "io/Image.h"

#include <png.h>

namespace floe {
namespace {

constexpr png_uint_32 kLongestSide = 16384;

}  // namespace

std::optional<Image> Image::readPng(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    if (png.width > kLongestSide || png.height > kLongestSide) {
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
