#include "render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "core/View.h"
#include "render/QuadRenderer.h"

namespace floe {
namespace {

/// In pixels. Filtering a smaller picture needlessly costs less than a draw call of its own.
constexpr float kWorthACall = 64 * 64;
// Shares of the target. A software renderer pays for every edge and corner of a part of a quad
// about as much as for thousands of pixels, so only what a large opaque picture hides is worth
// cutting away, and only where much of a quad lies under it.
constexpr float kWorthLookingUnder = 1.0f / 16;
constexpr float kWorthCutting = 1.0f / 192;
/// Of one quad, past which the rest of what hides it is not cut away.
constexpr std::size_t kMostParts = 16;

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

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

/// The whole pixels within.
Rect pixelsWithin(const Rect& rect) {
    return between({std::ceil(rect.origin.x), std::ceil(rect.origin.y)},
                   {std::floor(rect.right()), std::floor(rect.top())});
}

Rect pixelsNearest(const Rect& rect) {
    return between({std::round(rect.origin.x), std::round(rect.origin.y)},
                   {std::round(rect.right()), std::round(rect.top())});
}

/// What is left of a rectangle around a part of it: below, beside and above.
std::array<Rect, 4> outside(const Rect& whole, const Rect& part) {
    return {between(whole.origin, {whole.right(), part.origin.y}),
            between({whole.origin.x, part.origin.y}, {part.origin.x, part.top()}),
            between({part.right(), part.origin.y}, {whole.right(), part.top()}),
            between({whole.origin.x, part.top()}, {whole.right(), whole.top()})};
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

/// Makes upright rectangles of upright rectangles, if perhaps larger or mirrored.
bool keepsUpright(const Affine& transform) {
    const Point x = transform.xAxis;
    const Point y = transform.yAxis;
    return (x.y == 0 && y.x == 0 && x.x != 0 && y.y != 0) ||
           (x.x == 0 && y.y == 0 && x.y != 0 && y.x != 0);
}

/// The part of an upright quad over a part of its box, with the same texels on the same pixels.
Quad cut(const Quad& quad, const Rect& part) {
    const Vertex& origin = quad[0];
    const auto offset = [&](const Vertex& corner) {
        return std::pair<double, double>{corner.position.x - origin.position.x,
                                         corner.position.y - origin.position.y};
    };
    const auto [alongX, alongY] = offset(quad[1]);
    const auto [upX, upY] = offset(quad[3]);
    const auto vertexAt = [&](Point place) {
        const double x = place.x - origin.position.x;
        const double y = place.y - origin.position.y;
        const double along = (x * alongX + y * alongY) / (alongX * alongX + alongY * alongY);
        const double up = (x * upX + y * upY) / (upX * upX + upY * upY);
        const auto uv = [&](float start, float end, float top) {
            return static_cast<float>(start + along * (end - start) + up * (top - start));
        };
        return Vertex{place,
                      {uv(origin.uv.x, quad[1].uv.x, quad[3].uv.x),
                       uv(origin.uv.y, quad[1].uv.y, quad[3].uv.y)},
                      origin.colour};
    };
    return {vertexAt(part.origin), vertexAt({part.right(), part.origin.y}),
            vertexAt({part.right(), part.top()}), vertexAt({part.origin.x, part.top()})};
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
                       const Rect& place, Colour4 tint, Blend blend, const Rect& solid) {
    if (tint.a == 0 && blend != Blend::Replace) return;
    const Rect box = toScreen.apply(place);
    if (!canShow(box)) return;
    const bool texelPerPixel = isTexelPerPixel(area, toScreen, place);
    const Size size = texture.getSize();
    const Rect uv{{area.origin.x / size.width, area.origin.y / size.height},
                  {area.size.width / size.width, area.size.height / size.height}};
    Rect opaque = place;
    if (blend != Blend::Replace) {
        // A filter may mix in the texels beside, so only the opaque texels among opaque ones count.
        const Rect within = common(solid, area);
        const Rect texels =
            between(within.origin + Point{1, 1}, {within.right() - 1, within.top() - 1});
        const Point scale{place.size.width / area.size.width, place.size.height / area.size.height};
        opaque = {{place.origin.x + (texels.origin.x - area.origin.x) * scale.x,
                   place.origin.y + (area.top() - texels.top()) * scale.y},
                  {texels.size.width * scale.x, texels.size.height * scale.y}};
        if (blend == Blend::Additive || tint.a < 255 || texels.isEmpty()) opaque = {};
    }
    add({&texture, blend, !texelPerPixel}, makeQuad(toScreen, place, uv, tint), box,
        coverOf(toScreen, opaque), texelPerPixel);
}

bool Canvas::isTexelPerPixel(const Rect& area, const Affine& toScreen, const Rect& place) const {
    return hasPixelPerPoint() && area.size == place.size && keepsTheGrid(toScreen) &&
           isOnWholeUnits(toScreen.apply(place)) && isOnWholeUnits(area);
}

void Canvas::fill(const Affine& toScreen, const Rect& place, Colour4 colour) {
    if (colour.a == 0) return;
    const Rect box = toScreen.apply(place);
    if (!canShow(box)) return;
    const bool opaque = colour.a == 255;
    // One colour all over, so any part of it is the same colour.
    add({nullptr, opaque ? Blend::Replace : Blend::Normal}, makeQuad(toScreen, place, {}, colour),
        box, opaque ? coverOf(toScreen, place) : Rect{}, keepsUpright(toScreen));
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

Rect Canvas::coverOf(const Affine& toScreen, const Rect& solid) const {
    if (solid.isEmpty() || !hasPixelPerPoint() || !keepsUpright(toScreen)) return {};
    const Rect cover = pixelsWithin(toScreen.apply(solid));
    return target_.clip ? common(cover, pixelsNearest(*target_.clip)) : cover;
}

void Canvas::add(const Brush& brush, const Quad& quad, const Rect& box, const Rect& cover,
                 bool divisible) {
    Batch& batch = batchFor(brush, box);
    batch.bounds = batch.quads.empty() ? box : around(batch.bounds, box);
    // A filter would not give quite the same colours to the parts of a quad: texels in the
    // middle of pixels are mixed with what, after rounding, may lie just beside them.
    const bool filtered = batch.brush.texture && batch.brush.filtered;
    entries_.push_back({static_cast<std::uint32_t>(&batch - batches_.data()),
                        static_cast<std::uint32_t>(batch.quads.size()), cover,
                        divisible && !filtered && hasPixelPerPoint()});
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
        const bool fits = batch.brush == brush || batch.brush == fallback;
        if (fits && batch.clip == target_.clip && hasRoom) return batch;
        if (batch.overlaps(box)) break;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.brush = brush;
    batch.clip = target_.clip;
    return batch;
}

void Canvas::leaveOutHidden() {
    covers_.clear();
    parts_.clear();
    const float area = areaOf({{}, target_.area});
    // From the last quad back, each one is cut away where the quads after it cover it.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        const Rect& box = batches_[entry.batch].boxes[entry.index];
        if (!covers_.empty()) cutAway(entry, box, kWorthCutting * area);
        if (areaOf(entry.cover) >= kWorthLookingUnder * area) covers_.push_back(entry.cover);
    }
    for (const Entry& entry : entries_) {
        Batch& batch = batches_[entry.batch];
        if (!batch.cut) continue;
        const Quad& quad = batch.quads[entry.index];
        if (!entry.cut) {
            batch.left.push_back(quad);
            continue;
        }
        for (const Rect& part : std::span(parts_).subspan(entry.firstPart, entry.partCount))
            batch.left.push_back(cut(quad, part));
    }
}

void Canvas::cutAway(Entry& entry, const Rect& box, float worthCutting) {
    pieces_.assign(1, box);
    bool hidden = false;
    for (const Rect& cover : covers_) {
        if (!overlap(cover, box)) continue;
        // Any quad wholly hidden goes; only a divisible one can lose a part.
        if (!entry.divisible && common(box, cover) != box) continue;
        unhidden_.clear();
        for (const Rect& piece : pieces_) {
            const Rect under = common(piece, cover);
            if (under.isEmpty() || (under != piece && areaOf(under) < worthCutting)) {
                unhidden_.push_back(piece);
                continue;
            }
            hidden = true;
            for (const Rect& rest : outside(piece, under))
                if (!rest.isEmpty()) unhidden_.push_back(rest);
        }
        std::swap(pieces_, unhidden_);
        if (pieces_.size() > kMostParts) break;
    }
    if (!hidden) return;
    entry.cut = true;
    entry.firstPart = static_cast<std::uint32_t>(parts_.size());
    entry.partCount = static_cast<std::uint32_t>(pieces_.size());
    parts_.insert(parts_.end(), pieces_.begin(), pieces_.end());
    batches_[entry.batch].cut = true;
}

void Canvas::flush() {
    const auto batches = std::span(batches_).first(std::exchange(batchCount_, 0));
    if (leavingOutHidden_) leaveOutHidden();
    entries_.clear();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        Batch& batch = batches[i];
        if (i == 0 || batch.clip != batches[i - 1].clip) {
            renderer_->setScissor(
                batch.clip ? std::optional(toPixels(*batch.clip, target_.area, target_.viewport))
                           : std::nullopt);
        }
        const std::span<const Quad> quads = batch.cut ? batch.left : batch.quads;
        for (const Quad& quad : quads) drawnArea_ += areaOf(boundsOf(quad));
        for (std::size_t first = 0; first < quads.size(); first += QuadRenderer::kMostQuads) {
            renderer_->draw(batch.brush, quads.subspan(first, std::min(QuadRenderer::kMostQuads,
                                                                       quads.size() - first)));
            ++drawCalls_;
        }
        batch.quads.clear();
        batch.boxes.clear();
        batch.left.clear();
        batch.cut = false;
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
    // Batches keep their clip, so that what is drawn inside can still hide what lies outside.
    const std::optional<Rect> outer = target_.clip;
    target_.clip = common(clip, outer.value_or(Rect{{}, target_.area}));
    drawing();
    target_.clip = outer;
}

void Canvas::drawFrame(const View& view, const std::function<void()>& drawing) {
    drawCalls_ = 0;
    drawnArea_ = 0;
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

void Canvas::releaseFinishedFrames() {
    flush();
    renderer_->cycleFrames();
    switchTo(target_);
}

void Canvas::setDepthTest(bool on) {
    renderer_->setDepthTest(on);
}

}  // namespace floe
