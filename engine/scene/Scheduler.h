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
    /// gets something and cleared only by `prune`, so a pass still asks the schedule itself. While
    /// its runs wait out of sight, the mark of runs is off.
    struct Entry {
        Ref<Node> node;
        Schedule* schedule = nullptr;
        bool runs = false;
        bool updates = false;
        bool timers = false;
        /// Its node is out of sight, and its runs may wait.
        bool outOfSight = false;
        /// While its node's runs wait, the clock's reading up to which they have had their time,
        /// and the last frame that gave it to them.
        double since = 0;
        std::uint64_t sinceFrame = 0;
        /// No timer is due before the clock reads this, and until then the frames pass over them.
        double timersDue = 0;
    };

    enum class Pass { runs, updates, timers, over };

    template <class Work>
    void forEachAwake(bool Entry::*mark, Work work);
    /// Asks for what the work of a pass on the entries after `index` will read.
    void fetchAhead(std::size_t index, bool Entry::*mark) const;

    /// Whether the pass of this frame has come to the slot, or is over.
    bool hasReached(Pass pass, std::size_t slot) const {
        return pass_ > pass || (pass_ == pass && slot <= passAt_);
    }
    /// Where the clock stands for the slot's timers: a frame counts for them once its pass over
    /// the timers has come to them.
    double timersClock(std::size_t slot) const {
        return hasReached(Pass::timers, slot) ? clock_ : clock_ - seconds_;
    }
    void stepTimers(std::uint64_t frame);
    void noteRun(std::size_t slot);
    void noteSight(std::size_t slot, bool outOfSight);
    /// Gives waiting runs all the time they have missed, and lets them go on with every frame.
    void catchUpWaiting(std::size_t slot);
    /// At the end of a frame, the runs out of sight begin to wait.
    void holdRunsOutOfSight();
    void noteTimer(std::size_t slot, double due);
    void noteTimersAwake(std::size_t slot) { entries_[slot].timersDue = 0; }
    void noteAsleep(std::size_t slot);
    void noteUpdating(std::size_t slot) { entries_[slot].updates = true; }
    void notePrune() { pruneDue_ = true; }

    std::vector<Entry> entries_;
    /// Counts the frames begun.
    std::uint64_t frame_ = 0;
    /// The seconds of all frames begun, and of the latest one.
    double clock_ = 0;
    float seconds_ = 0;
    /// The pass of the frame under way, and the slot that it has come to.
    Pass pass_ = Pass::over;
    std::size_t passAt_ = 0;
    /// A run may have been added since this frame began.
    bool primeDue_ = false;
    /// Something may have stopped, become idle or left the stage since the last prune.
    bool pruneDue_ = false;
    /// Some node may have gone out of sight.
    bool holdDue_ = false;
};

}  // namespace floe
