#pragma once

#include <cstdint>
#include <vector>

#include "io/Image.h"

namespace floe {

/// Knows, block by block, where an image is wholly transparent.
class ClearMap {
public:
    ClearMap() = default;
    explicit ClearMap(const Image& image);
    /// Of a picture that shows nothing anywhere, whatever its size.
    static ClearMap wholly();

    /// The largest rectangle within `area` that shows nothing, even when filtered. Empty unless it
    /// is large enough to be worth drawing around. Both are in pixels from the first row.
    Rect findHole(const Rect& area) const;

private:
    int columns_ = 0;
    int rows_ = 0;
    /// For each block, the bits of all its alphas together.
    std::vector<std::uint8_t> ink_;
    bool wholly_ = false;
};

}  // namespace floe
