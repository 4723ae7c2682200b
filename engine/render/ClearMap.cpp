#include "render/ClearMap.h"

#include <algorithm>
#include <cmath>

namespace floe {
namespace {

constexpr int kBlock = 4;
/// In pixels, and as a share of the picture.
constexpr float kSmallestHole = 40 * 40;
constexpr float kSmallestShare = 0.2f;

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

/// The blocks within a span of pixels, as far as there are any.
std::pair<int, int> blocksWithin(float from, float to, int count) {
    const auto limited = [&](float block) {
        return static_cast<int>(std::fmin(std::fmax(block, 0.0f), static_cast<float>(count)));
    };
    return {limited(std::ceil(from / kBlock)), limited(std::floor(to / kBlock))};
}

/// Less the one pixel on every side that a filter mixes with its neighbours.
Rect insideOfBlocks(int column, int row, int columns, int rows) {
    const auto pixels = [](int blocks) { return static_cast<float>(blocks * kBlock); };
    return {{pixels(column) + 1, pixels(row) + 1}, {pixels(columns) - 2, pixels(rows) - 2}};
}

}  // namespace

ClearMap::ClearMap(const Image& image)
    : columns_(image.width / kBlock),
      rows_(image.height / kBlock),
      ink_(static_cast<std::size_t>(columns_) * rows_) {
    for (int row = 0; row < rows_ * kBlock; ++row) {
        for (int x = 0; x < columns_ * kBlock; ++x)
            ink_[row / kBlock * columns_ + x / kBlock] |= image.at(x, row).a;
    }
}

ClearMap ClearMap::wholly() {
    ClearMap map;
    map.wholly_ = true;
    return map;
}

Rect ClearMap::findHole(const Rect& area) const {
    if (wholly_) return area;
    const auto [left, right] = blocksWithin(area.origin.x, area.right(), columns_);
    const auto [first, end] = blocksWithin(area.origin.y, area.top(), rows_);
    Rect best;
    // For each column, how many clear blocks end in the current row.
    std::vector<int> depths(columns_);
    for (int row = first; row < end; ++row) {
        for (int x = left; x < right; ++x) {
            depths[x] = ink_[row * columns_ + x] ? 0 : depths[x] + 1;
            int depth = depths[x];
            for (int from = x; from >= left && depths[from] > 0; --from) {
                depth = std::min(depth, depths[from]);
                const Rect hole = insideOfBlocks(from, row + 1 - depth, x + 1 - from, depth);
                if (areaOf(hole) > areaOf(best)) best = hole;
            }
        }
    }
    return areaOf(best) >= std::max(kSmallestHole, kSmallestShare * areaOf(area)) ? best : Rect{};
}

}  // namespace floe
