#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "io/Image.h"

namespace floe {

/// Knows, block by block, where an image is wholly transparent and where wholly opaque.
class AlphaMap {
public:
    AlphaMap() = default;
    explicit AlphaMap(const Image& image);
    /// Of a picture that shows nothing anywhere, whatever its size.
    static AlphaMap allClear();

    /// The largest rectangle within `area` that shows nothing, even when filtered. Empty unless it
    /// is large enough to be worth drawing around. Both are in pixels from the first row.
    Rect findHole(const Rect& area) const;
    /// Rectangles within `area`, apart from each other, that hold every pixel that shows anything,
    /// in rows from the first. Drawn one texel on one pixel, they give the picture of the whole;
    /// filtered, they would not. Looked for only around a hole that `findHole` found, as in a
    /// thin ring, and empty unless they cost less than the strips around it.
    std::vector<Rect> findInk(const Rect& area, const Rect& hole) const;
    /// The largest rectangle within `area` whose every pixel is opaque, which hides whatever lies
    /// beneath it. Empty unless it is large enough to be worth looking for what it hides.
    Rect findSolid(const Rect& area) const;

private:
    /// Of the blocks in `columns` of `row`; a block that the map does not hold counts as inked.
    void addInk(int row, std::pair<int, int> columns, std::vector<std::uint8_t>& inked) const;

    int columns_ = 0;
    int rows_ = 0;
    /// For each block, the bits of all its alphas together.
    std::vector<std::uint8_t> ink_;
    /// For each block, the bits that all its alphas share.
    std::vector<std::uint8_t> solid_;
    bool allClear_ = false;
};

}  // namespace floe
