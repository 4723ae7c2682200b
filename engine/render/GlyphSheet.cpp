/*
 * Packs glyph pictures from left to right on shelves, each as tall as its tallest glyph, and adds
 * a page when the next glyph does not fit below.
 */
#include "render/GlyphSheet.h"

#include <algorithm>

namespace floe {
namespace {

constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 512;

}  // namespace

GlyphSheet::GlyphSheet() {
    addPage();
}

void GlyphSheet::store(const Image& pixels, Glyph& glyph) {
    if (pixels.width > kPageWidth || pixels.height > kPageHeight) return;
    // With the pen at 1000, a glyph 30 wide would end at 1030, past 1024, so it starts the next
    // shelf.
    if (left_ + pixels.width > kPageWidth) {
        left_ = 0;
        shelfTop_ += std::exchange(shelfHeight_, 0);
    }
    if (shelfTop_ + pixels.height > kPageHeight) addPage();

    // The page's source copies these pixels after a lost context, so they must match what is
    // written to the texture.
    for (int row = 0; row < pixels.height; ++row) {
        for (int x = 0; x < pixels.width; ++x)
            pixels_->at(left_ + x, shelfTop_ + row) = pixels.at(x, row);
    }
    pages_.back()->write(left_, shelfTop_, pixels);
    glyph.texture = pages_.back().get();
    glyph.area = {{static_cast<float>(left_), static_cast<float>(shelfTop_)}, pixels.getSize()};
    left_ += pixels.width;
    shelfHeight_ = std::max(shelfHeight_, pixels.height);
}

void GlyphSheet::addPage() {
    pixels_ = std::make_shared<Image>(Image::blank(kPageWidth, kPageHeight));
    pages_.push_back(make<Texture>(*pixels_, [pixels = pixels_] { return *pixels; }));
    left_ = shelfTop_ = shelfHeight_ = 0;
}

}  // namespace floe
