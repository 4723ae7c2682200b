#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "render/Font.h"
#include "render/GlyphSheet.h"

namespace floe {

/// An open font file, shared by its sizes.
class Typeface;

/// None for a missing or damaged file.
std::shared_ptr<Typeface> openTypeface(const std::string& path);

/// Rasterises each glyph when it is first asked for.
class TrueTypeFont : public Font {
public:
    /// `density` is in pixels a point.
    TrueTypeFont(std::shared_ptr<Typeface> typeface, float size, float density,
                 std::shared_ptr<GlyphSheet> sheet);

    float getLineHeight() const override;
    Glyph getGlyph(char32_t character) override;
    float getKerning(char32_t left, char32_t right) override;

private:
    Glyph rasterise(char32_t character);

    std::shared_ptr<Typeface> typeface_;
    std::shared_ptr<GlyphSheet> sheet_;
    float size_;
    float density_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace floe
