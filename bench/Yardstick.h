#pragma once

namespace floe {

/// F, the unit of every time: clearing the window and drawing one blended, filtered, tinted quad
/// over all of it. In plain GL, so that no change to the engine moves it. Its GL objects go with
/// the context.
class Yardstick {
public:
    Yardstick(int width, int height);

    /// In milliseconds, to `glFinish`. The engine must have drawn a frame, which sets the viewport.
    double measure() const;

private:
    unsigned program_;
    unsigned texture_;
};

}  // namespace floe
