#include "headless/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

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

EGLint attributeOf(EGLConfig config, EGLint attribute) {
    EGLint value = 0;
    eglGetConfigAttrib(display(), config, attribute, &value);
    return value;
}

/// The format of the game's window: 8 bits for each colour, none for alpha or depth. EGL offers
/// deeper colour first, and a software renderer blends 10-bit colour by a much slower road, with
/// other roundings, so the pictures and timings taken here would be of no screen a player has.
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
    static constexpr std::array exactly{
        std::pair{EGL_RED_SIZE, 8},   std::pair{EGL_GREEN_SIZE, 8}, std::pair{EGL_BLUE_SIZE, 8},
        std::pair{EGL_ALPHA_SIZE, 0}, std::pair{EGL_DEPTH_SIZE, 0}, std::pair{EGL_STENCIL_SIZE, 0},
        std::pair{EGL_SAMPLES, 0}};
    EGLint count = 0;
    require(eglChooseConfig(display(), wanted.data(), nullptr, 0, &count));
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    require(eglChooseConfig(display(), wanted.data(), configs.data(), count, &count));
    const auto found = std::ranges::find_if(configs, [](EGLConfig config) {
        return std::ranges::all_of(exactly, [&](const auto& size) {
            return attributeOf(config, size.first) == size.second;
        });
    });
    require(found != configs.end());
    return *found;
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
