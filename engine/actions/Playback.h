#pragma once

namespace floe {

class Node;

/// Eighteen sixtieths of a second must be 0.3 s, whatever the floats make of either.
inline constexpr double kTimeTolerance = 1e-5;

/// One frame's worth of time, handed from step to step of a run.
struct Tick {
    Node& node;
    /// What is left of the frame; a step takes what it uses.
    double seconds;
    /// A call step may stop the run in the middle of the tick.
    const bool& stopped;
};

/// The state of one run of an action.
class Playback {
public:
    virtual ~Playback() = default;

    /// True once the action is over.
    virtual bool advance(Tick& tick) = 0;
    /// Whether it never ends by itself.
    virtual bool isEndless() const { return false; }
};

}  // namespace floe
