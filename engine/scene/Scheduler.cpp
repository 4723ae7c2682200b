#include "scene/Scheduler.h"

#include "scene/Schedule.h"

namespace floe {

Scheduler::~Scheduler() {
    for (const Entry& entry : entries_) entry.schedule->scheduler_ = nullptr;
}

void Scheduler::enlist(Node& node) {
    Schedule& schedule = *node.schedule_;
    if (schedule.scheduler_) return;
    // What it already has waits for the next frame when enlisted during this one.
    schedule.scheduler_ = this;
    schedule.slot_ = entries_.size();
    schedule.runsFrame_ = frame_;
    schedule.dueRuns_ = 0;
    schedule.timersFrame_ = frame_;
    schedule.dueTimers_ = 0;
    entries_.push_back(
        {&node, &schedule, schedule.hasRuns(), schedule.isUpdating(), schedule.hasTimers()});
    primeDue_ = true;
    pruneDue_ = true;
}

void Scheduler::noteRun(std::size_t slot) {
    entries_[slot].runs = true;
    primeDue_ = true;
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

template <class Work>
void Scheduler::forEachAwake(bool Entry::*mark, Work work) {
    // By index: the work may enlist more nodes.
    for (std::size_t i = 0; i < entries_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        fetchAhead(i, mark);
        if (!(entries_[i].*mark)) continue;
        Node& node = *entries_[i].node;
        if (node.onStage_ && !node.paused_) work(node, *entries_[i].schedule);
    }
}

void Scheduler::step(float seconds) {
    const std::uint64_t frame = ++frame_;
    primeDue_ = false;
    forEachAwake(&Entry::runs,
                 [=](Node& node, Schedule& schedule) { schedule.stepRuns(node, seconds, frame); });
    forEachAwake(&Entry::updates, [=](Node& node, Schedule& schedule) {
        if (schedule.isUpdating()) node.update(seconds);
    });
    forEachAwake(&Entry::timers, [=](Node& node, Schedule& schedule) {
        schedule.stepTimers(node, seconds, frame);
    });
    if (primeDue_) {
        forEachAwake(&Entry::runs,
                     [=](Node& node, Schedule& schedule) { schedule.primeNewRuns(node, frame); });
    }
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
        entry.runs = schedule.hasRuns();
        entry.updates = schedule.isUpdating();
        entry.timers = schedule.hasTimers();
        schedule.slot_ = kept;
        if (kept != i) entries_[kept] = std::move(entry);
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
}

}  // namespace floe
