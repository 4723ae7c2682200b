/*
 * Scales the design size to the largest centred viewport that fits the surface, and derives text
 * density and touch positions from it.
 */
#include "core/View.h"

#include <algorithm>
#include <cmath>

namespace floe {

float View::getTextDensity() const {
    if (!highResolution_ || designSize_.width <= 0) return 1;
    return std::max(1.0f, getViewport().size.width / designSize_.width);
}

Rect View::getViewport() const {
    if (designSize_.width <= 0 || designSize_.height <= 0) return {{}, frameSize_};
    // A design of 800 by 600 on 1920 by 1080 pixels gets scale 1.8, so 1440 by 1080 with bars 240
    // wide.
    const float scale =
        std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    const Size size{std::round(designSize_.width * scale), std::round(designSize_.height * scale)};
    return {{std::floor((frameSize_.width - size.width) / 2),
             std::floor((frameSize_.height - size.height) / 2)},
            size};
}

Point View::toPoints(Point pixel) const {
    const Rect viewport = getViewport();
    // Keeps the divisions below from dividing by zero.
    if (viewport.isEmpty()) return {};
    // Hosts count y downwards and the viewport upwards, hence the flip.
    const Point inside = Point{pixel.x, frameSize_.height - pixel.y} - viewport.origin;
    return designSize_.at(inside.x / viewport.size.width, inside.y / viewport.size.height);
}

Size windowSize() {
    return view().getDesignSize();
}

}  // namespace floe
