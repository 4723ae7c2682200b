#include "render/AlphaMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace floe {
namespace {

constexpr int kBlock = 4;
/// In pixels, and as a share of the picture.
constexpr float kSmallestHole = 40 * 40;
constexpr float kSmallestShare = 0.2f;
constexpr std::uint8_t kOpaque = 255;
/// In pixels: what a software renderer pays for a draw's rectangle besides its pixels.
constexpr float kCostOfARectangle = 1024;
/// In blocks: a taller band is never needed by the pictures of a game on a grid of cells.
constexpr int kLongestBand = 64;
/// In pixels. The search takes time in proportion to a picture's area and height, at load, so a
/// larger picture is drawn around its hole.
constexpr float kLargestInked = 256 * 256;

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

/// The largest rectangle, as `measure` gives it in pixels, of blocks within `columns` and `rows`
/// that all `count`; of equal ones, the first to end, in rows and then in columns, and of those
/// the tallest. Row by row, under the skyline of counting blocks that end in the row, whose
/// rising steps wait on a stack for the first lower one, so that it takes time in proportion to
/// the blocks: each is pushed and popped once.
template <class Counts, class Measure>
Rect largestOfBlocks(std::pair<int, int> columns, std::pair<int, int> rows, int width, Counts count,
                     Measure measure) {
    const auto [left, right] = columns;
    Rect best;
    std::vector<int> depths(width);
    struct Step {
        int from;
        int depth;
    };
    std::vector<Step> rising;
    for (int row = rows.first; row < rows.second; ++row) {
        rising.clear();
        for (int x = left; x <= right; ++x) {
            int depth = 0;
            if (x < right) depth = depths[x] = count(row, x) ? depths[x] + 1 : 0;
            int from = x;
            while (!rising.empty() && rising.back().depth >= depth) {
                const Step step = rising.back();
                rising.pop_back();
                const Rect found =
                    measure(step.from, row + 1 - step.depth, x - step.from, step.depth);
                if (areaOf(found) > areaOf(best)) best = found;
                from = step.from;
            }
            if (depth > 0) rising.push_back({from, depth});
        }
    }
    return best;
}

/// Calls `run` with the runs of inked blocks in a band of rows, joined across gaps that cost less
/// than another rectangle.
template <class Run>
void forEachRun(const std::vector<std::uint8_t>& inked, float bandPixels, Run run) {
    const int count = static_cast<int>(inked.size());
    int start = -1;
    int stop = -1;
    for (int x = 0; x < count;) {
        if (!inked[x]) {
            ++x;
            continue;
        }
        const int from = x;
        while (x < count && inked[x]) ++x;
        const float gap = static_cast<float>((from - stop) * kBlock) * bandPixels;
        if (start >= 0 && gap >= kCostOfARectangle) run(start, stop);
        if (start < 0 || gap >= kCostOfARectangle) start = from;
        stop = x;
    }
    if (start >= 0) run(start, stop);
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
    const auto columns = blocksWithin(area.origin.x, area.right(), columns_);
    const auto rows = blocksWithin(area.origin.y, area.top(), rows_);
    const Rect best = largestOfBlocks(
        columns, rows, columns_,
        [&](int row, int x) { return !ink_[static_cast<std::size_t>(row) * columns_ + x]; },
        insideOfBlocks);
    return isLargeEnough(best, area) ? best : Rect{};
}

void AlphaMap::addInk(int row, std::pair<int, int> columns,
                      std::vector<std::uint8_t>& inked) const {
    for (int x = columns.first; x < columns.second; ++x) {
        const bool known = row < rows_ && x < columns_;
        inked[x - columns.first] |= !known || ink_[static_cast<std::size_t>(row) * columns_ + x];
    }
}

std::vector<Rect> AlphaMap::findInk(const Rect& area, const Rect& hole) const {
    if (allClear_ || hole.isEmpty() || areaOf(area) > kLargestInked) return {};
    const auto blocks = [](float from, float to) {
        return std::pair{static_cast<int>(std::floor(from / kBlock)),
                         static_cast<int>(std::ceil(to / kBlock))};
    };
    const auto columns = blocks(area.origin.x, area.right());
    const auto [first, end] = blocks(area.origin.y, area.top());
    const auto within = [](int from, int to, float low, float high) {
        return std::pair{std::fmax(low, static_cast<float>(from * kBlock)),
                         std::fmin(high, static_cast<float>(to * kBlock))};
    };
    const auto rowsOf = [&](int from, int to) {
        return within(from, to, area.origin.y, area.top());
    };
    const auto columnsOf = [&](int from, int to) {
        return within(from + columns.first, to + columns.first, area.origin.x, area.right());
    };
    // What a band costs: the pixels of its runs, and a rectangle for each.
    const auto costOf = [&](const std::vector<std::uint8_t>& inked, int from, int to) {
        const auto [top, bottom] = rowsOf(from, to);
        float cost = 0;
        forEachRun(inked, bottom - top, [&](int start, int stop) {
            const auto [left, right] = columnsOf(start, stop);
            cost += (right - left) * (bottom - top) + kCostOfARectangle;
        });
        return cost;
    };
    // The cheapest split into bands of rows, by the cheapest for each row to end a band at.
    const int rows = end - first;
    const std::size_t width = columns.second - columns.first;
    std::vector<float> cheapest(rows + 1, std::numeric_limits<float>::infinity());
    std::vector<int> bandFrom(rows + 1, 0);
    cheapest[0] = 0;
    std::vector<std::uint8_t> inked(width);
    for (int from = 0; from < rows; ++from) {
        std::ranges::fill(inked, 0);
        for (int to = from; to < std::min(rows, from + kLongestBand); ++to) {
            addInk(first + to, columns, inked);
            const float cost = cheapest[from] + costOf(inked, first + from, first + to + 1);
            if (cost < cheapest[to + 1]) {
                cheapest[to + 1] = cost;
                bandFrom[to + 1] = from;
            }
        }
    }
    if (cheapest[rows] >= areaOf(area) - areaOf(hole) + 4 * kCostOfARectangle) return {};

    std::vector<Rect> parts;
    for (int to = rows; to > 0; to = bandFrom[to]) {
        const int from = bandFrom[to];
        std::ranges::fill(inked, 0);
        for (int row = from; row < to; ++row) addInk(first + row, columns, inked);
        const auto [top, bottom] = rowsOf(first + from, first + to);
        forEachRun(inked, bottom - top, [&](int start, int stop) {
            const auto [left, right] = columnsOf(start, stop);
            parts.push_back({{left, top}, {right - left, bottom - top}});
        });
    }
    return parts;
}

Rect AlphaMap::findSolid(const Rect& area) const {
    const auto columns = blocksWithin(area.origin.x, area.right(), columns_);
    const auto rows = blocksWithin(area.origin.y, area.top(), rows_);
    const Rect best = largestOfBlocks(
        columns, rows, columns_,
        [&](int row, int x) {
            return solid_[static_cast<std::size_t>(row) * columns_ + x] == kOpaque;
        },
        pixelsOfBlocks);
    return isLargeEnough(best, area) ? best : Rect{};
}

}  // namespace floe
