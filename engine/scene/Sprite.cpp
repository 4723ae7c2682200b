/*
 * Builds sprites from a cached frame, an image file or part of a texture, and paints them without
 * spending work on a large empty middle. Each route ends in the constructor, which takes the
 * node's size from the frame. Here only a sprite made from a file gets its frame's hole, ink and
 * solid parts measured; paint then chooses between the whole area, the ink parts and four strips
 * around the hole.
 */
#include "scene/Sprite.h"

#include "render/Canvas.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"

namespace floe {
namespace {

// The first and last strips run the full width, the middle two only beside the hole, so none
// overlap. An area of 10 by 10 with a 4 by 5 hole at (2, 3) gives 10x3, 2x5, 4x5 and 10x2.
std::array<Rect, 4> stripsAround(const Rect& hole, const Rect& area) {
    const auto strip = [](float left, float first, float right, float end) {
        return Rect{{left, first}, {right - left, end - first}};
    };
    return {strip(area.origin.x, area.origin.y, area.right(), hole.origin.y),
            strip(area.origin.x, hole.origin.y, hole.origin.x, hole.top()),
            strip(hole.right(), hole.origin.y, area.right(), hole.top()),
            strip(area.origin.x, hole.top(), area.right(), area.top())};
}

/// Slanted strips could leave cracks between them.
bool isUpright(const Affine& transform) {
    return transform.xAxis.x * transform.xAxis.y == 0 && transform.yAxis.x * transform.yAxis.y == 0;
}

}  // namespace

Ref<Sprite> Sprite::fromFrame(const std::string& frameName) {
    return make<Sprite>(frameCache().find(frameName));
}

Ref<Sprite> Sprite::fromFile(const std::string& path, std::optional<Size> standIn) {
    const auto texture = textureCache().load(path, standIn);
    // fromTexture has just made this frame for this sprite alone, so filling it in alters no frame
    // of the cache. The hole must come before the ink, which is searched around it.
    auto sprite = fromTexture(texture, {{}, texture->getSize()});
    sprite->frame_->name = path;
    sprite->frame_->hole = texture->getAlphaMap().findHole(sprite->frame_->area);
    sprite->frame_->ink =
        texture->getAlphaMap().findInk(sprite->frame_->area, sprite->frame_->hole);
    sprite->frame_->solid = texture->getAlphaMap().findSolid(sprite->frame_->area);
    return sprite;
}

Ref<Sprite> Sprite::fromTexture(const Ref<Texture>& texture, const Rect& area) {
    auto frame = make<SpriteFrame>();
    frame->texture = texture;
    frame->area = area;
    frame->size = area.size;
    return make<Sprite>(frame);
}

Sprite::Sprite(Ref<SpriteFrame> frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(std::move(frame));
}

// The frame must not be null, as its size is read at once.
void Sprite::setFrame(Ref<SpriteFrame> frame) {
    changing();
    frame_ = std::move(frame);
    setSize(frame_->size);
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(frameCache().find(frameName));
}

void Sprite::paint(Canvas& canvas, const Affine& toScreen) {
    if (!frame_->texture) return;
    // Mirrors within the full frame size, not the drawn area, so an uneven border changes sides
    // too: in a frame 10 wide, x = 3 lands on 7.
    const Affine flip{{flipX_ ? -1.0f : 1.0f, 0},
                      {0, flipY_ ? -1.0f : 1.0f},
                      frame_->size.at(flipX_ ? 1 : 0, flipY_ ? 1 : 0)};
    const Affine placed = flipX_ || flipY_ ? toScreen * flip : toScreen;
    const Rect& area = frame_->area;
    const auto draw = [&](const Rect& part) {
        // Texture rows count downwards but the node's y upwards: of an area 10 high, rows 0 to 3
        // start at y = 7.
        const Point corner{part.origin.x - area.origin.x, area.top() - part.top()};
        canvas.drawImage(*frame_->texture, part, placed, {frame_->offset + corner, part.size},
                         getTint(), blend_, frame_->solid);
    };
    // Under Replace, leaving out the hole would let what lies beneath it stay.
    if (frame_->hole.isEmpty() || blend_ == Blend::Replace || !isUpright(placed)) return draw(area);
    // Far from the window, where none of them could show, it is not worth cutting into strips.
    if (!canvas.canShow(placed, {frame_->offset, area.size})) return;
    // Where each texel falls on one pixel, nothing is filtered, and the parts that show are enough.
    if (!frame_->ink.empty() && canvas.isTexelPerPixel(area, placed, {frame_->offset, area.size})) {
        for (const Rect& part : frame_->ink) draw(part);
        return;
    }
    for (const Rect& strip : stripsAround(frame_->hole, area)) draw(strip);
}

}  // namespace floe
