/*
 * Renders the SVG text of a picture at the target size and keeps the PNG in the cache. The key
 * covers the drawing, the size and the units but not the name or source, so equal drawings share
 * one entry. Anything else that comes to influence the pixels must go into the key too, or stale
 * pictures would be served.
 */
#include "baker/art/PictureRenderer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "baker/art/Canvas.h"
#include "baker/core/SourceError.h"

namespace floe {
namespace {

// Takes over the error; the exception copies the message before it is freed.
[[noreturn]] void fail(GError* error) {
    const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
    throw std::runtime_error(error->message);
}

int toPixels(double length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

Canvas canvasFor(double width, double height, PictureUnits units, TargetSize target) {
    // A picture of the full design size takes exactly the window's size, even if that has other
    // proportions.
    const bool fillsWindow = units == PictureUnits::Window && width == TargetSize::kDesignWidth &&
                             height == TargetSize::kDesignHeight;
    if (fillsWindow) return {target.width, target.height};
    // A strip mixes the two scales: it follows the window across and the cells down.
    const double across = units == PictureUnits::Cell ? target.cellScale() : target.scale();
    const double down = units == PictureUnits::Window ? target.scale() : target.cellScale();
    return {toPixels(width * across), toPixels(height * down)};
}

Pixmap draw(const Picture& picture, TargetSize target) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()),
                                  picture.svg.size(), &error),
        g_object_unref);
    if (!svg) fail(error);
    RsvgRectangle view{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &view.width, &view.height)) {
        throw std::runtime_error("has no width and height");
    }
    const Canvas canvas = canvasFor(view.width, view.height, picture.units, target);
    // The canvas has whole pixels, so the scale comes from its real size: 33 units at 0.5 make 17
    // pixels, and the drawing is scaled by 17/33 to fill them.
    cairo_scale(canvas.pen(), canvas.width() / view.width, canvas.height() / view.height);
    if (!rsvg_handle_render_document(svg.get(), canvas.pen(), &view, &error)) fail(error);
    return canvas.pixmap();
}

}  // namespace

std::string PictureRenderer::keyOf(const Picture& picture) const {
    return BakeCache::keyOf({"picture 1", picture.svg, std::to_string(size_.width),
                             std::to_string(size_.height),
                             std::to_string(static_cast<int>(picture.units))});
}

std::string PictureRenderer::png(const Picture& picture) const {
    return cache_.fetch(keyOf(picture), [&] {
        // Faults are caught here because the drawing code reports them without the picture's name
        // or source.
        try {
            return draw(picture, size_).toPng();
        } catch (const std::runtime_error& error) {
            throw SourceError(picture.source, picture.name + ": " + error.what());
        }
    });
}

}  // namespace floe
