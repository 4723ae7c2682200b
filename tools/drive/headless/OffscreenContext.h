#pragma once

namespace floe {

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
