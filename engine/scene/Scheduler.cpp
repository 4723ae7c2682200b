#include "scene/Scheduler.h"

#include "scene/Schedule.h"

namespace floe {

void Scheduler::enlist(Node& node) {
    if (std::exchange(node.schedule_->enlisted, true)) return;
    nodes_.emplace_back(&node);
}

template <class Work>
void Scheduler::forEachAwake(Work work) {
    // By index: the work may enlist more nodes.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Node& node = *nodes_[i];
        if (node.onStage_ && !node.paused_) work(node, *node.schedule_);
    }
}

void Scheduler::step(float seconds) {
    for (const auto& node : nodes_) node->schedule_->beginFrame();
    forEachAwake([=](Node& node, Schedule& schedule) { schedule.stepRuns(node, seconds); });
    forEachAwake([=](Node& node, Schedule& schedule) {
        if (schedule.updating) node.update(seconds);
    });
    forEachAwake([=](Node& node, Schedule& schedule) { schedule.stepTimers(node, seconds); });
    forEachAwake([](Node& node, Schedule& schedule) { schedule.primeNewRuns(node); });
}

void Scheduler::prune() {
    // Let go only afterwards: a destructor may enlist another node.
    std::vector<Ref<Node>> released;
    for (auto& node : nodes_) {
        Schedule& schedule = *node->schedule_;
        schedule.sweep();
        schedule.enlisted = node->onStage_ && !schedule.isIdle();
        if (!schedule.enlisted) released.push_back(std::exchange(node, nullptr));
    }
    if (!released.empty()) std::erase(nodes_, nullptr);
}

}  // namespace floe
