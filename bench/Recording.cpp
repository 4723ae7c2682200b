/*
 * Times the frames that pass while something is played. The constructor sets an observer on the
 * driver, runs the play and removes the observer; the getters then take percentiles of the
 * collected lists.
 */
#include "Recording.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "Stopwatch.h"

namespace floe {
namespace {

double percentile(std::vector<double> times, double share) {
    if (times.empty()) throw std::runtime_error("no frame was recorded");
    std::ranges::sort(times);
    // Of five times, share 0.5 takes index 2, and 0.99 takes 3.96 rounded to 4, the slowest.
    return times[std::lround(share * static_cast<double>(times.size() - 1))];
}

}  // namespace

Recording::Recording(Driver& driver, const Yardstick& yardstick, const std::function<void()>& play,
                     int stride) {
    Stopwatch watch;
    driver.setFrameObserver([&] {
        // Counted before this frame is added, so stride 20 draws frames 0, 20 and 40.
        const bool draws = logic_.size() % stride == 0;
        logic_.push_back(watch.lap());
        if (!draws) return;
        const std::clock_t start = std::clock();
        mostDrawCalls_ = std::max(mostDrawCalls_, driver.countDrawCalls());
        glFinish();
        frames_.push_back(logic_.back() + watch.lap());
        work_.push_back(static_cast<double>(std::clock() - start));
        units_.push_back(yardstick.measure());
        // Drops the yardstick's own time, which would otherwise count as the next frame's logic.
        watch.lap();
    });
    play();
    driver.setFrameObserver(nullptr);
}

double Recording::getUnit() const {
    return percentile(units_, 0.5);
}

double Recording::getFrame(double share) const {
    return percentile(frames_, share) / getUnit();
}

double Recording::getWork() const {
    return percentile(work_, 0.5);
}

double Recording::getLogic(double share) const {
    return percentile(logic_, share) / getUnit();
}

}  // namespace floe
