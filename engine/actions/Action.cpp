#include "actions/Action.h"

#include <algorithm>
#include <memory>

#include "actions/Playback.h"
#include "scene/Node.h"

namespace floe {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

template <class Kind, class... Args>
Action::Starter starterOf(Args... args) {
    return [args...] { return std::make_unique<Kind>(args...); };
}

class TweenPlayback : public Playback {
public:
    TweenPlayback(float seconds, Tween::Begin begin)
        : seconds_(seconds), begin_(std::move(begin)) {}

    bool advance(Tick& tick) override {
        if (tick.stopped && seconds_ > 0) return false;
        if (!change_) change_ = begin_(tick.node);
        elapsed_ += tick.seconds;
        tick.seconds = std::max(0.0, elapsed_ - seconds_);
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
            if (!step_) step_ = (*steps_)[index_].start();
            if (!step_->advance(tick)) return false;
            step_.reset();
        }
        return true;
    }

private:
    Actions steps_;
    std::size_t index_ = 0;
    std::unique_ptr<Playback> step_;
};

class TogetherPlayback : public Playback {
public:
    explicit TogetherPlayback(const Actions& parts) {
        for (const Action& part : *parts) parts_.push_back(part.start());
    }

    bool advance(Tick& tick) override {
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
            if (fresh) playback_ = round_.start();
            const double offered = tick.seconds;
            if (!playback_->advance(tick)) break;
            playback_.reset();
            const bool tookNoTime = fresh && tick.seconds == offered;
            if (tookNoTime) break;
        }
        tick.seconds = 0;
        return false;
    }

    bool isEndless() const override { return true; }

private:
    Action round_;
    std::unique_ptr<Playback> playback_;
};

Action instantly(std::function<void(Node&)> effect) {
    return Tween(0, [effect = std::move(effect)](Node& node) -> Tween::Change {
        return [&effect, &node](float) { effect(node); };
    });
}

}  // namespace

Action::Action(Starter starter) : starter_(std::make_shared<const Starter>(std::move(starter))) {}

std::unique_ptr<Playback> Action::start() const {
    return starter_ ? (*starter_)() : delay(0).start();
}

Tween::Tween(float seconds, Begin begin)
    : Action(starterOf<TweenPlayback>(seconds, begin)),
      seconds_(seconds),
      begin_(std::move(begin)) {}

Tween Tween::shaped(std::function<float(float)> curve) const {
    return {seconds_, [begin = begin_, curve = std::move(curve)](Node& node) -> Change {
                return [change = begin(node), curve](float progress) {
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
