#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "actions/Action.h"

namespace floe {

/// Frame numbers from `first` to `last`, upwards or downwards, each shown `times` times.
struct FrameRun {
    int first;
    int last = first;
    int times = 1;
};

/// "peng_m_" and {{5, 6}} give "peng_m_05.png" and "peng_m_06.png".
std::vector<std::string> frameNames(const char* prefix, std::initializer_list<FrameRun> runs);

inline Action clip(float seconds, const char* prefix, std::initializer_list<FrameRun> runs) {
    return playFrames(seconds, frameNames(prefix, runs));
}

/// The same action seen in a mirror.
inline Action mirrored(const Action& action) {
    return sequence(scaleTo(0, -1, 1), action, scaleTo(0, 1));
}

inline Action shrinkAndFade(float seconds, float scale, std::uint8_t opacity) {
    return together(scaleTo(seconds, scale), fadeTo(seconds, opacity));
}

}  // namespace floe
