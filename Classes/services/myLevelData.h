#pragma once

#include <algorithm>

#include "formats/ProfileFile.h"
#include "services/ClassHook.h"

namespace floe {

inline constexpr const char* kUnnamedResult = "none";

/// One level's record in a profile: `index`, `open`, the best `score` and `fish`, and a `name`.
class myLevelData : public ProfileFile::Level {
public:
    explicit myLevelData(int levelIndex = 0) : Level{.index = levelIndex, .name = kUnnamedResult} {}
    explicit myLevelData(const Level& stored) : Level(stored) {}

    /// Each keeps the better of the two values.
    void setScore(int value) { score = std::max(score, value); }
    void setFish(int value) { fish = std::max(fish, value); }

private:
    ClassHook hook_{"myLevelData"};
};

}  // namespace floe
