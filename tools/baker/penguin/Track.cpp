/*
 * Evaluates a cubic between the two keys around a frame, with the slope at each key taken from its
 * neighbours.
 */
#include "baker/penguin/Track.h"

#include <iterator>

namespace floe {

float Track::at(float frame) const {
    // A frame exactly on a key takes that key as `from`, so t is 0 and its value comes back
    // unchanged.
    const auto to = keys.upper_bound(frame);
    if (to == keys.begin()) return to->second;
    const auto from = std::prev(to);
    if (to == keys.end()) return from->second;

    const float span = to->first - from->first;
    const float t = (frame - from->first) / span;
    const float eased = t * t * (3 - 2 * t);
    const float swing = t * (1 - t) * ((1 - t) * slopeAt(from) - t * slopeAt(to));
    return from->second + (to->second - from->second) * eased + span * swing;
}

// The harmonic mean of the two neighbouring slopes is what keeps the curve between its keys.
float Track::slopeAt(Keys::const_iterator key) const {
    if (key == keys.begin() || std::next(key) == keys.end()) return 0;
    const auto slope = [](auto a, auto b) {
        return (b->second - a->second) / (b->first - a->first);
    };
    const float before = slope(std::prev(key), key);
    const float after = slope(key, std::next(key));
    // Slopes of 1 and 3 give 1.5. At a peak, a dip or a flat stretch the slope is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace floe
