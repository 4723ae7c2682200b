#pragma once

#include <map>

namespace floe {

// The keys of one channel, joined by a smooth curve that never overshoots them.
class Track {
public:
    void set(float frame, float value) { keys[frame] = value; }

    // Holds the first and the last key beyond the ends. Needs at least one key.
    float at(float frame) const;

private:
    using Keys = std::map<float, float>;

    float slopeAt(Keys::const_iterator key) const;

    Keys keys;
};

}  // namespace floe
