#pragma once

#include "render/Texture.h"

namespace floe {

struct Glyph {
    /// Kept alive by the font. None for a glyph that shows nothing.
    const Texture* texture = nullptr;
    Rect area;
    /// In points from the pen, which moves along the top of the line.
    Rect place;
    float advance = 0;
};

/// One typeface at one size. This base has no glyphs and stands in for a missing font.
class Font : public Counted {
public:
    virtual float getLineHeight() const { return 0; }
    virtual Glyph getGlyph(char32_t /*character*/) { return {}; }
    virtual float getKerning(char32_t /*left*/, char32_t /*right*/) { return 0; }
};

}  // namespace floe
