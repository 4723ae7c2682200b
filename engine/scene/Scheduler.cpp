#include "scene/Scheduler.h"

#include <algorithm>

#include "scene/Schedule.h"

namespace floe {
namespace {

/// A pass looks at timers this much before the first of them can be due: soon enough for clocks
/// that add the same frames up in another order.
constexpr double kEarly = 2 * kTimeTolerance;

}  // namespace

Scheduler::~Scheduler() {
    for (const Entry& entry : entries_) {
        entry.schedule->scheduler_ = nullptr;
        entry.node->runsWait_ = false;
    }
}

void Scheduler::enlist(Node& node) {
    Schedule& schedule = *node.schedule_;
    if (schedule.scheduler_) return;
    // What it already has waits for the next frame when enlisted during this one.
    schedule.scheduler_ = this;
    schedule.slot_ = entries_.size();
    schedule.enlisted(frame_ + 1, clock_);
    entries_.push_back({.node = &node,
                        .schedule = &schedule,
                        .runs = schedule.hasRuns(),
                        .updates = schedule.isUpdating(),
                        .timers = schedule.hasTimers(),
                        .outOfSight = schedule.outOfSight_});
    primeDue_ = true;
    pruneDue_ = true;
    holdDue_ |= schedule.outOfSight_;
}

void Scheduler::noteRun(std::size_t slot) {
    Entry& entry = entries_[slot];
    entry.runs = true;
    primeDue_ = true;
    holdDue_ |= entry.outOfSight;
}

void Scheduler::noteTimer(std::size_t slot, double due) {
    Entry& entry = entries_[slot];
    entry.timersDue = entry.timers ? std::min(entry.timersDue, due - kEarly) : due - kEarly;
    entry.timers = true;
}

void Scheduler::noteAsleep(std::size_t slot) {
    catchUpWaiting(slot);
    const Node& node = *entries_[slot].node;
    if (node.onStage_ && !node.paused_) entries_[slot].schedule->passTime(timersClock(slot));
}

void Scheduler::noteSight(std::size_t slot, bool outOfSight) {
    entries_[slot].outOfSight = outOfSight;
    if (outOfSight) {
        holdDue_ = true;
    } else {
        catchUpWaiting(slot);
    }
}

void Scheduler::catchUpWaiting(std::size_t slot) {
    Entry& entry = entries_[slot];
    if (!std::exchange(entry.node->runsWait_, false)) return;
    entry.runs = true;
    // A slot that the runs of this frame have yet to reach gets the frame's time from them.
    const bool frameToCome = !hasReached(Pass::runs, slot);
    // A frame of no time counts too: it shows again what the runs show.
    if (frame_ - (frameToCome ? 1 : 0) == entry.sinceFrame) return;
    const double missed = clock_ - (frameToCome ? seconds_ : 0) - entry.since;
    entry.schedule->makeUp(*entry.node, std::max(missed, 0.0));
}

void Scheduler::holdRunsOutOfSight() {
    if (!std::exchange(holdDue_, false)) return;
    for (Entry& entry : entries_) {
        if (!entry.outOfSight || !entry.runs) continue;
        Node& node = *entry.node;
        // Runs that may end meanwhile would leave the node idle unbeknown to the frames, and
        // children are shown where their parent is.
        if (!node.onStage_ || node.paused_ || node.runsWait_ || !node.children_.empty() ||
            !entry.schedule->runsAreEndless())
            continue;
        node.runsWait_ = true;
        entry.runs = false;
        entry.since = clock_;
        entry.sinceFrame = frame_;
    }
}

namespace {

/// How far ahead a pass asks for the memory that the work on an entry will read. Drawing a frame
/// pushes the nodes out of the cache, and a pass that waited for each of them in turn would take
/// several times as long as one that has a few of them on their way at once.
constexpr std::size_t kLookAhead = 16;

}  // namespace

// Forced inline: a call for every entry cost about as much as the fetching saved.
[[gnu::always_inline]] inline void Scheduler::fetchAhead(std::size_t index,
                                                         bool Entry::*mark) const {
    // In stages, each reading what the one before asked for a few entries earlier.
    const bool forRuns = mark == &Entry::runs;
    const std::size_t count = entries_.size();
    if (index + kLookAhead < count) {
        const Entry& entry = entries_[index + kLookAhead];
        if (entry.*mark) {
            __builtin_prefetch(&entry.node->onStage_);
            __builtin_prefetch(entry.schedule->lineFor(forRuns));
        }
    }
    if (index + kLookAhead / 2 < count) {
        const Entry& entry = entries_[index + kLookAhead / 2];
        if (entry.*mark) entry.schedule->fetchList(forRuns);
    }
    if (forRuns && index + kLookAhead / 4 < count) {
        const Entry& entry = entries_[index + kLookAhead / 4];
        if (entry.runs) entry.schedule->fetchFirstRun();
    }
}

void Scheduler::stepTimers(std::uint64_t frame) {
    const auto isDue = [this](const Entry& entry) {
        return entry.timers && clock_ >= entry.timersDue;
    };
    // By index: a timer may enlist more nodes.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        passAt_ = i;
        if (i + kLookAhead < entries_.size() && isDue(entries_[i + kLookAhead])) {
            const Entry& ahead = entries_[i + kLookAhead];
            __builtin_prefetch(&ahead.node->onStage_);
            __builtin_prefetch(ahead.schedule->lineFor(false));
        }
        if (i + kLookAhead / 2 < entries_.size() && isDue(entries_[i + kLookAhead / 2]))
            entries_[i + kLookAhead / 2].schedule->fetchList(false);
        const Entry& entry = entries_[i];
        if (!isDue(entry)) continue;
        Node& node = *entry.node;
        if (!node.onStage_ || node.paused_) continue;
        const double due = entry.schedule->stepTimers(node, clock_, frame);
        entries_[i].timersDue = due - kEarly;
    }
}

