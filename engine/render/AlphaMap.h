#pragma once

#include <cstdint>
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
    /// The largest rectangle within `area` whose every pixel is opaque, which hides whatever lies
    /// beneath it. Empty unless it is large enough to be worth looking for what it hides.
    Rect findSolid(const Rect& area) const;

private:
    int columns_ = 0;
    int rows_ = 0;
    /// For each block, the bits of all its alphas together.
    std::vector<std::uint8_t> ink_;
    /// For each block, the bits that all its alphas share.
    std::vector<std::uint8_t> solid_;
    bool allClear_ = false;
};

}  // namespace floe
