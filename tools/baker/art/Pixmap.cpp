/*
 * Keeps a picture as rows of straight RGBA pixels, converts it from and to PNG, and offers the
 * trimming, cropping and pasting that atlases are built from.
 */
#include "baker/art/Pixmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace floe {
namespace {

// These libpng calls return zero on failure and leave the reason in the image structure.
void check(int succeeded, const png_image& png) {
    if (!succeeded) throw std::runtime_error(std::string("PNG: ") + png.message);
}

}  // namespace

Pixmap::Pixmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

Pixmap Pixmap::fromPng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), png);
    // Set between the two reading calls, this makes libpng convert whatever the file holds to four
    // bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    Pixmap image(static_cast<int>(png.width), static_cast<int>(png.height));
    check(png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr), png);
    return image;
}

std::string Pixmap::toPng() const {
    // Unfiltered rows make a somewhat larger file that is much quicker to write and to load.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound; writing replaces it with the real size, to which the bytes are then
    // cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    check(png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr), png);
    return bytes.substr(0, size);
}

// Leaves one pixel of margin where the picture has room for it: visible columns 5 to 9 of 20 give
// a left of 4 and a width of 7.
PixelBox Pixmap::visibleBox() const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A wholly clear picture still yields one pixel, so that no part is empty.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, width_) - left, std::min(bottom + 2, height_) - top};
}

// The box must lie within the picture, as it is not clamped here.
Pixmap Pixmap::cropped(const PixelBox& box) const {
    Pixmap part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    }
    return part;
}

void Pixmap::paste(const Pixmap& part, int left, int top, int extrusion) {
    for (int y = -extrusion; y < part.height_ + extrusion; ++y) {
        // Clamping repeats the edge pixels outwards: a part 3 wide with an extrusion of 1 reads
        // columns 0, 0, 1, 2, 2. The target needs that much room on every side.
        const int row = std::clamp(y, 0, part.height_ - 1);
        for (int x = -extrusion; x < part.width_ + extrusion; ++x) {
            at(left + x, top + y) = part.at(std::clamp(x, 0, part.width_ - 1), row);
        }
    }
}

}  // namespace floe