template <class Work>
void Scheduler::forEachAwake(bool Entry::*mark, Work work) {
    // By index: the work may enlist more nodes.
    for (std::size_t i = 0; i < entries_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        passAt_ = i;
        fetchAhead(i, mark);
        if (!(entries_[i].*mark)) continue;
        Node& node = *entries_[i].node;
        if (node.onStage_ && !node.paused_) work(node, *entries_[i].schedule);
    }
}

void Scheduler::step(float seconds) {
    const std::uint64_t frame = ++frame_;
    clock_ += seconds;
    seconds_ = seconds;
    primeDue_ = false;
    pass_ = Pass::runs;
    forEachAwake(&Entry::runs,
                 [=](Node& node, Schedule& schedule) { schedule.stepRuns(node, seconds, frame); });
    pass_ = Pass::updates;
    forEachAwake(&Entry::updates, [=](Node& node, Schedule& schedule) {
        if (schedule.isUpdating()) node.update(seconds);
    });
    pass_ = Pass::timers;
    stepTimers(frame);
    pass_ = Pass::over;
    if (primeDue_) {
        forEachAwake(&Entry::runs,
                     [=](Node& node, Schedule& schedule) { schedule.primeNewRuns(node, frame); });
    }
    holdRunsOutOfSight();
}

void Scheduler::prune() {
    if (!std::exchange(pruneDue_, false)) return;
    // Let go only afterwards: a destructor may enlist another node.
    std::vector<Ref<Node>> released;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Schedule& schedule = *entries_[i].schedule;
        schedule.sweep();
        Entry& entry = entries_[i];
        if (!entry.node->onStage_ || schedule.isIdle()) {
            schedule.scheduler_ = nullptr;
            released.push_back(std::move(entry.node));
            continue;
        }
        entry.runs = schedule.hasRuns() && !entry.node->runsWait_;
        entry.updates = schedule.isUpdating();
        entry.timers = schedule.hasTimers();
        schedule.slot_ = kept;
        if (kept != i) entries_[kept] = std::move(entry);
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
}

}  // namespace floe
