#include "render/Texture.h"

#include <GLES2/gl2.h>

namespace floe {

Texture::Texture(const Image& pixels, AlphaMap alphaMap, Source source)
    : source_(std::move(source)), size_(pixels.getSize()), alphaMap_(std::move(alphaMap)) {
    upload(pixels);
}

Texture::Texture(Size size) : Texture(Image::blank(1, 1), [] { return Image::blank(1, 1); }) {
    size_ = size;
    alphaMap_ = AlphaMap::allClear();
    standIn_ = true;
}

Texture::~Texture() {
    glDeleteTextures(1, &name_);
}

void Texture::upload(const Image& image) {
    // What an earlier call left, so that the error read after the upload is the upload's own.
    while (glGetError() != GL_NO_ERROR) {
    }
    glGenTextures(1, &name_);
    // Clamped and without mipmaps, as ES 2.0 asks of sizes that are no power of two.
    bind(true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    uploaded_ = glGetError() == GL_NO_ERROR;
}

void Texture::bind(bool filtered) const {
    glBindTexture(GL_TEXTURE_2D, name_);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, filtered ? GL_LINEAR : GL_NEAREST);
}

void Texture::write(int left, int row, const Image& pixels) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, row, pixels.width, pixels.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.pixels.data());
}

}  // namespace floe
