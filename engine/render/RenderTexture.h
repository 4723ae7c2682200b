#pragma once

#include <functional>

#include "render/Texture.h"

namespace floe {

class Canvas;

/// A texture to draw into, one pixel a point and transparent at first. Its first row is the bottom.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    /// Replaces the contents, which then survive a lost context. To photograph a node as its parent
    /// sees it: `capture([&](Canvas& canvas) { node.render(canvas, {}); })`.
    void capture(const std::function<void(Canvas&)>& drawing);
};

}  // namespace floe
