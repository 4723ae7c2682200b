#pragma once

#include "core/Geometry.h"

namespace floe {

/// Fits the design size, in points, into the host's surface, in pixels, with bars where the two
/// differ in shape.
class View {
public:
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    void setDesignSize(Size points) { designSize_ = points; }
    Size getFrameSize() const { return frameSize_; }
    Size getDesignSize() const { return designSize_; }

    /// In the high-resolution mode, text is rasterised for the surface's pixels, not for points.
    void setHighResolution(bool on) { highResolution_ = on; }
    bool isHighResolution() const { return highResolution_; }
    float getTextDensity() const;

    /// The part of the surface that shows the game, in whole pixels from its lower left.
    Rect getViewport() const;
    /// From a pixel, counted from the surface's upper left as hosts do.
    Point toPoints(Point pixel) const;

private:
    Size frameSize_;
    Size designSize_;
    bool highResolution_ = false;
};

View& view();

/// The design size: the window as the game sees it.
Size windowSize();

}  // namespace floe
