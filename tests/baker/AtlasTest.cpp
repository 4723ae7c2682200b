/*
 * Packs made-up pictures into an atlas and takes them out again, to check that no pixel is lost
 * and no space is wasted. Pictures are added by name, packed within a size limit, and then looked
 * up by the same name.
 */
#include <gtest/gtest.h>

#include "baker/art/Atlas.h"

namespace floe {
namespace {

// Every pixel of `box` differs from its neighbours, so that a shifted copy shows.
Pixmap patterned(int width, int height, PixelBox box, uint8_t mark) {
    Pixmap image(width, height);
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            // Alpha is neither 0 nor 255, so the pixel counts as visible and a change to its alpha
            // would show.
            image.at(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), mark, 200};
        }
    }
    return image;
}

TEST(Atlas, GivesEveryPictureBackWithItsEdgesRepeatedAroundIt) {
    std::map<std::string, Pixmap> pictures = {{"empty", Pixmap(9, 9)},
                                              {"full", patterned(30, 20, {0, 0, 30, 20}, 99)}};
    for (uint8_t i = 0; i < 40; ++i) {
        // The boxes run from tall to wide, 5 by 45 for 0 and 44 by 6 for 39, at shifting offsets
        // inside the 60 by 50 picture.
        pictures[std::to_string(i)] = patterned(60, 50, {i % 7, i % 5, 5 + i, 45 - i}, i);
    }
    Atlas atlas;
    for (const auto& [name, picture] : pictures) atlas.add(name, picture);
    atlas.pack(256);
    const Pixmap image = Pixmap::fromPng(atlas.image().toPng());

    for (const auto& [name, picture] : pictures) {
        // The first box is the place on the sheet; the second holds the picture's full size and
        // the offset of the visible part within it.
        const auto [box, whole] = atlas.frame(name);
        const Pixmap part = image.cropped(box);
        Pixmap restored(whole.width, whole.height);
        restored.paste(part, whole.x, whole.y, 0);
        EXPECT_TRUE(restored == picture) << name;
        // The pixel diagonally outside a corner must equal the corner itself, so that smoothed
        // drawing does not pick up a neighbour's colour.
        EXPECT_EQ(image.at(box.x - 1, box.y - 1), part.at(0, 0)) << name;
        EXPECT_EQ(image.at(box.x + box.width, box.y + box.height),
                  part.at(box.width - 1, box.height - 1))
            << name;
    }
}

TEST(Atlas, StoresOnlyWhatIsVisibleAndEqualFramesOnce) {
    Atlas atlas;
    for (const char* name : {"a", "b"}) atlas.add(name, patterned(200, 200, {50, 60, 20, 20}, 1));
    atlas.pack(32);
    // 20 visible pixels and 4 of border. Two copies would need at least 40 in one direction, more
    // than the limit of 32.
    EXPECT_EQ(atlas.image().width(), 24);

    // Another mark makes this a different picture, which cannot share the stored one and no longer
    // fits.
    atlas.add("c", patterned(200, 200, {50, 60, 20, 20}, 2));
    EXPECT_THROW(atlas.pack(32), std::length_error);
}

}  // namespace
}  // namespace floe
