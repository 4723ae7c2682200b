/*
 * Times one textured quad over the whole window with plain GL calls. The constructor builds the
 * program, the texture and a vertex attribute once, and measure reuses them between the engine's
 * frames.
 */
#include "Yardstick.h"

#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "Stopwatch.h"

namespace floe {
namespace {

/// Past the attributes of the engine, which sets its own only once.
constexpr GLuint kCorner = 7;
// Ordered for a triangle strip. GL keeps only a pointer to this array and reads it at each draw,
// so it must outlive the yardstick.
constexpr std::array<GLfloat, 8> kCorners{0, 0, 1, 0, 0, 1, 1, 1};

// Stretches the corners from 0..1 to clip space: 0 becomes -1 and 1 stays 1.
constexpr const char* kVertexShader = R"(
attribute vec2 corner;
uniform vec4 colour;
varying vec2 place;
varying vec4 tint;
void main() {
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    place = corner;
    tint = colour;
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D image;
varying vec2 place;
varying vec4 tint;
void main() { gl_FragColor = texture2D(image, place) * tint; })";

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, kVertexShader},
                                       std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Takes effect only at linking, so it must come first.
    glBindAttribLocation(program, kCorner, "corner");
    glLinkProgram(program);
    // A program that failed to link raises a GL error here, which the constructor finds. The
    // uniform below also needs the program to be current.
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "colour"), 1, 1, 1, 1);
    return program;
}

GLuint makeTexture(int width, int height) {
    // Colour and alpha are both 128, half clear with premultiplied alpha, to suit the blending in
    // measure.
    const std::vector<GLubyte> halfClear(std::size_t{4} * width * height, 128);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps, which this texture lacks. GL ES 2 also demands
    // clamping for sizes that are not powers of two.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 halfClear.data());
    return texture;
}

void pointAtCorners() {
    GLint enginesBuffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &enginesBuffer);
    // With a buffer bound, the pointer would be taken as an offset into it. The engine's buffer is
    // bound again afterwards.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glBindBuffer(GL_ARRAY_BUFFER, enginesBuffer);
}

}  // namespace

Yardstick::Yardstick(int width, int height)
    : program_(makeProgram()), texture_(makeTexture(width, height)) {
    pointAtCorners();
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("cannot set up the yardstick");
}

double Yardstick::measure() const {
    Stopwatch watch;
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(kCorner);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Left enabled, the array would take part in the engine's draws.
    glDisableVertexAttribArray(kCorner);
    // Without this, the lap would time little more than queuing the commands.
    glFinish();
    return watch.lap();
}

}  // namespace floe
