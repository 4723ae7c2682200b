#include "render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "core/View.h"
#include "render/QuadRenderer.h"

namespace floe {
namespace {

/// In pixels. Filtering a smaller picture needlessly costs less than a draw call of its own.
constexpr float kWorthACall = 64 * 64;

bool overlap(const Rect& a, const Rect& b) {
    return a.origin.x < b.right() && b.origin.x < a.right() && a.origin.y < b.top() &&
           b.origin.y < a.top();
}

Rect between(Point low, Point high) {
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Rect around(const Rect& a, const Rect& b) {
    return between({std::min(a.origin.x, b.origin.x), std::min(a.origin.y, b.origin.y)},
                   {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

Rect common(const Rect& a, const Rect& b) {
    return between({std::max(a.origin.x, b.origin.x), std::max(a.origin.y, b.origin.y)},
                   {std::min(a.right(), b.right()), std::min(a.top(), b.top())});
}

Rect boundsOf(const Quad& quad) {
    Rect bounds{quad[0].position, {}};
    for (const Vertex& vertex : quad) bounds = around(bounds, {vertex.position, {}});
    return bounds;
}

/// A texture's rows run down the picture, so `uv`'s origin belongs to the upper left corner.
Quad makeQuad(const Affine& toScreen, const Rect& place, const Rect& uv, Colour4 colour) {
    colour = colour.premultiplied();
    return {{{toScreen.apply(place.origin), {uv.origin.x, uv.top()}, colour},
             {toScreen.apply(Point{place.right(), place.origin.y}), {uv.right(), uv.top()}, colour},
             {toScreen.apply(Point{place.right(), place.top()}), {uv.right(), uv.origin.y}, colour},
             {toScreen.apply(Point{place.origin.x, place.top()}), uv.origin, colour}}};
}

bool isWhole(float value) {
    // Less than the 8 bits of a filter's weights can tell.
    return std::abs(value - std::rint(value)) < 1.0f / 1024;
}

bool isOnWholeUnits(const Rect& rect) {
    return isWhole(rect.origin.x) && isWhole(rect.origin.y) && isWhole(rect.right()) &&
           isWhole(rect.top());
}

/// At most mirrored, or turned by quarters.
bool keepsTheGrid(const Affine& transform) {
    const auto isUnit = [](Point axis) {
        return axis.x * axis.y == 0 && std::abs(axis.x + axis.y) == 1;
    };
    return isUnit(transform.xAxis) && isUnit(transform.yAxis);
}

Rect toPixels(const Rect& points, Size area, const Rect& viewport) {
    const auto pixel = [&](float x, float y) {
        const Point exact = viewport.origin + viewport.size.at(x / area.width, y / area.height);
        return Point{std::round(exact.x), std::round(exact.y)};
    };
    return between(pixel(points.origin.x, points.origin.y), pixel(points.right(), points.top()));
}

}  // namespace

bool Canvas::Batch::overlaps(const Rect& box) const {
    return overlap(bounds, box) &&
           std::ranges::any_of(boxes, [&](const Rect& own) { return overlap(own, box); });
}

Canvas::Canvas() : renderer_(std::make_unique<QuadRenderer>()) {}

Canvas::~Canvas() = default;

void Canvas::drawImage(const Texture& texture, const Rect& area, const Affine& toScreen,
                       const Rect& place, Colour4 tint, Blend blend) {
    if (tint.a == 0 && blend != Blend::Replace) return;
    const Rect box = toScreen.apply(place);
    if (!canShow(box)) return;
    const bool texelPerPixel = hasPixelPerPoint() && area.size == place.size &&
                               keepsTheGrid(toScreen) && isOnWholeUnits(box) &&
                               isOnWholeUnits(area);
    const Size size = texture.getSize();
    const Rect uv{{area.origin.x / size.width, area.origin.y / size.height},
                  {area.size.width / size.width, area.size.height / size.height}};
    add({&texture, blend, !texelPerPixel}, makeQuad(toScreen, place, uv, tint), box);
}

void Canvas::fill(const Affine& toScreen, const Rect& place, Colour4 colour) {
    if (colour.a == 0) return;
    drawQuad(nullptr, makeQuad(toScreen, place, {}, colour),
             colour.a == 255 ? Blend::Replace : Blend::Normal);
}

void Canvas::drawQuad(const Texture* texture, const Quad& quad, Blend blend) {
    const Rect box = boundsOf(quad);
    if (canShow(box)) add({texture, blend}, quad, box);
}

Affine Canvas::snapped(Affine toScreen) const {
    Point& shift = toScreen.shift;
    if (hasPixelPerPoint()) shift = {std::round(shift.x), std::round(shift.y)};
    return toScreen;
}

void Canvas::add(const Brush& brush, const Quad& quad, const Rect& box) {
    Batch& batch = batchFor(brush, box);
    batch.bounds = batch.quads.empty() ? box : around(batch.bounds, box);
    batch.boxes.push_back(box);
    batch.quads.push_back(quad);
}

bool Canvas::canShow(const Rect& box) const {
    return !box.isEmpty() && overlap(box, target_.clip.value_or(Rect{{}, target_.area}));
}

Canvas::Batch& Canvas::batchFor(const Brush& brush, const Rect& box) {
    Brush fallback = brush;
    fallback.filtered |= box.size.width * box.size.height < kWorthACall;
    // A quad may join an earlier batch as long as it covers nothing that was drawn since.
    for (std::size_t i = batchCount_; i-- > 0;) {
        Batch& batch = batches_[i];
        const bool hasRoom = batch.quads.size() < QuadRenderer::kMostQuads;
        if ((batch.brush == brush || batch.brush == fallback) && hasRoom) return batch;
        if (batch.overlaps(box)) break;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.brush = brush;
    return batch;
}

void Canvas::flush() {
    for (Batch& batch : std::span(batches_).first(std::exchange(batchCount_, 0))) {
        renderer_->draw(batch.brush, batch.quads);
        batch.quads.clear();
        batch.boxes.clear();
        ++drawCalls_;
    }
}

void Canvas::switchTo(const Target& target) {
    flush();
    target_ = target;
    renderer_->setTarget(target.texture, target.viewport, target.area);
    renderer_->setScissor(target.clip
                              ? std::optional(toPixels(*target.clip, target.area, target.viewport))
                              : std::nullopt);
}

void Canvas::clipped(const Rect& clip, const std::function<void()>& drawing) {
    if (!canShow(clip)) return;
    const Target outer = target_;
    Target inner = outer;
    inner.clip = common(clip, outer.clip.value_or(Rect{{}, outer.area}));
    switchTo(inner);
    drawing();
    switchTo(outer);
}

void Canvas::drawFrame(const View& view, const std::function<void()>& drawing) {
    drawCalls_ = 0;
    switchTo({nullptr, view.getViewport(), view.getDesignSize()});
    renderer_->clear(1);
    drawing();
    flush();
}

void Canvas::drawInto(Texture& target, Size area, const std::function<void()>& drawing,
                      Image* pixels) {
    const Target outer = target_;
    switchTo({&target, {{}, target.getSize()}, area});
    renderer_->clear(0);
    drawing();
    flush();
    if (pixels) *pixels = renderer_->readPixels(target.getSize());
    switchTo(outer);
}

void Canvas::setDepthTest(bool on) {
    renderer_->setDepthTest(on);
}

}  // namespace floe
