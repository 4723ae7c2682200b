#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace floe {

// Measured from the upper left.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// An image in memory, with straight alpha.
class Pixmap {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };

    Pixmap() = default;
    Pixmap(int width, int height);

    static Pixmap fromPng(std::string_view png);
    std::string toPng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // The box around all that can be seen, with one clear pixel more on each side where there is
    // one, so that the edges of a rotated sprite stay smooth. One pixel if nothing can be seen.
    PixelBox visibleBox() const;

    Pixmap cropped(const PixelBox& box) const;

    // Copies `part` to (left, top) and repeats its edge pixels `extrusion` times all round.
    void paste(const Pixmap& part, int left, int top, int extrusion);

    bool operator==(const Pixmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace floe
