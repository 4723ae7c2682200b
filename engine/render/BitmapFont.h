#pragma once

#include <string>
#include <unordered_map>

#include "render/Font.h"

namespace floe {

/// Glyphs drawn beforehand: a text ".fnt" file and the one image that it names.
class BitmapFont : public Font {
public:
    /// A missing or damaged file is reported and gives a font without glyphs.
    explicit BitmapFont(const std::string& path);

    float getLineHeight() const override { return lineHeight_; }
    Glyph getGlyph(char32_t character) override;

private:
    void readLine(const std::string& line, const std::string& path);

    Ref<Texture> texture_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace floe
