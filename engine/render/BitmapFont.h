#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/Font.h"

namespace floe {

/// A line for each of Unicode's characters and for the few others; a glyph's line, with the most
/// digits in each of its numbers, stays under 256 bytes.
inline constexpr std::size_t kLargestBitmapFont = (0x110000 + 4) * 256;

/// Glyphs drawn beforehand: a text ".fnt" file and the one image that it names. Each line is a tag
/// and fields `key=value`, parted by spaces or tabs; a quoted value may hold spaces.
class BitmapFont : public Font {
public:
    /// A missing or damaged file is reported, once, and gives a font without the glyphs that it
    /// lost: a file cut short, a glyph's line cut off or lying outside its page, or fewer glyphs
    /// than the file counts. A page that cannot be had is reported as a missing picture.
    explicit BitmapFont(const std::string& path);

    float getLineHeight() const override { return lineHeight_; }
    Glyph getGlyph(char32_t character) override;

private:
    /// The tag of a line, and then its fields.
    using Words = std::vector<std::string_view>;

    /// What is wrong with the line, or "".
    std::string readLine(const Words& words, const std::string& path);
    std::string readGlyph(const Words& words);

    Ref<Texture> texture_;
    float lineHeight_ = 0;
    std::optional<std::size_t> declaredGlyphs_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace floe
