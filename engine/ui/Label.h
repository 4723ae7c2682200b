#pragma once

#include <string>
#include <vector>

#include "render/Font.h"
#include "scene/Node.h"

namespace floe {

/// UTF-8 text in a TrueType font, white until it is coloured. Its lines are centred, and its size
/// follows the text.
class Label : public Node {
public:
    /// The font is "fonts/<fontName>" among the resources, with or without ".ttf".
    Label(const std::string& text, const std::string& fontName, float fontSize);
    Label(const std::string& text, Ref<Font> font);

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    /// Above zero, lines longer than this break at their last space that keeps them within it. A
    /// word longer than that stands on a line of its own.
    void setWrapWidth(float width);

protected:
    void paint(Canvas& canvas, const Affine& toScreen) override;

private:
    void layOut();

    Ref<Font> font_;
    std::string text_;
    float wrapWidth_ = 0;
    std::vector<Glyph> glyphs_;
};

/// A label in a bitmap font.
class BitmapLabel : public Label {
public:
    BitmapLabel(const std::string& text, const std::string& fntPath);
};

}  // namespace floe
