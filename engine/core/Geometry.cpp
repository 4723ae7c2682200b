/*
 * Measures vectors and carries points and rectangles through affine transforms and back. `angleTo`
 * works in anticlockwise radians, while `heading` and `rotation` share clockwise degrees, so a
 * heading can go straight into a rotation.
 */
#include "core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace floe {
namespace {

// Far below a pixel, and well above the rounding of a float at the top of the tallest level.
constexpr float kEdgeTolerance = 0.01f;

}  // namespace

float Point::length() const {
    return std::hypot(x, y);
}

Point Point::normalised() const {
    const float size = length();
    return size > 0 ? Point{x / size, y / size} : Point{};
}

float Point::angleTo(Point other) const {
    return std::atan2(x * other.y - y * other.x, x * other.x + y * other.y);
}

float Point::heading() const {
    // For (1, 0), `angleTo` gives a quarter turn clockwise, -1.57, and the result is 90.
    return -Point{0, 1}.angleTo(*this) * kDegreesPerRadian;
}

bool Rect::contains(Point point) const {
    // Without the test for emptiness, the tolerance would let a rectangle of no width hold points.
    return !isEmpty() && point.x >= origin.x - kEdgeTolerance &&
           point.x <= right() + kEdgeTolerance && point.y >= origin.y - kEdgeTolerance &&
           point.y <= top() + kEdgeTolerance;
}

Rect Rect::grownBy(float share) const {
    const float factor = 1 + 2 * share;
    return {origin - size.at(share, share), {size.width * factor, size.height * factor}};
}

Affine Affine::rotation(float degrees) {
    if (degrees == 0) return {};
    float sine = std::sin(degrees / kDegreesPerRadian);
    float cosine = std::cos(degrees / kDegreesPerRadian);
    // The float sine of 180 degrees is not quite 0; rounding keeps quarter turns from tilting
    // edges.
    if (std::fmod(degrees, 90.0f) == 0) {
        sine = std::round(sine);
        cosine = std::round(cosine);
    }
    return {{cosine, -sine}, {sine, cosine}, {}};
}

Rect Affine::apply(const Rect& rect) const {
    const Point across = xAxis * rect.size.width;
    const Point up = yAxis * rect.size.height;
    // A 2 by 1 rectangle turned by 90 has across (0, -2) and up (1, 0): its box starts 2 below the
    // image of its origin and measures 1 by 2.
    const Point toLowerLeft{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                            std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + toLowerLeft,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Point Affine::undo(Point point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float kNowhere = std::numeric_limits<float>::infinity();
        return {kNowhere, kNowhere};
    }
    const Point p = point - shift;
    return {(p.x * yAxis.y - p.y * yAxis.x) / determinant,
            (p.y * xAxis.x - p.x * xAxis.y) / determinant};
}

}  // namespace floe
