#include "headless/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>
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

/// EGL offers deeper colour first, and a software renderer blends 10-bit colour by a much slower
/// road, with other roundings: on the first config offered, the pictures and timings taken here
/// would be of no screen a player has. So this takes the window's format where EGL offers it, and
/// the nearest where it does not.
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
    EGLint count = 0;
    require(eglChooseConfig(display(), wanted.data(), nullptr, 0, &count));
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    require(eglChooseConfig(display(), wanted.data(), configs.data(), count, &count));
    configs.resize(static_cast<std::size_t>(count));
    std::vector<SurfaceFormat> formats;
    for (EGLConfig config : configs) {
        formats.push_back({attributeOf(config, EGL_RED_SIZE), attributeOf(config, EGL_GREEN_SIZE),
                           attributeOf(config, EGL_BLUE_SIZE), attributeOf(config, EGL_ALPHA_SIZE),
                           attributeOf(config, EGL_DEPTH_SIZE),
                           attributeOf(config, EGL_STENCIL_SIZE),
                           attributeOf(config, EGL_SAMPLES)});
    }
    const auto chosen = nearestFormat(formats);
    if (!chosen) {
        throw std::runtime_error(
            "EGL offers no OpenGL ES 2 pbuffer with 8 bits or more for each colour");
    }
    return configs[*chosen];
}

}  // namespace

std::optional<std::size_t> nearestFormat(std::span<const SurfaceFormat> offered) {
    const auto beyondWindow = [](const SurfaceFormat& format) {
        return std::tuple{format.red + format.green + format.blue - 24, format.samples,
                          format.alpha, format.depth, format.stencil};
    };
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const SurfaceFormat& format = offered[i];
        if (std::min({format.red, format.green, format.blue}) < 8) continue;
        if (!nearest || beyondWindow(format) < beyondWindow(offered[*nearest])) nearest = i;
    }
    return nearest;
}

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
