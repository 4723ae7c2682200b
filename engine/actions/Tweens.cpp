/*
 * Builds the ready-made tweens from pairs of closures: the outer one runs when the tween's turn
 * comes and can read the node's state, the inner one sets a value for a given progress. Values are
 * set outright, not added, so of two tweens on the same property the later one in a tick wins. The
 * easing functions wrap a finished tween and bend only its progress.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "actions/Action.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"

namespace floe {
namespace {

using Change = Tween::Change;

Point mix(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * progress;
    // Adding 0.5 rounds to the nearest, as the cast cuts off: halfway from 0 to 255 is 127.5 and
    // gives 128. The clamp is for elastic curves, which pass 1 and would otherwise leave the
    // byte's range.
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

Change moving(Node& node, Point to) {
    return [&node, from = node.getPosition(), to](float progress) {
        node.setPosition(mix(from, to, progress));
    };
}

Change turning(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

Change fading(Node& node, std::uint8_t from, std::uint8_t to) {
    return [&node, from, to](float progress) { node.setOpacity(mix(from, to, progress)); };
}

/// A spring let go from 1 that comes to rest at 0.
float spring(float time, float period) {
    // At time 1 up to 2^-10, about 0.001, is left, which shaped() hides by skipping the curve at
    // the ends.
    return std::exp2(-10 * time) * std::cos(time * 2 * std::numbers::pi_v<float> / period);
}

}  // namespace

Tween moveTo(float seconds, Point position) {
    return {seconds, [position](Node& node) { return moving(node, position); }};
}

Tween moveBy(float seconds, Point offset) {
    return {seconds, [offset](Node& node) { return moving(node, node.getPosition() + offset); }};
}

Tween scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween scaleTo(float seconds, float scaleX, float scaleY) {
    return {seconds, [to = Point{scaleX, scaleY}](Node& node) -> Change {
                return
                    [&node, from = Point{node.getScaleX(), node.getScaleY()}, to](float progress) {
                        const Point scale = mix(from, to, progress);
                        node.setScale(scale.x, scale.y);
                    };
            }};
}

Tween rotateTo(float seconds, float degrees) {
    return {seconds, [degrees](Node& node) {
                // The remainder lies from -180 to 180. From 350 to 10 it is 20, so the turn goes
                // from -10, the same pose as 350, up to exactly 10.
                const float shorterWay = std::remainder(degrees - node.getRotation(), 360.0f);
                return turning(node, degrees - shorterWay, degrees);
            }};
}

Tween rotateBy(float seconds, float degrees) {
    return {seconds, [degrees](Node& node) {
                return turning(node, node.getRotation(), node.getRotation() + degrees);
            }};
}

Tween fadeTo(float seconds, std::uint8_t opacity) {
    return {seconds, [opacity](Node& node) { return fading(node, node.getOpacity(), opacity); }};
}

Tween fadeIn(float seconds) {
    return {seconds, [](Node& node) { return fading(node, 0, 255); }};
}

Tween fadeOut(float seconds) {
    return {seconds, [](Node& node) { return fading(node, 255, 0); }};
}

Tween tintTo(float seconds, Colour3 colour) {
    return {seconds, [to = colour](Node& node) -> Change {
                return [&node, from = node.getColor(), to](float progress) {
                    node.setColor({mix(from.r, to.r, progress), mix(from.g, to.g, progress),
                                   mix(from.b, to.b, progress)});
                };
            }};
}

Tween easeIn(const Tween& tween, float rate) {
    return tween.shaped([rate](float t) { return std::pow(t, rate); });
}

Tween easeOut(const Tween& tween, float rate) {
    return tween.shaped([rate](float t) { return 1 - std::pow(1 - t, rate); });
}

Tween easeInOut(const Tween& tween, float rate) {
    return tween.shaped([rate](float t) {
        // The two halves meet at 0.5. With a rate of 2, t = 0.25 gives 0.125 and t = 0.75 gives
        // 0.875.
        return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

Tween elasticOut(const Tween& tween, float period) {
    return tween.shaped([period](float t) { return 1 - spring(t, period); });
}

Tween elasticInOut(const Tween& tween, float period) {
    return tween.shaped([period](float t) {
        // The first half plays the spring backwards, so the swings grow towards the middle, where
        // both halves give 0.5, and die away after it.
        return t < 0.5f ? spring(1 - 2 * t, period) / 2 : 1 - spring(2 * t - 1, period) / 2;
    });
}

Action playFrames(float seconds, const std::vector<std::string>& frameNames, AfterFrames after) {
    auto frames = std::make_shared<std::vector<Ref<SpriteFrame>>>();
    for (const std::string& name : frameNames) frames->push_back(frameCache().find(name));

    return Tween(seconds, [frames, after](Node& node) -> Change {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // Anything but a sprite shows nothing, yet the action still takes its full time.
        if (!sprite || frames->empty()) return [](float) {};
        const auto last = after == AfterFrames::KeepLast ? frames->back() : sprite->getFrame();
        return [sprite, frames, last](float progress) {
            const auto index =
                static_cast<std::size_t>(progress * static_cast<float>(frames->size()));
            // With 4 frames, progress 0.3 gives 1.2 and so index 1. At progress 1 the index is 4,
            // past the end, and `last` is shown.
            sprite->setFrame(index < frames->size() ? (*frames)[index] : last);
        };
    });
}

}  // namespace floe
