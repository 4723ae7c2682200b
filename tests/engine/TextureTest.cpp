/*
 * Checks how pictures that cannot be loaded are replaced, whether a texture knows that its upload
 * failed, and which rectangles an AlphaMap finds. The loading tests put bad files into the
 * fixture's folder and pass each to standIn, which loads it, checks the sprite and returns what
 * was printed. The AlphaMap test needs no engine: it draws random maps and compares the areas
 * found with those of largestByTrying, an exhaustive search.
 */
#include <GLES2/gl2.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "render/AlphaMap.h"
#include "render/Texture.h"
#include "scene/Sprite.h"
#include "support/DamagedPng.h"
#include "support/EngineTest.h"

namespace floe {
namespace {

using ::testing::HasSubstr;

class TextureTest : public EngineTest {
protected:
    // Needs a current GL context. The 0 stays if the query writes nothing, which a caller can test
    // for.
    static int largestTexture() {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        return largest;
    }

    /// What loading the file prints, which it must put on show as a stand-in.
    std::string standIn(const std::string& name, std::optional<Size> named, Size size) {
        ::testing::internal::CaptureStderr();
        const auto sprite = Sprite::fromFile(name, named);
        scene().add(sprite)->setPosition({50, 50});
        EXPECT_EQ(sprite->getSize(), size);
        EXPECT_TRUE(sprite->getFrame()->texture->isStandIn());
        EXPECT_EQ(pixel(50, 50), kBackground);
        sprite->remove();
        // Must be reached on every call, as gtest allows only one capture of stderr at a time. The
        // checks above are therefore ones that do not stop the test.
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(TextureTest, FileThatHoldsNoPictureIsReportedAndStandsInAsAMissingOne) {
    writeImage("whole.png", kRedFill, kRedFill);
    // Two sets of files, so that loading with a given size and loading without one each get a file
    // not loaded before.
    for (const std::string named : {"", "named-"}) {
        // Opened, none of them would give an end of file, or not soon.
        ASSERT_EQ(::mkfifo((folder / (named + "pipe.png")).c_str(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", folder / (named + "zeros.png"));
        std::filesystem::create_directory(folder / (named + "folder.png"));
        // A whole picture and then nothing, as large as no picture's file could be.
        std::filesystem::copy_file(folder / "whole.png", folder / (named + "vast.png"));
        // Widened before the shift, because 3 << 30 is 3,221,225,472 and does not fit an int of 32
        // bits.
        std::filesystem::resize_file(folder / (named + "vast.png"), std::uintmax_t{3} << 30);
    }
    for (const char* kind : {"vast.png", "zeros.png", "folder.png", "pipe.png"}) {
        for (const std::optional<Size> named :
             {std::optional<Size>{}, std::optional{Size{30, 12}}}) {
            const std::string name = (named ? "named-" : "") + std::string(kind);
            SCOPED_TRACE(name);
            const std::string printed = standIn(name, named, named.value_or(Size{1, 1}));
            EXPECT_THAT(printed, HasSubstr(name));
            EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
        }
    }
}

TEST_F(TextureTest, PictureLargerThanTheLargestTextureIsRefusedByItsHeader) {
    const int largest = largestTexture();
    ASSERT_GT(largest, 0);
    // Whose rows are nonsense, which only decoding them would find.
    const auto side = static_cast<std::uint32_t>(largest + 1);
    // One pixel over the limit in one direction at a time, so that neither side can go unchecked:
    // with a limit of 4096 the files claim 4097 × 1 and 1 × 4097. The message expected below is
    // about size, so an error from decoding the rows would fail the test.
    folder.write("wide.png", pngClaiming(side, 1, 64 << 10));
    folder.write("tall.png", pngClaiming(1, side, 64 << 10));
    const Size named{30, 12};
    for (const char* name : {"wide.png", "tall.png"}) {
        SCOPED_TRACE(name);
        const std::string printed = standIn(name, named, named);
        EXPECT_THAT(printed, HasSubstr(name));
        EXPECT_THAT(printed, HasSubstr("larger than the largest texture of " +
                                       std::to_string(std::min(largest, Image::kLongestSide))));
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
    }
}

TEST_F(TextureTest, TextureKnowsWhetherTheGlTookItsPixels) {
    const int largest = largestTexture();
    const Texture taken(Image::blank(largest, 1), [] { return Image::blank(1, 1); });
    EXPECT_TRUE(taken.isUploaded());
    const Texture refused(Image::blank(largest + 1, 1), [] { return Image::blank(1, 1); });
    EXPECT_FALSE(refused.isUploaded());
    // GL keeps an error flag until it is read. One left over from the refused upload could be
    // blamed on this texture, which is why a small one follows.
    const Texture after(Image::blank(2, 2), [] { return Image::blank(2, 2); });
    EXPECT_TRUE(after.isUploaded());
}

/// The largest of all the rectangles of blocks that `counts` in a map of `columns` × `rows`, by
/// the area that `measure` gives in pixels, found by trying every one.
template <class Counts, class Measure>
float largestByTrying(int columns, int rows, Counts counts, Measure measure) {
    // How many blocks count above and to the left of each corner.
    std::vector<int> below((columns + 1) * (rows + 1));
    // Indexed by corners, not blocks, hence one more each way. Row 0 and column 0 stay 0, so the
    // sum below needs no special case at the edges.
    const auto at = [&](int x, int row) -> int& { return below[row * (columns + 1) + x]; };
    // The corner up and to the left is in both neighbours' counts, so it is taken off once. In a 2
    // × 2 map where all blocks count, the last corner gets 1 + 2 + 2 - 1 = 4.
    for (int row = 0; row < rows; ++row) {
        for (int x = 0; x < columns; ++x)
            at(x + 1, row + 1) = counts(x, row) + at(x, row + 1) + at(x + 1, row) - at(x, row);
    }
    float best = 0;
    // The far edges are exclusive. A map of 23 × 19 has 276 × 190 = 52,440 rectangles, and the
    // corner counts let each be judged from four lookups instead of a walk over its blocks.
    for (int top = 0; top < rows; ++top) {
        for (int bottom = top + 1; bottom <= rows; ++bottom) {
            for (int left = 0; left < columns; ++left) {
                for (int right = left + 1; right <= columns; ++right) {
                    const int inside =
                        at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
                    if (inside == (right - left) * (bottom - top))
                        best = std::max(best, measure(right - left, bottom - top));
                }
            }
        }
    }
    return best;
}

TEST(AlphaMapTest, FindsTheLargestClearAndTheLargestOpaqueRectangle) {
    constexpr int kBlock = 4;
    constexpr int kColumns = 23;
    constexpr int kRows = 19;
    // A fixed seed, and plain remainders instead of a standard distribution, whose results may
    // differ between libraries, give the same maps on every run.
    std::mt19937 random(7);
    int holes = 0;
    int solids = 0;
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        // Clear, with a few blocks of ink and a few of them opaque.
        std::vector<std::uint8_t> alphas(kColumns * kRows, 0);
        // An alpha of 9 is neither clear nor opaque, so such a block breaks up both kinds of
        // rectangle.
        for (int blot = static_cast<int>(random() % 12); blot > 0; --blot)
            alphas[random() % alphas.size()] = random() % 2 ? 255 : 9;
        // Single blots would hardly ever join into a large opaque area. A patch is 1 to 16 blocks
        // each way, cut off at the map's edge.
        for (int patch = static_cast<int>(random() % 3); patch > 0; --patch) {
            const int left = static_cast<int>(random() % kColumns);
            const int first = static_cast<int>(random() % kRows);
            const int right = std::min(kColumns, left + 1 + static_cast<int>(random() % 16));
            const int end = std::min(kRows, first + 1 + static_cast<int>(random() % 16));
            for (int row = first; row < end; ++row) {
                const auto line = alphas.begin() + row * kColumns;
                std::fill(line + left, line + right, 255);
            }
        }
        // 95 × 78 pixels: the last 3 columns and 2 rows fill no whole block. They are made opaque,
        // so a hole that strayed into them would fail the check of pixels, and a solid that took
        // them in would have the wrong area.
        Image image = Image::blank(kColumns * kBlock + 3, kRows * kBlock + 2);
        for (int row = 0; row < image.height; ++row) {
            for (int x = 0; x < image.width; ++x) {
                const bool mapped = x < kColumns * kBlock && row < kRows * kBlock;
                image.at(x, row).a = mapped ? alphas[row / kBlock * kColumns + x / kBlock] : 255;
            }
        }
        const AlphaMap map(image);
        const Rect whole{{}, image.getSize()};
        const auto alpha = [&](int x, int row) { return alphas[row * kColumns + x]; };
        // A hole keeps a pixel's distance from the ink, which the filter would mix in.
        const float hole = largestByTrying(
            kColumns, kRows, [&](int x, int row) { return alpha(x, row) == 0; },
            [](int columns, int rows) {
                // One pixel is lost on each side, at the map's edge too. Shape therefore matters
                // as well as the number of blocks: twelve in a row give 46 × 2 = 92, but 4 × 3 of
                // them give 14 × 10 = 140.
                return static_cast<float>((columns * kBlock - 2) * (rows * kBlock - 2));
            });
        const float solid = largestByTrying(
            kColumns, kRows, [&](int x, int row) { return alpha(x, row) == 255; },
            [](int columns, int rows) { return static_cast<float>(columns * rows * 16); });
        const Rect foundHole = map.findHole(whole);
        const Rect foundSolid = map.findSolid(whole);
        holes += !foundHole.isEmpty();
        solids += !foundSolid.isEmpty();
        const auto areaOf = [](const Rect& rect) { return rect.size.width * rect.size.height; };
        // Each is empty unless it is of 40 × 40 pixels and a fifth of the whole.
        const float smallest = std::max(1600.0f, 0.2f * areaOf(whole));
        // Only areas are compared, since several rectangles may tie. They are products of small
        // whole numbers, which a float holds exactly. A fifth of 95 × 78 is 1482, so 1600 decides
        // here: 10 × 10 opaque blocks just reach it, while a hole of 10 × 11 blocks has 38 × 42 =
        // 1596 and must come back empty.
        EXPECT_EQ(areaOf(foundHole), hole >= smallest ? hole : 0);
        EXPECT_EQ(areaOf(foundSolid), solid >= smallest ? solid : 0);
        for (int row = 0; row < image.height; ++row) {
            for (int x = 0; x < image.width; ++x) {
                // The right area could still lie in the wrong place, so the pixels inside are
                // checked too. Centres never fall on the edge of a rectangle with whole
                // coordinates.
                const Point centre{static_cast<float>(x) + 0.5f, static_cast<float>(row) + 0.5f};
                const Colour4 pixel = image.at(x, row);
                if (!foundHole.isEmpty() && foundHole.contains(centre)) {
                    ASSERT_EQ(pixel.a, 0) << x << " " << row;
                }
                if (!foundSolid.isEmpty() && foundSolid.contains(centre)) {
                    ASSERT_EQ(pixel.a, 255) << x << " " << row;
                }
            }
        }
    }
    // Guards against maps that seldom hold a large enough rectangle, where comparing empty with
    // empty would prove little.
    EXPECT_GT(holes, 50);
    EXPECT_GT(solids, 10);
}

}  // namespace
}  // namespace floe
