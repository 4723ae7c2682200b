#pragma once

#include <string>

#include "render/Blend.h"
#include "render/SpriteFrame.h"
#include "render/TextureCache.h"
#include "scene/Node.h"

namespace floe {

/// A picture, as large as its frame. A missing frame or file is reported and shows nothing.
class Sprite : public Node {
public:
    static Ref<Sprite> fromFrame(const std::string& frameName);
    /// A file that cannot be read stands in at `standIn`, or else at the size its header gives.
    static Ref<Sprite> fromFile(const std::string& path,
                                std::optional<Size> standIn = std::nullopt);
    /// `area` counts pixels from the texture's first row: the top of an image, but the bottom of a
    /// render texture, whose pieces therefore need `setFlipY`.
    static Ref<Sprite> fromTexture(const Ref<Texture>& texture, const Rect& area);

    explicit Sprite(Ref<SpriteFrame> frame);

    void setFrame(Ref<SpriteFrame> frame);
    void setFrame(const std::string& frameName);
    const Ref<SpriteFrame>& getFrame() const { return frame_; }

    /// Mirrors the picture inside its box.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }
    bool isFlippedX() const { return flipX_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void paint(Canvas& canvas, const Affine& toScreen) override;

private:
    Ref<SpriteFrame> frame_;
    Blend blend_ = Blend::Normal;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace floe
