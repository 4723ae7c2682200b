/*
 * Steps one node's runs and timers, and tells the scheduler when there is something new to do or
 * to clear away. An addition joins its list at once, but gets time from the next frame on; a stop
 * marks the entry and asks for a prune, in which it is swept out. The stepping loops go by index
 * up to the size the list had at their start, and check before each entry that the node is awake,
 * since callbacks may add entries, pause the node or take it off the stage. Without a scheduler,
 * entries are stored and wait to be enlisted.
 */
#include "scene/Schedule.h"

#include <algorithm>

#include "scene/Scheduler.h"

namespace floe {
namespace {

bool isAwake(const Node& node) {
    return node.isOnStage() && !node.isPaused();
}

}  // namespace

void Schedule::addRun(const Action& action, int tag) {
    // This comes before the new run is in the list: makeUp steps every run, and would give this
    // one time that passed before it began.
    catchUpWaiting();
    // Its time begins with the next frame; a frame under way only shows its beginning.
    std::unique_ptr<Playback> playback = action.start();
    // Asked while the playback is still here; the next statement moves it into the run.
    const bool endless = playback->isEndless();
    runs_.push_back(
        {std::move(playback), scheduler_ ? scheduler_->frame_ + 1 : 0, tag, false, endless});
    if (scheduler_) scheduler_->noteRun(slot_);
}

void Schedule::stopRuns() {
    catchUpWaiting();
    for (auto& run : runs_) run.stopped = true;
    // A run that stops itself from its own callback is in the middle of its advance, and learns of
    // it through its tick.
    advancingStopped_ = advancing_ != kNone;
    if (!runs_.empty()) noteStop();
}

void Schedule::stopRun(int tag) {
    catchUpWaiting();
    bool any = false;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i].tag != tag) continue;
        runs_[i].stopped = true;
        advancingStopped_ |= i == advancing_;
        any = true;
    }
    if (any) noteStop();
}

bool Schedule::hasRun(int tag) {
    catchUpWaiting();
    return std::ranges::any_of(runs_, [tag](auto& run) { return run.tag == tag && !run.stopped; });
}

TimerId Schedule::addTimer(float seconds, bool repeats, std::function<void()> callback) {
    // Its time begins with the next frame.
    const double clock = scheduler_ ? scheduler_->clock_ : 0;
    const std::uint64_t first = scheduler_ ? scheduler_->frame_ + 1 : 0;
    timers_.push_back(
        {0, seconds, clock, first, false, repeats, ++lastTimer_, std::move(callback)});
    if (scheduler_) scheduler_->noteTimer(slot_, clock + seconds);
    return lastTimer_;
}

void Schedule::cancelTimer(TimerId id) {
    bool any = false;
    for (auto& timer : timers_) {
        if (timer.id != id) continue;
        timer.stopped = true;
        any = true;
    }
    if (any) noteStop();
}

void Schedule::setUpdating(bool updating) {
    // The exchange stands first so that the value is stored even without a scheduler; enlisting
    // reads it later.
    if (updating == std::exchange(updating_, updating) || !scheduler_) return;
    if (updating) {
        scheduler_->noteUpdating(slot_);
    } else {
        scheduler_->notePrune();
    }
}

void Schedule::setOutOfSight(bool outOfSight) {
    if (std::exchange(outOfSight_, outOfSight) == outOfSight || !scheduler_) return;
    scheduler_->noteSight(slot_, outOfSight);
}

void Schedule::catchUpWaiting() {
    if (scheduler_) scheduler_->catchUpWaiting(slot_);
}

void Schedule::noteAsleep() {
    if (scheduler_) scheduler_->noteAsleep(slot_);
}

void Schedule::noteAwake() {
    if (!scheduler_) return;
    // If this frame's pass has yet to reach these timers, the reading is the one before the frame,
    // so they still get the whole of its time.
    restartTimers(scheduler_->timersClock(slot_));
    // The due reading drops to 0, so the next pass looks at the timers and works it out anew.
    scheduler_->noteTimersAwake(slot_);
    if (outOfSight_) scheduler_->noteSight(slot_, true);
}

void Schedule::noteLeftStage() {
    if (scheduler_) scheduler_->notePrune();
}

void Schedule::noteStop() {
    stopped_ = true;
    if (scheduler_) scheduler_->notePrune();
}

// The first frame and reading noted without a scheduler are placeholders, replaced here. A timer
// keeps what has already elapsed.
void Schedule::enlisted(std::uint64_t frame, double clock) {
    for (Run& run : runs_) run.first = frame;
    for (Timer& timer : timers_) {
        timer.first = frame;
        timer.seen = clock;
    }
}

void Schedule::stepRuns(Node& node, float seconds, std::uint64_t frame) {
    advanceRuns(node, seconds, [frame](std::uint64_t first) { return first <= frame; });
}

// Picks just the runs that stepRuns leaves out, and advances them by no time.
void Schedule::primeNewRuns(Node& node, std::uint64_t frame) {
    advanceRuns(node, 0, [frame](std::uint64_t first) { return first > frame; });
}

void Schedule::makeUp(Node& node, double seconds) {
    advanceRuns(node, seconds, [](std::uint64_t) { return true; });
}

template <class Picks>
void Schedule::advanceRuns(Node& node, double seconds, Picks picks) {
    // What the runs add meanwhile waits for the next frame.
    const std::size_t end = runs_.size();
    for (std::size_t i = 0; i < end && isAwake(node); ++i) {
        if (runs_[i].stopped || !picks(runs_[i].first)) continue;
        advancing_ = i;
        advancingStopped_ = false;
        Tick tick{node, seconds, advancingStopped_};
        const bool over = runs_[i].playback->advance(tick);
        advancing_ = kNone;
        if (!over) continue;
        // Looked up anew by index, as the advance may have added runs and moved the list.
        runs_[i].stopped = true;
        noteStop();
    }
}

void Schedule::passTime(double clock) {
    for (Timer& timer : timers_) {
        if (clock <= timer.seen) continue;
        timer.elapsed += clock - timer.seen;
        timer.seen = clock;
    }
}

double Schedule::stepTimers(Node& node, double clock, std::uint64_t frame) {
    passTime(clock);
    const std::size_t end = timers_.size();
    for (std::size_t i = 0; i < end && isAwake(node); ++i) {
        Timer& timer = timers_[i];
        // With an interval of 1 s, 1.2 s elapsed leaves 0.2 towards the next firing, while 3.4 s
        // leaves 0.5 and not 2.4.
        if (timer.stopped || timer.first > frame || timer.elapsed < timer.interval - kTimeTolerance)
            continue;
        // A long frame fires a timer once; what it has missed is not made up for.
        timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval / 2);
        if (!timer.repeats) {
            timer.stopped = true;
            noteStop();
        }
        // It may add timers and so move this one: it is held aside meanwhile.
        auto callback = std::move(timer.callback);
        callback();
        timers_[i].callback = std::move(callback);
    }
    // Stays infinite when no live timer is left, so the passes skip this node's timers until one
    // is added or the node wakes.
    double due = std::numeric_limits<double>::infinity();
    for (const Timer& timer : timers_) {
        if (!timer.stopped) due = std::min(due, timer.seen + timer.interval - timer.elapsed);
    }
    return due;
}

// Erasing shifts the entries, so this must not run while a stepping loop holds an index into them.
// The flag spares the walk when nothing was stopped.
void Schedule::sweep() {
    if (!std::exchange(stopped_, false)) return;
    std::erase_if(runs_, [](const Run& run) { return run.stopped; });
    std::erase_if(timers_, [](const Timer& timer) { return timer.stopped; });
}

}  // namespace floe
