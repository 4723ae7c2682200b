/*
 * Builds the curl from flat polygons: the page is cut into strips parallel to the fold, and each
 * strip's corners are moved and shaded by their distance from it. Positive distances lie on the
 * side that is lifted. The progress sets only the fold's slant and place and the shadow's
 * strength; nothing is kept between frames.
 */
#include "render/PageCurl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace floe {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kStripsPerQuarter = 8;

using Polygon = std::vector<Point>;

float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

/// The part of a convex polygon that lies at least `limit` along `direction`.
Polygon cut(const Polygon& polygon, Point direction, float limit) {
    // Walks the edges and adds a point where one crosses the limit. With a = 3 and b = -1 that is
    // 3/4 of the way along. The signs differ there, so a - b is never 0.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        const float a = dot(from, direction) - limit;
        const float b = dot(to, direction) - limit;
        if (a >= 0) kept.push_back(from);
        if ((a >= 0) != (b >= 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

Colour4 grey(float brightness) {
    const auto level = static_cast<std::uint8_t>(255 * std::clamp(brightness, 0.0f, 1.0f));
    return {level, level, level, 255};
}

/// The page is rolled around a cylinder that lies on it along a slanted fold. Strips parallel to
/// the fold, drawn in the order of their distance from it, come out back to front.
class Curl {
public:
    Curl(Canvas& canvas, const Texture& page, Size size, float progress)
        : canvas_(canvas), page_(page), size_(size), radius_(0.12f * size.width) {
        across_ = Affine::rotation(std::lerp(35.0f, 8.0f, progress)).xAxis;
        const float start = dot(size.at(1, 0), across_);
        // The roll reaches one radius past the fold and the shadow two, so stopping two radii
        // short of the upper left corner leaves nothing on the page at progress 1.
        const float end = dot(size.at(0, 1), across_) - 2 * radius_;
        fold_ = std::lerp(start, end, progress * (0.5f + 0.5f * progress));
        shadowStrength_ = std::min(1.0f, 4 * progress);
    }

    void draw() const {
        // Further than any point of the page lies from the fold, so these strips are open-ended.
        const float far = 2 * (size_.width + size_.height);
        const float quarter = radius_ * kPi / 2;
        const float strip = quarter / kStripsPerQuarter;
        drawStrip(0, 2 * radius_, nullptr, &Curl::shadow);
        drawStrip(-far, 0, &page_, &Curl::front);
        for (int i = 0; i < 2 * kStripsPerQuarter; ++i) {
            const bool facesUp = i < kStripsPerQuarter;
            const float from = strip * static_cast<float>(i);
            drawStrip(from, from + strip, facesUp ? &page_ : nullptr,
                      facesUp ? &Curl::front : &Curl::back);
        }
        drawStrip(2 * quarter, far, nullptr, &Curl::back);
    }

private:
    float distance(Point point) const { return dot(point, across_) - fold_; }
    float angle(Point point) const { return std::clamp(distance(point) / radius_, 0.0f, kPi); }

    Point rolled(Point point) const {
        const float flat = distance(point);
        if (flat <= 0) return point;
        // Keeps the length of the paper. With a radius of 10, a point 15.7 past the fold stands 10
        // past it, the furthest reach; one at 41.4 is beyond the half turn of 31.4 and lies flat
        // again, 10 behind the fold.
        const float bent = radius_ * std::sin(angle(point)) - std::max(0.0f, flat - kPi * radius_);
        return point + across_ * (bent - flat);
    }

    Vertex front(Point point) const {
        const Point uv{point.x / size_.width, point.y / size_.height};
        return {rolled(point), uv, grey(0.55f + 0.45f * std::cos(angle(point)))};
    }

    Vertex back(Point point) const {
        return {rolled(point), {}, grey(0.72f - 0.22f * std::cos(angle(point)))};
    }

    Vertex shadow(Point point) const {
        const float depth = std::clamp(1 - distance(point) / (2 * radius_), 0.0f, 1.0f);
        return {point, {}, {0, 0, 0, static_cast<std::uint8_t>(170 * depth * shadowStrength_)}};
    }

    void drawStrip(float from, float to, const Texture* texture,
                   Vertex (Curl::*corner)(Point) const) const {
        const Polygon sheet{{}, size_.at(1, 0), size_.at(1, 1), size_.at(0, 1)};
        const Polygon strip = cut(cut(sheet, across_, fold_ + from), -across_, -(fold_ + to));
        // A fan of triangles from the first corner, each passed as a quad whose last corner is
        // doubled. A strip that misses the page has no corners and draws nothing.
        for (std::size_t i = 2; i < strip.size(); ++i) {
            const Vertex last = (this->*corner)(strip[i]);
            canvas_.drawQuad(
                texture, {(this->*corner)(strip[0]), (this->*corner)(strip[i - 1]), last, last});
        }
    }

    Canvas& canvas_;
    const Texture& page_;
    Size size_;
    float radius_;
    Point across_;
    float fold_ = 0;
    float shadowStrength_ = 0;
};

}  // namespace

void drawPageCurl(Canvas& canvas, const Texture& page, Size size, float progress) {
    Curl(canvas, page, size, progress).draw();
}

}  // namespace floe
