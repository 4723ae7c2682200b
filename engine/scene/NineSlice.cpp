/*
 * Draws a picture as nine pieces, stretching the middle ones to fill the node's size.
 */
#include "scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "render/Canvas.h"
#include "render/TextureCache.h"

namespace floe {
namespace {

// Length 100 with corner 10 gives 0, 10, 90, 100. When the length is too short for both corners
// they share it: 12 gives 0, 6, 6, 12, with an empty middle.
std::array<float, 4> cuts(float length, float corner) {
    corner = std::min(corner, length / 2);
    return {0, corner, length - corner, length};
}

}  // namespace

NineSlice::NineSlice(const std::string& path) : texture_(textureCache().load(path)) {
    setAnchor({0.5f, 0.5f});
    setSize(texture_->getSize());
}

void NineSlice::paint(Canvas& canvas, const Affine& toScreen) {
    const Size third{texture_->getSize().width / 3, texture_->getSize().height / 3};
    const auto xs = cuts(getSize().width, third.width);
    const auto ys = cuts(getSize().height, third.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows of the image count from the top and those of the node from the bottom, so row 0
            // takes image row 2.
            const Rect area{third.at(static_cast<float>(column), static_cast<float>(2 - row)),
                            third};
            const Rect place{{xs[column], ys[row]},
                             {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            canvas.drawImage(*texture_, area, toScreen, place, getTint());
        }
    }
}

}  // namespace floe
