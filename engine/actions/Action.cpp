/*
 * Runs actions as trees of playbacks. A starter, shared and constant, builds a fresh playback for
 * each run, in the caller's room or on the heap. A frame's Tick then goes down the tree: a tween
 * takes its time from tick.seconds and leaves the rest, which a sequence gives to its next step
 * and a loop to its next round. Once tick.stopped is true, tweens of no length still act, longer
 * ones hold the run where it is, and loops begin no new round.
 */
#include "actions/Action.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>

#include "actions/Playback.h"
#include "scene/Node.h"

namespace floe {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

template <class Kind, class... Args>
Action::Starter starterOf(Args... args) {
    return [args...](void* room, std::size_t size) -> Playback* {
        // Slot tells the two cases apart by comparing the result with the room's address. start()
        // passes size 0, which no type fits, so it gets heap memory for its unique_ptr.
        if (sizeof(Kind) <= size && alignof(Kind) <= kRoomAlignment)
            return new (room) Kind(args...);
        return new Kind(args...);
    };
}

/// Holds a playback in its own room where it fits, so that a run's nested state lies in one piece
/// of memory, which a frame can ask for ahead at once.
template <std::size_t Size>
class Slot {
public:
    Slot() = default;
    // playback_ may point into this slot's own room, so a copied slot would point into another's.
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { reset(); }

    void start(const Action& action) {
        reset();
        playback_ = action.startIn(room_.data(), Size);
    }

    void reset() {
        if (!playback_) return;
        if (static_cast<void*>(playback_) == room_.data()) {
            std::destroy_at(playback_);
        } else {
            delete playback_;
        }
        playback_ = nullptr;
    }

    explicit operator bool() const { return playback_ != nullptr; }
    Playback* operator->() const { return playback_; }

private:
    // The pointer first: a tick reads it and the start of the room, not the room's unused end.
    Playback* playback_ = nullptr;
    alignas(kRoomAlignment) std::array<std::byte, Size> room_;
};

class TweenPlayback : public Playback {
public:
    TweenPlayback(float seconds, Tween::Begin begin)
        : seconds_(seconds), begin_(std::move(begin)) {}

    bool advance(Tick& tick) override {
        if (tick.stopped && seconds_ > 0) return false;
        if (!change_) change_ = begin_(tick.node);
        elapsed_ += tick.seconds;
        // What ran past the end goes to the next step: 0.25 s into a 0.3 s tween, a tick of 0.1 s
        // leaves about 0.05 s.
        tick.seconds = std::max(0.0, elapsed_ - seconds_);
        // True at once for a tween of no length, so the division below never meets zero.
        const bool over = elapsed_ >= seconds_ - kTimeTolerance;
        change_(over ? 1.0f : static_cast<float>(elapsed_ / seconds_));
        return over;
    }

private:
    double seconds_;
    double elapsed_ = 0;
    Tween::Change change_;
    Tween::Begin begin_;
};

class SequencePlayback : public Playback {
public:
    explicit SequencePlayback(Actions steps) : steps_(std::move(steps)) {}

    bool advance(Tick& tick) override {
        for (; index_ < steps_->size(); ++index_) {
            if (!step_) step_.start((*steps_)[index_]);
            if (!step_->advance(tick)) return false;
            // Emptied so that the next turn of the loop starts the following step, within the same
            // tick, on the seconds left over.
            step_.reset();
        }
        return true;
    }

private:
    Actions steps_;
    std::size_t index_ = 0;
    /// A tween.
    Slot<96> step_;
};

static_assert(sizeof(TweenPlayback) <= 96 && sizeof(SequencePlayback) <= 160,
              "a sequence of tweens fits in the room of a forever");

class TogetherPlayback : public Playback {
public:
    explicit TogetherPlayback(const Actions& parts) {
        for (const Action& part : *parts) parts_.push_back(part.start());
    }

    bool advance(Tick& tick) override {
        // Each part gets the whole frame, and the least remainder counts: of 0.05 s, parts with
        // 0.02 s and 0.04 s to go leave 0.03 s and 0.01 s, so 0.01 s passes on.
        const double offered = tick.seconds;
        for (auto& part : parts_) {
            Tick own{tick.node, offered, tick.stopped};
            if (part->advance(own)) part.reset();
            tick.seconds = std::min(tick.seconds, own.seconds);
        }
        std::erase(parts_, nullptr);
        return parts_.empty();
    }

private:
    std::vector<std::unique_ptr<Playback>> parts_;
};

class ForeverPlayback : public Playback {
public:
    explicit ForeverPlayback(Action round) : round_(std::move(round)) {}

    bool advance(Tick& tick) override {
        while (!tick.stopped) {
            const bool fresh = !playback_;
            if (fresh) playback_.start(round_);
            const double offered = tick.seconds;
            if (!playback_->advance(tick)) break;
            playback_.reset();
            // Such a round would repeat without end inside this tick, so it waits for the next
            // frame. The exact comparison works because tweens of no length hand their seconds
            // back unchanged.
            const bool tookNoTime = fresh && tick.seconds == offered;
            if (tookNoTime) break;
        }
        tick.seconds = 0;
        return false;
    }

    bool isEndless() const override { return true; }

private:
    Action round_;
    /// A sequence of tweens.
    Slot<160> playback_;
};

Action instantly(std::function<void(Node&)> effect) {
    return Tween(0, [effect = std::move(effect)](Node& node) -> Tween::Change {
        // Refers to the effect held in the playback's begin_, which lasts as long as the change is
        // in use.
        return [&effect, &node](float) { effect(node); };
    });
}

}  // namespace

Action::Action(Starter starter) : starter_(std::make_shared<const Starter>(std::move(starter))) {}

std::unique_ptr<Playback> Action::start() const {
    return std::unique_ptr<Playback>(startIn(nullptr, 0));
}

// An empty action runs as a delay of 0, so callers get a playback, not null, and it ends on its
// first tick.
Playback* Action::startIn(void* room, std::size_t size) const {
    return starter_ ? (*starter_)(room, size) : delay(0).startIn(room, size);
}

Tween::Tween(float seconds, Begin begin)
    : Action(starterOf<TweenPlayback>(seconds, begin)),
      seconds_(seconds),
      begin_(std::move(begin)) {}

Tween Tween::shaped(std::function<float(float)> curve) const {
    return {seconds_, [begin = begin_, curve = std::move(curve)](Node& node) -> Change {
                return [change = begin(node), curve](float progress) {
                    // The ends skip the curve, so a curve that is slightly off at 1 still lands on
                    // the end value. When shaping is repeated, the newest curve bends the progress
                    // first.
                    change(progress <= 0 || progress >= 1 ? progress : curve(progress));
                };
            }};
}

Action delay(float seconds) {
    return Tween(seconds, [](Node&) -> Tween::Change { return [](float) {}; });
}

Action appear() {
    return instantly([](Node& node) { node.setVisible(true); });
}

Action vanish() {
    return instantly([](Node& node) { node.setVisible(false); });
}

Action call(std::function<void()> function) {
    return instantly([function = std::move(function)](Node&) { function(); });
}

Action sequence(std::vector<Action> steps) {
    return Action(
        starterOf<SequencePlayback>(std::make_shared<const std::vector<Action>>(std::move(steps))));
}

Action together(std::vector<Action> parts) {
    return Action(
        starterOf<TogetherPlayback>(std::make_shared<const std::vector<Action>>(std::move(parts))));
}

Action forever(Action round) {
    return Action(starterOf<ForeverPlayback>(std::move(round)));
}

}  // namespace floe
