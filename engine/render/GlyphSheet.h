#pragma once

#include <memory>
#include <vector>

#include "render/Font.h"

namespace floe {

/// The textures that the glyphs of all TrueType fonts share, so that labels batch with each other.
class GlyphSheet {
public:
    /// With its first page, which costs a few milliseconds: a sheet is made where a scene changes,
    /// and its first label may come at a moment when a frame must not be late, such as a win.
    GlyphSheet();

    /// Sets the glyph's texture and area. One that is larger than a page gets none.
    void store(const Image& pixels, Glyph& glyph);

private:
    void addPage();

    std::vector<Ref<Texture>> pages_;
    /// The last page's pixels; each page's texture keeps its own for a lost context.
    std::shared_ptr<Image> pixels_;
    int left_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace floe
