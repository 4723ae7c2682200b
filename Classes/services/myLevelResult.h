#pragma once

#include <string>

#include "services/Singleton.h"
#include "services/myLevelData.h"

namespace floe {

/// What the attempt in play has earned so far.
class myLevelResult : public Singleton<myLevelResult> {
public:
    void purgeData();
    /// Writes a won attempt into the current level's record, and starts afresh.
    void updateLevelData();

    int fish = 0;
    int coins = 0;
    int energy = 0;
    int score = 0;
    std::string name = kUnnamedResult;

private:
    ClassHook hook_{"myLevelResult"};
};

}  // namespace floe
