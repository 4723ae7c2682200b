#pragma once

#include <string>
#include <utility>
#include <vector>

#include "baker/penguin/Pose.h"
#include "baker/penguin/Track.h"

namespace floe {

// One animation of the penguin: key poses, and the frames that lie between them.
struct Clip {
    // The frames' name; its run of '#' stands for the frame's number.
    std::string pattern;
    std::string atlas;
    int frameCount = 0;
    // Frames in one flutter of the scarf.
    float beat = 4;
    // For a turn, how far to the right it ends (negative: to the left); otherwise 0.
    float corner = 0;
    std::vector<std::pair<Channel, Track>> tracks;

    void setKey(float frame, Channel channel, float value);

    // Frames count from 1.
    Pose pose(int frame) const;
    std::string frameName(int frame) const;
};

}  // namespace floe
