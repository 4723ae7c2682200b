#pragma once

#include <vector>

#include "scene/Node.h"

namespace floe {

/// Gives time to the nodes on the stage that have actions, timers or an update.
class Scheduler {
public:
    void enlist(Node& node);
    void step(float seconds);
    /// Lets go of the nodes that have left the stage or have nothing more to do.
    void prune();

private:
    template <class Work>
    void forEachAwake(Work work);

    std::vector<Ref<Node>> nodes_;
};

}  // namespace floe
