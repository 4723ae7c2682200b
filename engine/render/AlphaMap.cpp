#include "render/AlphaMap.h"

#include <algorithm>
#include <cmath>

namespace floe {
namespace {

constexpr int kBlock = 4;
/// In pixels, and as a share of the picture.
constexpr float kSmallestHole = 40 * 40;
constexpr float kSmallestShare = 0.2f;
constexpr std::uint8_t kOpaque = 255;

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

Rect pixelsOfBlocks(int column, int row, int columns, int rows) {
    const auto pixels = [](int blocks) { return static_cast<float>(blocks * kBlock); };
    return {{pixels(column), pixels(row)}, {pixels(columns), pixels(rows)}};
}

/// Less the one pixel on every side that a filter mixes with its neighbours.
Rect insideOfBlocks(int column, int row, int columns, int rows) {
    const Rect blocks = pixelsOfBlocks(column, row, columns, rows);
    return {blocks.origin + Point{1, 1}, {blocks.size.width - 2, blocks.size.height - 2}};
}

bool isLargeEnough(const Rect& found, const Rect& area) {
    return areaOf(found) >= std::max(kSmallestHole, kSmallestShare * areaOf(area));
}

}  // namespace

AlphaMap::AlphaMap(const Image& image)
    : columns_(image.width / kBlock),
      rows_(image.height / kBlock),
      ink_(static_cast<std::size_t>(columns_) * rows_),
      solid_(ink_.size(), kOpaque) {
    for (int row = 0; row < rows_ * kBlock; ++row) {
        for (int x = 0; x < columns_ * kBlock; ++x) {
            const std::size_t block = row / kBlock * columns_ + x / kBlock;
            ink_[block] |= image.at(x, row).a;
            solid_[block] &= image.at(x, row).a;
        }
    }
}

AlphaMap AlphaMap::allClear() {
    AlphaMap map;
    map.allClear_ = true;
    return map;
}

Rect AlphaMap::findHole(const Rect& area) const {
    if (allClear_) return area;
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
    return isLargeEnough(best, area) ? best : Rect{};
}

Rect AlphaMap::findSolid(const Rect& area) const {
    const auto [left, right] = blocksWithin(area.origin.x, area.right(), columns_);
    const auto [first, end] = blocksWithin(area.origin.y, area.top(), rows_);
    Rect best;
    // Row by row, the largest rectangle under the skyline of opaque blocks that end in the row,
    // whose rising steps wait on a stack for the first lower one.
    std::vector<int> depths(columns_);
    struct Step {
        int from;
        int depth;
    };
    std::vector<Step> rising;
    for (int row = first; row < end; ++row) {
        rising.clear();
        for (int x = left; x <= right; ++x) {
            int depth = 0;
            if (x < right) {
                const bool opaque = solid_[static_cast<std::size_t>(row) * columns_ + x] == kOpaque;
                depth = depths[x] = opaque ? depths[x] + 1 : 0;
            }
            int from = x;
            while (!rising.empty() && rising.back().depth >= depth) {
                const Step step = rising.back();
                rising.pop_back();
                const Rect found =
                    pixelsOfBlocks(step.from, row + 1 - step.depth, x - step.from, step.depth);
                if (areaOf(found) > areaOf(best)) best = found;
                from = step.from;
            }
            if (depth > 0) rising.push_back({from, depth});
        }
    }
    return isLargeEnough(best, area) ? best : Rect{};
}

}  // namespace floe
