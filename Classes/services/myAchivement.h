#pragma once

#include <string>

#include "services/ClassHook.h"

namespace floe {

/// One achievement of a profile. Its points only ever grow.
class myAchivement {
public:
    /// `name` and `desc` are ids of the string table.
    myAchivement(std::string name, std::string desc, std::string id, int maxPoint, bool hidden);

    /// These two queue a notice when the maximum is reached.
    void addPoint() { addPoints(points + 1); }
    /// Raises the points to `value`; false if they were that high already.
    bool addPoints(int value);
    /// The same in silence, for stored points.
    void setPoints(int value);

    std::string name;
    std::string desc;
    std::string id;
    int points = 0;
    int maxPoint;
    bool hidden;
    bool achieved = false;

private:
    ClassHook hook_{"myAchivement"};
};

}  // namespace floe
