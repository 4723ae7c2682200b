#pragma once

#include <cstdint>

namespace floe {

inline constexpr float kDegreesPerRadian = 57.29578f;

/// A position or a vector in points; y runs up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    bool operator==(const Point&) const = default;

    float length() const;
    /// The zero vector stays zero.
    Point normalised() const;
    /// The signed angle to `other` in radians, anticlockwise positive.
    float angleTo(Point other) const;
    /// The rotation in degrees that makes an upright picture point along this vector.
    float heading() const;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and the height.
    constexpr Point at(float across, float up) const { return {width * across, height * up}; }
    constexpr Point centre() const { return at(0.5f, 0.5f); }
};

struct Rect {
    Point origin;
    Size size;

    bool operator==(const Rect&) const = default;

    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    /// The edge belongs to the rectangle, even after the rounding of a chain of transforms.
    bool contains(Point point) const;
    /// Rectangles that only touch meet; an empty one meets nothing.
    constexpr bool meets(const Rect& other) const {
        return origin.x <= other.right() && other.origin.x <= right() && origin.y <= other.top() &&
               other.origin.y <= top() && !isEmpty() && !other.isEmpty();
    }
    /// Grown on every side by the given share of its own size.
    Rect grownBy(float share) const;
    /// Within a picture of that size, edges included. Not with a negative size, nor with anything
    /// that is not a number.
    constexpr bool liesWithin(Size whole) const {
        return origin.x >= 0 && origin.y >= 0 && size.width >= 0 && size.height >= 0 &&
               right() <= whole.width && top() <= whole.height;
    }
};

struct Colour3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Colour3&) const = default;
};

struct Colour4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Colour4&) const = default;

    constexpr Colour4 premultiplied() const {
        const auto scaled = [this](unsigned channel) {
            return static_cast<std::uint8_t>((channel * a + 127) / 255);
        };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

inline constexpr Colour3 kWhite{255, 255, 255};
inline constexpr Colour3 kBlack{0, 0, 0};
inline constexpr Colour3 kRed{255, 0, 0};
inline constexpr Colour3 kGreen{0, 255, 0};

/// A transform of the plane: the images of the two axes and of the origin.
struct Affine {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point shift;

    /// Clockwise, and exact for quarter turns.
    static Affine rotation(float degrees);
    static constexpr Affine translation(Point by) { return {{1, 0}, {0, 1}, by}; }

    constexpr Point turn(Point vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Point apply(Point point) const { return turn(point) + shift; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// The point that `apply` maps to the given one. A collapsed transform gives one at infinity,
    /// which no rectangle contains.
    Point undo(Point point) const;

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.shift)};
    }
};

}  // namespace floe
