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

template <class Work>
void Scheduler::forEachAwake(bool Entry::*mark, Work work) {
    // By index: the work may enlist more nodes.
    for (std::size_t i = 0; i < entries_.size(); ++i) {  // NOLINT(modernize-loop-convert)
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
