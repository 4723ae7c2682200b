/*
 * Owns a cairo surface together with the pen that draws on it, and exchanges pictures with the
 * outside as pixmaps.
 */
#pragma once

#include <cairo.h>

#include <memory>

#include "baker/art/Pixmap.h"

namespace floe {

// A clear surface to draw on with cairo.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* pen() const { return pen_.get(); }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }

    void draw(const Pixmap& image, int left, int top);
    Pixmap pixmap() const;

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    // Must stay below the surface: it is created from it and destroyed before it.
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen_;
};

}  // namespace floe
