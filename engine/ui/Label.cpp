/*
 * Turns UTF-8 text into placed glyphs once per change, so that painting only has to draw them. The
 * layout decodes the text, splits it into lines, sets each line centred on x = 0 and downwards
 * from y = 0, then shifts all glyphs into the label's box. Whatever changes the text or the wrap
 * width must lay out again, since paint reads nothing but the stored glyphs.
 */
#include "ui/Label.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/Text.h"
#include "render/Canvas.h"
#include "render/FontCache.h"

namespace floe {
namespace {

float widthOf(Font& font, std::u32string_view line) {
    float pen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) pen += font.getKerning(line[i - 1], line[i]);
        pen += font.getGlyph(line[i]).advance;
    }
    return pen;
}

/// The text's lines, those longer than `width` broken at spaces, if `width` is above zero.
std::vector<std::u32string> linesOf(Font& font, const std::u32string& text, float width) {
    std::vector<std::u32string> lines;
    // The test lets start equal the size, so empty text still gives one empty line, and "a\n"
    // gives "a" and an empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::u32string_view rest = std::u32string_view(text).substr(start, end - start);
        start = end + 1;
        while (width > 0 && widthOf(font, rest) > width) {
            // Begins at the first space even if that is too far, so an overlong first word gets
            // its own line and each pass shortens the rest. With letters and spaces 1 wide and a
            // width of 5, "aa bb cc" is cut at the second space, which is dropped, leaving "cc".
            std::size_t cut = rest.find(' ');
            for (std::size_t next = cut;
                 next != rest.npos && widthOf(font, rest.substr(0, next)) <= width;
                 next = rest.find(' ', next + 1))
                cut = next;
            // Without a space there is nowhere to break, and the line stays too long.
            if (cut == rest.npos) break;
            lines.emplace_back(rest.substr(0, cut));
            rest.remove_prefix(cut + 1);
        }
        lines.emplace_back(rest);
    }
    return lines;
}

/// Appends a line's glyphs, centred on x = 0 below `top`, and gives its width. They stand on whole
/// points, which keeps them sharp.
float setLine(Font& font, std::u32string_view line, float top, std::vector<Glyph>& glyphs) {
    const std::size_t first = glyphs.size();
    float pen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) pen += font.getKerning(line[i - 1], line[i]);
        Glyph glyph = font.getGlyph(line[i]);
        // Only the position is rounded, not the pen, so errors do not add up: with advances of
        // 10.4 the third glyph stands at 21, not 20.
        glyph.place.origin += {std::round(pen), top};
        pen += glyph.advance;
        // A glyph without a texture moves the pen but is not stored, which is why paint can use
        // each texture unchecked.
        if (glyph.texture) glyphs.push_back(glyph);
    }
    // Earlier lines in the same list are already centred and must not move again.
    for (Glyph& glyph : std::span(glyphs).subspan(first))
        glyph.place.origin.x -= std::round(pen / 2);
    return pen;
}

}  // namespace

Label::Label(const std::string& text, const std::string& fontName, float fontSize)
    : Label(text, fontCache().loadTrueType(fontName, fontSize)) {}

// The font must not be null, as the layout uses it at once.
Label::Label(const std::string& text, Ref<Font> font) : font_(std::move(font)), text_(text) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setWrapWidth(float width) {
    if (width == wrapWidth_) return;
    wrapWidth_ = width;
    layOut();
}

void Label::layOut() {
    glyphs_.clear();
    Size size;
    for (const std::u32string& line : linesOf(*font_, decodeUtf8(text_), wrapWidth_)) {
        size.width = std::max(size.width, setLine(*font_, line, -size.height, glyphs_));
        size.height += font_->getLineHeight();
    }
    // An even width has a whole half, so the shift below keeps glyphs on whole points: 21.3
    // becomes 22, and they move by 11.
    size.width = 2 * std::ceil(size.width / 2);
    for (Glyph& glyph : glyphs_) glyph.place.origin += size.at(0.5f, 1);
    setSize(size);
}

void Label::paint(Canvas& canvas, const Affine& toScreen) {
    Affine placed = toScreen;
    // Only a label that is neither scaled nor turned snaps to whole points.
    if (placed.xAxis == Point{1, 0} && placed.yAxis == Point{0, 1}) {
        placed.shift = {std::round(placed.shift.x), std::round(placed.shift.y)};
    }
    for (const Glyph& glyph : glyphs_) {
        canvas.drawImage(*glyph.texture, glyph.area, placed, glyph.place, getTint());
    }
}

BitmapLabel::BitmapLabel(const std::string& text, const std::string& fntPath)
    : Label(text, fontCache().loadBitmap(fntPath)) {}

}  // namespace floe
