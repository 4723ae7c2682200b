#pragma once

#include <algorithm>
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
class Schedule final {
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
    /// Its node is on the stage and not paused again: its runs may wait again, and its timers
    /// have none of the time asleep.
    void noteAwake();

    TimerId addTimer(float seconds, bool repeats, std::function<void()> callback);
    void cancelTimer(TimerId id);

    void setUpdating(bool updating);
    bool isUpdating() const { return updating_; }
    /// Its node has left the stage, and so may have to be let go.
    void noteLeftStage();

    /// Runs and timers get the time of the frames, the scheduler's count of them, from the first
    /// that begins after they were added or enlisted.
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
    /// Whether something runs, and nothing that runs ends by itself: the frames need not know
    /// whether the runs have ended.
    bool runsAreEndless() const {
        const auto live = [](const Run& run) { return !run.stopped; };
        return std::ranges::any_of(runs_, live) && std::ranges::all_of(runs_, [&](const Run& run) {
                   return !live(run) || run.endless;
               });
    }
    bool hasTimers() const { return !timers_.empty(); }

private:
    friend class Scheduler;

    struct Run {
        std::unique_ptr<Playback> playback;
        /// The first frame that gives it time.
        std::uint64_t first = 0;
        int tag = kNoTag;
        bool stopped = false;
        bool endless = false;
    };

    struct Timer {
        double elapsed = 0;
        double interval = 0;
        /// The clock's reading up to which it has had its time.
        double seen = 0;
        /// The first frame in which it may fire.
        std::uint64_t first = 0;
        bool stopped = false;
        bool repeats = false;
        TimerId id = 0;
        std::function<void()> callback;
    };

    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    /// Where what stepping the runs, or the timers, first reads of it lies.
    const void* lineFor(bool runs) const {
        return runs ? static_cast<const void*>(this) : &timers_;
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

    void noteStop();
    /// Everything it has gets time from the given frame on, and none of the clock's time so far.
    void enlisted(std::uint64_t frame, double clock);
    /// Steps the runs that the predicate picks by their first frame.
    template <class Picks>
    void advanceRuns(Node& node, double seconds, Picks picks);
    /// Gives the timers the time up to the clock's reading.
    void passTime(double clock);
    /// The timers' time goes on from the clock's reading; none have time before they were added.
    void restartTimers(double clock) {
        for (Timer& timer : timers_) timer.seen = std::max(timer.seen, clock);
    }
    /// Steps every run at once by the time it waited.
    void makeUp(Node& node, double seconds);

    /// While enlisted: the scheduler and this schedule's place in it.
    Scheduler* scheduler_ = nullptr;
    std::vector<Run> runs_;
    /// The run being advanced, whose callbacks may add runs and so move it, and whether it has
    /// been stopped meanwhile; its tick looks here.
    std::size_t advancing_ = kNone;
    bool advancingStopped_ = false;
    bool updating_ = false;
    /// Some entry is marked stopped.
    bool stopped_ = false;
    bool outOfSight_ = false;

    std::vector<Timer> timers_;
    TimerId lastTimer_ = 0;
    std::size_t slot_ = 0;
};

}  // namespace floe
