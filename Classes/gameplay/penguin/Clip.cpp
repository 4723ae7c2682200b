/*
 * Expands runs of frame numbers into the file names an animation plays.
 */
#include "gameplay/penguin/Clip.h"

#include "core/Text.h"

namespace floe {

std::vector<std::string> frameNames(const char* prefix, std::initializer_list<FrameRun> runs) {
    std::vector<std::string> names;
    for (const auto& [first, last, times] : runs) {
        const int step = last >= first ? 1 : -1;
        // Ending one step beyond `last` includes it in both directions: {10, 1} gives 10, 9 and so
        // on to 1.
        for (int number = first; number != last + step; number += step) {
            names.insert(names.end(), times, formatText("%s%02i.png", prefix, number));
        }
    }
    return names;
}

}  // namespace floe
