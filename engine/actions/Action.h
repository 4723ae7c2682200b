#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"

namespace floe {

class Node;
/// Of the room that a playback may be started in.
inline constexpr std::size_t kRoomAlignment = 16;
class Playback;

/// Something that happens to a node over time. An action is an immutable value and every run has
/// its own state, so it can be held, run again and be part of others. The empty one does nothing.
class Action {
public:
    /// Makes the playback in `room` if it fits in `size` bytes, and on the heap if not.
    using Starter = std::function<Playback*(void* room, std::size_t size)>;

    Action() = default;
    explicit Action(Starter starter);

    explicit operator bool() const { return starter_ != nullptr; }
    std::unique_ptr<Playback> start() const;
    /// Starts it in `room` where it fits, aligned to `kRoomAlignment`, and on the heap otherwise.
    Playback* startIn(void* room, std::size_t size) const;

private:
    std::shared_ptr<const Starter> starter_;
};

/// An action that changes a value steadily and so can be eased. Its last tick lands exactly on the
/// end value. The starting value is read when the tween's turn comes.
class Tween : public Action {
public:
    /// Shows the change at a progress from 0 to 1.
    using Change = std::function<void(float progress)>;
    using Begin = std::function<Change(Node&)>;

    Tween(float seconds, Begin begin);

    /// The same change with its progress bent by a curve through (0, 0) and (1, 1).
    Tween shaped(std::function<float(float)> curve) const;

private:
    float seconds_;
    Begin begin_;
};

Tween moveTo(float seconds, Point position);
Tween moveBy(float seconds, Point offset);
Tween scaleTo(float seconds, float scale);
Tween scaleTo(float seconds, float scaleX, float scaleY);
/// Takes the shorter way round.
Tween rotateTo(float seconds, float degrees);
Tween rotateBy(float seconds, float degrees);
Tween fadeTo(float seconds, std::uint8_t opacity);
/// From transparent to opaque, and back, whatever the opacity was before.
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);
Tween tintTo(float seconds, Colour3 colour);

Tween easeIn(const Tween& tween, float rate);
Tween easeOut(const Tween& tween, float rate);
Tween easeInOut(const Tween& tween, float rate);
Tween elasticOut(const Tween& tween, float period);
Tween elasticInOut(const Tween& tween, float period);

enum class AfterFrames { KeepLast, RestoreOriginal };

/// Shows the named frames on a sprite, spread evenly over the time. They are looked up now.
Action playFrames(float seconds, const std::vector<std::string>& frameNames,
                  AfterFrames after = AfterFrames::KeepLast);

Action delay(float seconds);
Action appear();
Action vanish();

/// The function may stop, restart or remove anything. Even if it stops its own run, the instant
/// steps that follow it still happen in that tick.
Action call(std::function<void()> function);

Action sequence(std::vector<Action> steps);
/// Lasts as long as its longest part.
Action together(std::vector<Action> parts);
/// A round that takes no time happens once a frame.
Action forever(Action round);

template <class... Rest>
Action sequence(const Action& first, const Action& second, const Rest&... rest) {
    return sequence(std::vector<Action>{first, second, rest...});
}

template <class... Rest>
Action together(const Action& first, const Action& second, const Rest&... rest) {
    return together(std::vector<Action>{first, second, rest...});
}

}  // namespace floe
