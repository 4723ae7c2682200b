#pragma once

#include <string>
#include <vector>

#include "render/Texture.h"

namespace floe {

/// A picture as it lies in a texture, with its transparent border trimmed off.
struct SpriteFrame : Counted {
    /// The frame's name, or the path of a picture that is a file of its own.
    std::string name;
    /// None for the stand-in of a missing picture.
    Ref<Texture> texture;
    /// In pixels from the texture's first row.
    Rect area;
    /// A transparent part of `area`, such as the middle of a ring, that need not be drawn.
    Rect hole;
    /// What of `area` shows anything, in parts, for where it is drawn one texel on one pixel.
    std::vector<Rect> ink;
    /// An opaque part of `area`, which hides what lies beneath it.
    Rect solid;
    /// Where the lower left corner of `area` lies in the untrimmed picture.
    Point offset;
    Size size;
};

}  // namespace floe
