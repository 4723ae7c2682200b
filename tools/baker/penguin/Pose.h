#pragma once

#include <span>
#include <string_view>

namespace floe {

// Everything that one picture of the field penguin depends on. Lengths are points of a 76-point
// cell (x to the right, y ahead), angles are degrees. With all angles 0 he lies on his belly, head
// ahead, beak in the ground.
struct Pose {
    // The whole picture. Yaw is clockwise; a height of 1 is the top of a jump.
    float x = 0, y = 0, yaw = 0, height = 0;

    // The body, against what he rides. Pitch lifts the head end; roll dips the right side.
    float shiftX = 0, shiftY = 0, twist = 0, pitch = 0, roll = 0;
    float size = 1;     // 0 leaves him out
    float stretch = 1;  // along the spine; he grows thinner to match
    float upright = 0;  // 1 gathers the shadow at his feet

    // The head. Nod lifts the beak, turn is about the spine, tilt bends the neck to his right.
    float nod = 0, turn = 0, tilt = 0;
    float mouth = 0, lids = 0, frown = 0, lookX = 0, lookY = 0;
    float joy = 0, daze = 0;  // from 0.5 on, these replace the eyes

    // Flippers swing out from the hips (arm) and towards the belly (reach); feet bend to the belly.
    float armL = 0, armR = 0, reachL = 0, reachR = 0, curl = 0;
    float footL = 0, footR = 0, splay = 0, wag = 0;

    // The scarf's loose end: where it is tied, which way it blows and how hard.
    float knot = 0, scarf = 0, wind = 0;
    float beat = 0;  // in cycles; drives all that flutters or circles

    // What he rides: the size of the ring or the board, and how it lies.
    float ring = 0, board = 0, gearY = 0, gearYaw = 0, gearPitch = 0, gearRoll = 0;

    // Effects. Ripple and splash run their course from 0 to 1; the others are strengths.
    float sink = 0, wake = 0, sprayL = 0, sprayR = 0, ripple = 0, splash = 0;
    float stars = 0, sweat = 0;
};

using Channel = float Pose::*;

struct NamedChannel {
    std::string_view name;
    Channel channel;
};

// The names that pose files use. A name that is listed twice sets both sides at once.
std::span<const NamedChannel> poseChannels();

}  // namespace floe
