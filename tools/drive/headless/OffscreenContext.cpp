#include "headless/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

namespace floe {
namespace {

void require(bool condition) {
    if (!condition) throw std::runtime_error("cannot create an off-screen OpenGL ES context");
}

/// Never terminated: that would unload the driver, and a leak check could no longer name its
/// frames.
EGLDisplay display() {
    static EGLDisplay opened =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    require(eglInitialize(opened, nullptr, nullptr));
    return opened;
}

EGLConfig chooseConfig() {
    constexpr std::array wanted{EGL_SURFACE_TYPE,
                                EGL_PBUFFER_BIT,
                                EGL_RENDERABLE_TYPE,
                                EGL_OPENGL_ES2_BIT,
                                EGL_RED_SIZE,
                                8,
                                EGL_GREEN_SIZE,
                                8,
                                EGL_BLUE_SIZE,
                                8,
                                EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    require(eglChooseConfig(display(), wanted.data(), &config, 1, &count) && count == 1);
    return config;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) {
    const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    constexpr std::array version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = chooseConfig();
    surface_ = eglCreatePbufferSurface(display(), config, size.data());
    context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, version.data());
    require(surface_ && context_ && eglMakeCurrent(display(), surface_, surface_, context_));
}

OffscreenContext::~OffscreenContext() {
    EGLDisplay current = eglGetCurrentDisplay();
    eglMakeCurrent(current, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(current, context_);
    eglDestroySurface(current, surface_);
}

}  // namespace floe
