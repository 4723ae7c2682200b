#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "actions/Playback.h"
#include "scene/Node.h"

namespace floe {

class Scheduler;

/// The running actions and timers of one node. Callbacks may change it while it is stepped, so
/// stopping only marks an entry, and `sweep` removes it later.
///
/// While enlisted, it tells its scheduler what it has to do, so that a frame passes over the nodes
/// with nothing of a kind without looking at them.
class Schedule {
public:
    void addRun(const Action& action, int tag);
    void stopRuns();
    void stopRun(int tag);
    bool hasRun(int tag) const;

    TimerId addTimer(float seconds, bool repeats, std::function<void()> callback);
    void cancelTimer(TimerId id);

    void setUpdating(bool updating);
    bool isUpdating() const { return updating_; }
    /// Its node has left the stage, and so may have to be let go.
    void noteLeftStage();

    /// Runs and timers added once the frame has begun get none of its time.
    void stepRuns(Node& node, float seconds);
    void stepTimers(Node& node, float seconds);
    /// Shows the beginning of the runs added since the frame began.
    void primeNewRuns(Node& node);

    /// Removes what has stopped.
    void sweep();
    bool isIdle() const { return runs_.empty() && timers_.empty() && !updating_; }
    bool hasRuns() const { return !runs_.empty(); }
    bool hasTimers() const { return !timers_.empty(); }

private:
    friend class Scheduler;

    struct Run {
        std::unique_ptr<Playback> playback;
        int tag = kNoTag;
        bool stopped = false;
    };

    struct Timer {
        TimerId id = 0;
        double interval = 0;
        bool repeats = false;
        std::function<void()> callback;
        double elapsed = 0;
        bool stopped = false;
    };

    /// The first look in a frame counts what is due in it.
    void catchUp();
    void noteStop();
    void advanceRuns(Node& node, std::size_t first, std::size_t end, float seconds);

    // Behind pointers, so that an entry stays where it is while its own callback adds more.
    std::vector<std::unique_ptr<Run>> runs_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::size_t dueRuns_ = 0;
    std::size_t dueTimers_ = 0;
    TimerId lastTimer_ = 0;
    bool updating_ = false;
    /// Some entry is marked stopped.
    bool stopped_ = false;

    // While enlisted: the scheduler, this schedule's place in it, and the frame last looked at.
    Scheduler* scheduler_ = nullptr;
    std::size_t slot_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace floe
