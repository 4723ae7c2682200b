/*
 * Starts from a blank source; each capture draws through the shared canvas and makes the resulting
 * pixels the new source.
 */
#include "render/RenderTexture.h"

#include "render/Canvas.h"

namespace floe {

RenderTexture::RenderTexture(int width, int height)
    : Texture([width, height] { return Image::blank(width, height); }) {}

void RenderTexture::capture(const std::function<void(Canvas&)>& drawing) {
    Image contents;
    canvas().drawInto(
        *this, getSize(), [&] { drawing(canvas()); }, &contents);
    setSource([contents = std::move(contents)] { return contents; });
}

}  // namespace floe
