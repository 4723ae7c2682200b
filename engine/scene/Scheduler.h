#pragma once

#include <cstdint>
#include <vector>

#include "scene/Node.h"

namespace floe {

class Schedule;

/// Gives time to the nodes on the stage that have actions, timers or an update.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void enlist(Node& node);
    void step(float seconds);
    /// Lets go of the nodes that have left the stage or have nothing more to do.
    void prune();

private:
    friend class Schedule;

    /// A node in the order enlisted, and what it may have to do. The marks are set as soon as it
    /// gets something and cleared only by `prune`, so a pass still asks the schedule itself.
    struct Entry {
        Ref<Node> node;
        Schedule* schedule = nullptr;
        bool runs = false;
        bool updates = false;
        bool timers = false;
    };

    template <class Work>
    void forEachAwake(bool Entry::*mark, Work work);
    /// Asks for what the work of a pass on the entries after `index` will read.
    void fetchAhead(std::size_t index, bool Entry::*mark) const;

    void noteRun(std::size_t slot);
    void noteTimer(std::size_t slot) { entries_[slot].timers = true; }
    void noteUpdating(std::size_t slot) { entries_[slot].updates = true; }
    void notePrune() { pruneDue_ = true; }

    std::vector<Entry> entries_;
    /// Counts the frames begun.
    std::uint64_t frame_ = 0;
    /// A run may have been added since this frame began.
    bool primeDue_ = false;
    /// Something may have stopped, become idle or left the stage since the last prune.
    bool pruneDue_ = false;
};

}  // namespace floe
