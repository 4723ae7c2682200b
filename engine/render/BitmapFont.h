#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "render/Font.h"

namespace floe {

/// The most that a font file may be: several times a full Latin and Cyrillic set with its kerning.
inline constexpr std::size_t kLargestBitmapFont = std::size_t{1} << 20;

/// Glyphs drawn beforehand: a text ".fnt" file and the pages, pictures, that it names. Each line is
/// a tag and fields `key=value`, parted by spaces or tabs; a quoted value may hold spaces. A
/// byte-order mark is passed over, and a measure with decimals is rounded to the nearest pixel.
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

    /// A font of a few hundred glyphs fits on one page at any size a game draws; this leaves room.
    static constexpr std::size_t kMostPages = 16;

    struct Page {
        std::string file;
        /// Once a glyph lies on it.
        Ref<Texture> texture;
    };
    /// By their numbers; a glyph without one lies on page 0.
    std::unordered_map<int, Page> pages_;
    float lineHeight_ = 0;
    std::optional<std::size_t> declaredGlyphs_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace floe
