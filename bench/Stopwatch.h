#pragma once

#include <chrono>

namespace floe {

/// Real time, in milliseconds.
class Stopwatch {
public:
    /// Since the last lap, or the start.
    double lap() {
        const auto previous = start_;
        start_ = Clock::now();
        return std::chrono::duration<double, std::milli>(start_ - previous).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

}  // namespace floe
