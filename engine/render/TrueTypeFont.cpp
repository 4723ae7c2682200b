/*
 * Turns characters into glyphs with FreeType, caching each one with its measures in points while
 * its pixels go to the sheet. Fonts of several sizes can share one open face, so each rendering
 * sets the size anew, and kerning is read in units that do not depend on it.
 */
#include "render/TrueTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace floe {

class Typeface {
public:
    explicit Typeface(const std::string& path) {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0)
            face = nullptr;
    }
    // Closing the library also frees the face that was opened from it.
    ~Typeface() { FT_Done_FreeType(library); }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

namespace {

// In font sizes. The same for every typeface: those that leave room for stacked accents would
// otherwise get wide gaps between their lines and sit off the middle of a button.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.94f;

/// White with the glyph's coverage, inside a clear border that keeps its neighbours from bleeding
/// in.
Image toImage(const FT_Bitmap& bitmap) {
    Image image =
        Image::blank(static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2);
    for (int row = 0; row < image.height - 2; ++row) {
        for (int x = 0; x < image.width - 2; ++x) {
            // The pitch is the distance in bytes between rows, which can exceed the width.
            const std::uint8_t coverage = bitmap.buffer[row * bitmap.pitch + x];
            image.at(x + 1, row + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return image;
}

}  // namespace

std::shared_ptr<Typeface> openTypeface(const std::string& path) {
    auto typeface = std::make_shared<Typeface>(path);
    // Other sizes and the units per em that kerning divides by need outlines, so a bitmap-only
    // font gives null too.
    return typeface->face && FT_IS_SCALABLE(typeface->face) ? typeface : nullptr;
}

TrueTypeFont::TrueTypeFont(std::shared_ptr<Typeface> typeface, float size, float density,
                           std::shared_ptr<GlyphSheet> sheet)
    : typeface_(std::move(typeface)), sheet_(std::move(sheet)), size_(size), density_(density) {}

float TrueTypeFont::getLineHeight() const {
    return std::round(size_ * kLineHeight);
}

Glyph TrueTypeFont::getGlyph(char32_t character) {
    // A failed rendering is kept as well, as an empty glyph, and is not tried again.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) entry->second = rasterise(character);
    return entry->second;
}

float TrueTypeFont::getKerning(char32_t left, char32_t right) {
    FT_Face face = typeface_->face;
    FT_Vector kerning{};
    // In font units: -100 at size 20 with 1000 units per em gives -2 points.
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                   FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) * size_ / static_cast<float>(face->units_per_EM);
}

Glyph TrueTypeFont::rasterise(char32_t character) {
    FT_Face face = typeface_->face;
    // The size is in 64ths of a point, and at 72 dpi a point is a pixel: size 20 at density 2
    // gives 2560, which is 40 pixels.
    if (FT_Set_Char_Size(face, 0, std::lround(size_ * density_ * 64), 72, 72) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
            0) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *face->glyph;
    Glyph glyph;
    glyph.advance = static_cast<float>(slot.advance.x) / 64 / density_;
    // A space has no pixels but still advances the pen.
    if (slot.bitmap.width == 0) return glyph;

    const Image image = toImage(slot.bitmap);
    sheet_->store(image, glyph);
    // The lower left corner, border included, in pixels from the pen on the baseline: with a top
    // of 20 and 20 rows the image is 22 high, so y is -1.
    const Point corner{static_cast<float>(slot.bitmap_left - 1),
                       static_cast<float>(slot.bitmap_top + 1 - image.height)};
    glyph.place = {corner * (1 / density_) - Point{0, std::round(size_ * kBaseline)},
                   {image.getSize().width / density_, image.getSize().height / density_}};
    return glyph;
}

}  // namespace floe
