/*
 * Converts between the straight RGBA of a pixmap and the premultiplied 32-bit pixels of a cairo
 * surface. Drawing a pixmap goes through a temporary canvas of its size, and reading the result
 * back undoes the premultiplication.
 */
#include "baker/art/Canvas.h"

#include <algorithm>
#include <stdexcept>

namespace floe {
namespace {

// The stride counts bytes and may exceed the width, so the row is found before the cast.
uint32_t* rowOf(cairo_surface_t* surface, int y) {
    const ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) + y * stride);
}

Pixmap::Pixel straighten(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Rounds to the nearest value: 64 under an alpha of 128 becomes 128, and premultiplying
        // that gives 64 again. The cap catches a channel larger than its alpha.
        const uint32_t value = (argb >> shift) & 255;
        return static_cast<uint8_t>(std::min((value * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

uint32_t premultiply(Pixmap::Pixel pixel) {
    const auto channel = [&](uint32_t value) { return (value * pixel.a + 127) / 255; };
    return channel(255) << 24 | channel(pixel.r) << 16 | channel(pixel.g) << 8 | channel(pixel.b);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {
    // Cairo returns an object in an error state instead of null, and a pen made on a failed
    // surface carries that error, so one check covers both.
    if (const cairo_status_t status = cairo_status(pen())) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
}

void Canvas::draw(const Pixmap& image, int left, int top) {
    const Canvas copy(image.width(), image.height());
    cairo_surface_t* surface = copy.surface_.get();
    cairo_surface_flush(surface);
    for (int y = 0; y < image.height(); ++y) {
        std::transform(&image.at(0, y), &image.at(0, y) + image.width(), rowOf(surface, y),
                       premultiply);
    }
    // Direct writes must sit between the flush and this call, or cairo may miss them.
    cairo_surface_mark_dirty(surface);
    cairo_set_source_surface(pen(), surface, left, top);
    cairo_paint(pen());
}

Pixmap Canvas::pixmap() const {
    cairo_surface_t* surface = surface_.get();
    cairo_surface_flush(surface);
    Pixmap image(width(), height());
    for (int y = 0; y < image.height(); ++y) {
        const uint32_t* row = rowOf(surface, y);
        std::transform(row, row + image.width(), &image.at(0, y), straighten);
    }
    return image;
}

}  // namespace floe
