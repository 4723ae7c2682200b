#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace floe {

/// The sizes in bits of a surface EGL offers, and its samples for each pixel.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

/// Which of the offered surfaces to draw into: the window's own format (8 bits a colour and
/// nothing else) if it is offered, else the nearest one. Nearest means, in turn, the least colour
/// beyond 8 bits and the fewest samples (each changes the picture), then the least alpha (only
/// what is read back changes), then the least depth and stencil (only memory and time change).
/// Among equals, the first offered. None if no surface has 8 bits or more for each colour.
std::optional<std::size_t> nearestFormat(std::span<const SurfaceFormat> offered);

/// A current OpenGL ES 2.0 context on a pbuffer, with no display. Throws if there is none to be
/// had.
class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* surface_;
    void* context_;
};

}  // namespace floe
