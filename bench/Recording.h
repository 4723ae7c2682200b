#pragma once

#include <functional>
#include <vector>

#include "Yardstick.h"
#include "driver/Driver.h"

namespace floe {

/// The times of the frames that pass while something is played. The yardstick is measured after
/// every frame that is drawn, so that a busy machine slows both alike.
class Recording {
public:
    /// Draws the first frame of every `stride`.
    Recording(Driver& driver, const Yardstick& yardstick, const std::function<void()>& play,
              int stride = 1);

    /// F, in milliseconds.
    double getUnit() const;
    /// In F: the time within which this share of the drawn frames was stepped and drawn.
    double getFrame(double share = 0.5) const;
    /// The same for every frame's input and step alone.
    double getLogic(double share = 0.5) const;
    /// The processor time of a median drawing, in no unit. It hardly depends on the machine's load.
    double getWork() const;
    int getMostDrawCalls() const { return mostDrawCalls_; }

private:
    std::vector<double> units_;
    std::vector<double> frames_;
    std::vector<double> logic_;
    std::vector<double> work_;
    int mostDrawCalls_ = 0;
};

}  // namespace floe
