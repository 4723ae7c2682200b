#pragma once

#include <deque>
#include <vector>

#include "driver/Driver.h"
#include "levels/LevelSource.h"

namespace floe {

class myObject;
class myWorld;

/// The player's part while the penguin runs: it steers a race, and taps what is in the way once it
/// has been in view long enough for a person to notice.
class RunWatcher {
public:
    RunWatcher(Driver& driver, myWorld& world, const LevelSource& source, bool tapsCoins);

    /// Once a frame; no time passes.
    void react();

private:
    struct Target {
        Ref<myObject> object;
        double lastOutOfView;
    };

    void steer();
    void tapWhatIsDue();
    void touch(Point position);

    Driver& driver_;
    myWorld& world_;
    std::deque<Steer> steering_;
    /// The most urgent first.
    std::vector<Target> targets_;
    double lastTouch_;
};

}  // namespace floe
