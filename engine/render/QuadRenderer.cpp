/*
 * Draws batches of quads with two programs, one for textured quads and one for plain ones. Both
 * share a vertex layout, a vertex buffer that each draw refills and an index buffer that is filled
 * once. The buffers stay bound from create() on, and draw() relies on that without binding them
 * again. A target must be set before the first draw, which divides by its area.
 */
#include "render/QuadRenderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "core/Report.h"

namespace floe {
namespace {

// Bound to the names before linking, so that both programs agree and the layout need be described
// only once.
enum Attribute : GLuint { kPosition, kUv, kColour };

constexpr const char* kVertexShader = R"(
uniform vec2 toClip;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 colour;
varying vec2 place;
varying vec4 tint;
void main() {
    gl_Position = vec4(position * toClip - 1.0, 0.0, 1.0);
    place = uv;
    tint = colour;
})";

// Medium precision cannot address every pixel of a large atlas.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D image;
varying vec2 place;
varying vec4 tint;
)";

constexpr const char* kTexturedShader =
    "void main() { gl_FragColor = texture2D(image, place) * tint; }";
constexpr const char* kPlainShader = "void main() { gl_FragColor = tint; }";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    // The deletion below only marks the shader: GL keeps it for as long as the program holds it.
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Two triangles for each quad: the second quad gets 4, 5, 6, 4, 6, 7. With 4096 quads the last
// index is 16383; beyond 16384 quads the 16-bit indices would wrap.
void uploadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < QuadRenderer::kMostQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
}

void describe(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a colour of 255 reaches the shader as 1.0. The offset counts from
    // the start of the buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(
        attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void setEnabled(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void callWithPixels(decltype(glViewport) function, const Rect& box) {
    function(static_cast<GLint>(box.origin.x), static_cast<GLint>(box.origin.y),
             static_cast<GLsizei>(box.size.width), static_cast<GLsizei>(box.size.height));
}

}  // namespace

QuadRenderer::~QuadRenderer() {
    glDeleteProgram(textured_.name);
    glDeleteProgram(plain_.name);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteFramebuffers(1, &framebuffer_);
}

QuadRenderer::Program QuadRenderer::link(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrelude, fragmentSource});
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) reportError("the graphics driver refused a shader");
    return {program, glGetUniformLocation(program, "toClip")};
}

// Also runs after a lost context, so it overwrites the old names without deleting them and sets
// again all the state that draw() takes for granted.
void QuadRenderer::create() {
    textured_ = link(kTexturedShader);
    plain_ = link(kPlainShader);
    glGenFramebuffers(1, &framebuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    uploadIndices();
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(kColour, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    glDisable(GL_DITHER);
    // The vertex shader puts everything at depth 0. Under the default GL_LESS, a quad would vanish
    // wherever another was drawn before it with the depth test on.
    glDepthFunc(GL_LEQUAL);
}

void QuadRenderer::setTarget(const Texture* texture, const Rect& viewport, Size area) {
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? framebuffer_ : 0);
    if (texture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               texture->getName(), 0);
    }
    callWithPixels(glViewport, viewport);
    area_ = area;
}

void QuadRenderer::setScissor(const std::optional<Rect>& pixels) {
    setEnabled(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) callWithPixels(glScissor, *pixels);
}

void QuadRenderer::setDepthTest(bool on) {
    setEnabled(GL_DEPTH_TEST, on);
}

void QuadRenderer::clear(float alpha) {
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void QuadRenderer::draw(const Brush& brush, std::span<const Quad> quads) {
    const auto& [texture, blend, filtered] = brush;
    const Program& program = texture ? textured_ : plain_;
    glUseProgram(program.name);
    // In an area 480 wide, x = 0 becomes -1 and x = 480 becomes 1.
    glUniform2f(program.toClip, 2 / area_.width, 2 / area_.height);
    if (texture) texture->bind(filtered);
    setEnabled(GL_BLEND, blend != Blend::Replace);
    // Colours are premultiplied, so the source counts in full. White at half alpha is 0.5: over
    // 0.4 it gives 0.5 + 0.4 * 0.5 = 0.7, and 0.9 when additive.
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(),
                 GL_STREAM_DRAW);
    // The index buffer covers kMostQuads quads, so a longer span would read past its end. The null
    // is an offset into that buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT,
                   nullptr);
}

void QuadRenderer::cycleFrames() {
    // More than a software renderer keeps frames in flight.
    constexpr int kFrames = 4;
    // Leaves the host's surface bound and the scissor off, so a caller that goes on drawing
    // elsewhere must set both again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    setEnabled(GL_SCISSOR_TEST, false);
    glClearColor(0, 0, 0, 1);
    for (int i = 0; i < kFrames; ++i) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glFinish();
}

Image QuadRenderer::readPixels(Size size) {
    Image image = Image::blank(static_cast<int>(size.width), static_cast<int>(size.height));
    // Reads whichever target is bound. Rows of four-byte pixels meet GL's default alignment, so
    // they arrive without padding.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace floe
