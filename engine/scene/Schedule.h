#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "actions/Playback.h"
#include "scene/Node.h"

namespace floe {

/// The running actions and timers of one node. Callbacks may change it while it is stepped, so
/// stopping only marks an entry, and `sweep` removes it later.
class Schedule {
public:
    void addRun(const Action& action, int tag);
    void stopRuns();
    void stopRun(int tag);
    bool hasRun(int tag) const;

    TimerId addTimer(float seconds, bool repeats, std::function<void()> callback);
    void cancelTimer(TimerId id);

    /// Runs and timers added from now on get none of this frame's time.
    void beginFrame();
    void stepRuns(Node& node, float seconds);
    void stepTimers(Node& node, float seconds);
    /// Shows the beginning of the runs added since `beginFrame`.
    void primeNewRuns(Node& node);

    void sweep();
    bool isIdle() const { return runs_.empty() && timers_.empty() && !updating; }

    bool updating = false;
    bool enlisted = false;

private:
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

    void advanceRuns(Node& node, std::size_t first, std::size_t end, float seconds);

    // Behind pointers, so that an entry stays where it is while its own callback adds more.
    std::vector<std::unique_ptr<Run>> runs_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::size_t dueRuns_ = 0;
    std::size_t dueTimers_ = 0;
    TimerId lastTimer_ = 0;
};

}  // namespace floe
