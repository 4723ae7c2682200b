#include "scene/Schedule.h"

#include <algorithm>

namespace floe {
namespace {

bool isAwake(const Node& node) {
    return node.isOnStage() && !node.isPaused();
}

}  // namespace

void Schedule::addRun(const Action& action, int tag) {
    runs_.push_back(std::make_unique<Run>(action.start(), tag));
}

void Schedule::stopRuns() {
    for (auto& run : runs_) run->stopped = true;
}

void Schedule::stopRun(int tag) {
    for (auto& run : runs_) run->stopped |= run->tag == tag;
}

bool Schedule::hasRun(int tag) const {
    return std::ranges::any_of(runs_,
                               [tag](auto& run) { return run->tag == tag && !run->stopped; });
}

TimerId Schedule::addTimer(float seconds, bool repeats, std::function<void()> callback) {
    timers_.push_back(std::make_unique<Timer>(++lastTimer_, seconds, repeats, std::move(callback)));
    return lastTimer_;
}

void Schedule::cancelTimer(TimerId id) {
    for (auto& timer : timers_) timer->stopped |= timer->id == id;
}

void Schedule::beginFrame() {
    dueRuns_ = runs_.size();
    dueTimers_ = timers_.size();
}

void Schedule::stepRuns(Node& node, float seconds) {
    advanceRuns(node, 0, dueRuns_, seconds);
}

void Schedule::primeNewRuns(Node& node) {
    advanceRuns(node, dueRuns_, runs_.size(), 0);
}

void Schedule::advanceRuns(Node& node, std::size_t first, std::size_t end, float seconds) {
    for (std::size_t i = first; i < end && isAwake(node); ++i) {
        Run& run = *runs_[i];
        Tick tick{node, seconds, run.stopped};
        if (!run.stopped && run.playback->advance(tick)) run.stopped = true;
    }
}

void Schedule::stepTimers(Node& node, float seconds) {
    for (std::size_t i = 0; i < dueTimers_ && isAwake(node); ++i) {
        Timer& timer = *timers_[i];
        timer.elapsed += seconds;
        if (timer.stopped || timer.elapsed < timer.interval - kTimeTolerance) continue;
        // A long frame fires a timer once; what it has missed is not made up for.
        timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval / 2);
        timer.stopped = !timer.repeats;
        timer.callback();
    }
}

void Schedule::sweep() {
    const auto stopped = [](const auto& entry) { return entry->stopped; };
    std::erase_if(runs_, stopped);
    std::erase_if(timers_, stopped);
    dueRuns_ = 0;
    dueTimers_ = 0;
}

}  // namespace floe
