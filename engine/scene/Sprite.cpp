#include "scene/Sprite.h"

#include "render/Canvas.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"

namespace floe {

Ref<Sprite> Sprite::fromFrame(const std::string& frameName) {
    return make<Sprite>(frameCache().find(frameName));
}

Ref<Sprite> Sprite::fromFile(const std::string& path) {
    const auto texture = textureCache().load(path);
    auto sprite = fromTexture(texture, {{}, texture->getSize()});
    sprite->frame_->name = path;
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

void Sprite::setFrame(Ref<SpriteFrame> frame) {
    frame_ = std::move(frame);
    setSize(frame_->size);
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(frameCache().find(frameName));
}

void Sprite::paint(Canvas& canvas, const Affine& toScreen) {
    if (!frame_->texture) return;
    const Affine flip{{flipX_ ? -1.0f : 1.0f, 0},
                      {0, flipY_ ? -1.0f : 1.0f},
                      frame_->size.at(flipX_ ? 1 : 0, flipY_ ? 1 : 0)};
    canvas.drawImage(*frame_->texture, frame_->area, flipX_ || flipY_ ? toScreen * flip : toScreen,
                     {frame_->offset, frame_->area.size}, getTint(), blend_);
}

}  // namespace floe
