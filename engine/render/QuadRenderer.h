#pragma once

#include <span>

#include "render/Canvas.h"
#include "render/GpuResource.h"

namespace floe {

/// The GL side of the canvas: its program, its buffers and its framebuffer.
class QuadRenderer : private GpuResource {
public:
    /// In one draw call.
    static constexpr std::size_t kMostQuads = 4096;

    QuadRenderer() { create(); }
    ~QuadRenderer() override;

    /// None draws to the host's surface. `area`, in points, is stretched over the viewport.
    void setTarget(const Texture* texture, const Rect& viewport, Size area);
    void setScissor(const std::optional<Rect>& pixels);
    void setDepthTest(bool on);
    void clear(float alpha);
    void draw(const Brush& brush, std::span<const Quad> quads);
    /// Clears the host's surface a few times over, each handed over at once. See
    /// `Canvas::releaseFinishedFrames`.
    void cycleFrames();
    /// Rows from the bottom up.
    Image readPixels(Size size);

private:
    struct Program {
        unsigned name = 0;
        int toClip = -1;
    };

    static Program link(const char* fragmentSource);

    void restore() override { create(); }
    void create();

    Program textured_;
    Program plain_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned framebuffer_ = 0;
    Size area_;
};

}  // namespace floe
