#pragma once

#include <cstdint>
#include <functional>
#include <limits>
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
class alignas(64) Schedule {
public:
    void addRun(const Action& action, int tag);
    void stopRuns();
    void stopRun(int tag);
    bool hasRun(int tag);

    /// While its node is out of sight, the frames may pass over its runs. They catch up with all
    /// the time they missed at once: when it is back in sight, and before it pauses, leaves the
    /// stage, or has its runs started, stopped or asked about.
    void setOutOfSight(bool outOfSight);
    void catchUpWaiting();
    /// Its node is about to pause or leave the stage: what has time until then has it now.
    void noteAsleep();
    /// Its node is no longer paused: its runs may wait again, and its timers have none of the
    /// time asleep.
    void noteAwake();

    TimerId addTimer(float seconds, bool repeats, std::function<void()> callback);
    void cancelTimer(TimerId id);

    void setUpdating(bool updating);
    bool isUpdating() const { return updating_; }
    /// Its node has left the stage, and so may have to be let go.
    void noteLeftStage();

    /// Runs and timers added once the frame, the scheduler's count of them, has begun get none of
    /// its time.
    void stepRuns(Node& node, float seconds, std::uint64_t frame);
    /// Gives the timers the time up to the clock's reading. Returns the reading at which the first
    /// of them may be due.
    double stepTimers(Node& node, double clock, std::uint64_t frame);
    /// Shows the beginning of the runs added since the frame began.
    void primeNewRuns(Node& node, std::uint64_t frame);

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

    /// What a frame looks at while the timer is not yet due comes first.
    struct Timer {
        double elapsed = 0;
        double interval = 0;
        /// The clock's reading up to which it has had its time.
        double seen = 0;
        bool stopped = false;
        bool repeats = false;
        TimerId id = 0;
        std::function<void()> callback;
    };

    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    /// Where what stepping the runs, or the timers, first reads of it lies.
    const void* lineFor(bool runs) const {
        return runs ? static_cast<const void*>(this) : &timersFrame_;
    }
    /// Asks for the runs, or the timers; once this schedule itself is at hand.
    void fetchList(bool runs) const {
        if (runs && !runs_.empty()) __builtin_prefetch(runs_.data());
        if (!runs && !timers_.empty()) __builtin_prefetch(timers_.data());
    }
    /// Asks for the playback of the first run, with what it holds in its own room; once the runs
    /// are at hand.
    void fetchFirstRun() const {
        if (runs_.empty()) return;
        const auto* playback =
            static_cast<const std::byte*>(static_cast<const void*>(runs_.front().playback.get()));
        for (int line = 0; line < 4; ++line) __builtin_prefetch(playback + line * 64);
    }

    /// The first look at the runs, or at the timers, in a frame counts what of them is due in it.
    void catchUpRuns(std::uint64_t frame);
    void catchUpTimers(std::uint64_t frame);
    void noteStop();
    void advanceRuns(Node& node, std::size_t first, std::size_t end, double seconds);
    /// Gives the timers due in this frame the time up to the clock's reading, in which none of
    /// them is due.
    void passTime(double clock, std::uint64_t frame);
    /// The timers have had their time up to the clock's reading, and their time goes on from it.
    void restartTimers(double clock) {
        for (Timer& timer : timers_) timer.seen = clock;
    }
    /// Steps every run at once by the time it waited.
    void makeUp(Node& node, double seconds) { advanceRuns(node, 0, runs_.size(), seconds); }

    // What stepping the runs needs comes first, to fit one line of the cache, and what stepping the
    // timers needs on the next.

    /// While enlisted: the scheduler and this schedule's place in it.
    Scheduler* scheduler_ = nullptr;
    std::uint64_t runsFrame_ = 0;
    std::vector<Run> runs_;
    std::size_t dueRuns_ = 0;
    /// The run being advanced, whose callbacks may add runs and so move it, and whether it has
    /// been stopped meanwhile; its tick looks here.
    std::size_t advancing_ = kNone;
    bool advancingStopped_ = false;
    bool updating_ = false;
    /// Some entry is marked stopped.
    bool stopped_ = false;
    bool outOfSight_ = false;

    std::uint64_t timersFrame_ = 0;
    std::vector<Timer> timers_;
    std::size_t dueTimers_ = 0;
    TimerId lastTimer_ = 0;
    std::size_t slot_ = 0;
};

}  // namespace floe
