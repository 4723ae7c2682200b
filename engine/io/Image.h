#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"

namespace floe {

/// Pixels in memory, row by row.
struct Image {
    /// The longest side of a picture that is read at all.
    static constexpr int kLongestSide = 16384;

    /// None for a missing or damaged file, for what is no regular file or is larger than any
    /// picture could be, and for a picture with a side longer than `longestSide`, whose rows are
    /// then never decoded.
    static std::optional<Image> readPng(const std::string& path, int longestSide = kLongestSide);
    /// What the file's header says, even when the pixels after it are damaged or the picture is
    /// too large to read. None if the header itself cannot be read.
    static std::optional<Size> readPngSize(const std::string& path);
    /// Transparent.
    static Image blank(int width, int height);

    bool writePng(const std::string& path) const;
    void premultiply();

    Size getSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Colour4& at(int x, int row) { return pixels[index(x, row)]; }
    Colour4 at(int x, int row) const { return pixels[index(x, row)]; }
    bool operator==(const Image&) const = default;

    int width = 0;
    int height = 0;
    std::vector<Colour4> pixels;

private:
    std::size_t index(int x, int row) const { return static_cast<std::size_t>(row) * width + x; }
};

}  // namespace floe
