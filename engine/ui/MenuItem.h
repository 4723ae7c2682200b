#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scene/Sprite.h"
#include "ui/Label.h"

namespace floe {

/// A button of a `Menu`, anchored at its centre. Its colour and opacity are those of its picture;
/// children added to it keep their own.
class MenuItem : public Node {
public:
    using Handler = std::function<void(MenuItem& sender)>;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// The part of its box that takes a touch, in its own coordinates: all of it, unless its
    /// picture shows less.
    virtual Rect getTouchArea() const { return {{}, getSize()}; }
    /// Whether a window point lies on that part.
    bool takesTouchAt(Point onScreen) const { return getTouchArea().contains(toLocal(onScreen)); }

    /// While a finger is on it.
    virtual void setPressed(bool pressed) = 0;
    virtual void activate();

    void setOpacity(std::uint8_t opacity) override;
    void setColor(Colour3 colour) override;

protected:
    explicit MenuItem(Handler handler);

    /// The item's picture, which gives it its size.
    void setFace(const Ref<Node>& face);

private:
    Handler handler_;
    Ref<Node> face_;
    bool enabled_ = true;
};

/// The frames of a button at rest and under a finger.
struct ButtonFrames {
    std::string normal;
    std::string pressed;

    /// "<stem>_n.png" and "<stem>_s.png".
    static ButtonFrames of(const std::string& stem) { return {stem + "_n.png", stem + "_s.png"}; }
};

/// A button made of two frames, as large as the normal one.
class SpriteItem : public MenuItem {
public:
    SpriteItem(const ButtonFrames& frames, Handler handler);

    void setFrames(const ButtonFrames& frames);
    const std::string& getNormalFrame() const { return normal_->name; }

    /// What the normal frame shows: the clear border that a frame may carry around its picture
    /// takes no touch, but where the frame reaches the window's edge, the button takes touches
    /// out to that edge.
    Rect getTouchArea() const override;

    void setPressed(bool pressed) override;

private:
    Ref<SpriteFrame> normal_;
    Ref<SpriteFrame> pressed_;
    Ref<Sprite> picture_;
};

/// A button that steps to its next look before it calls its handler.
class ToggleItem : public SpriteItem {
public:
    ToggleItem(std::vector<ButtonFrames> looks, std::size_t index, Handler handler);

    std::size_t getIndex() const { return index_; }
    void activate() override;

private:
    std::vector<ButtonFrames> looks_;
    std::size_t index_;
};

/// A button made of a label, or of any other node, which swells under a finger.
class LabelItem : public MenuItem {
public:
    LabelItem(const Ref<Node>& face, Handler handler);

    void setPressed(bool pressed) override;
};

}  // namespace floe
