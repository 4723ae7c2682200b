#include "baker/penguin/Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace floe {
namespace {

// When a turn starts, the middle of the arrow's corner cell lies 1.2 cells ahead of him.
constexpr float kCornerAhead = 91.2f;
constexpr float kCornerRadius = 52;
// A long body starts to swing before its middle reaches the bend, and ends after it.
constexpr float kSwingMargin = 18;
constexpr float kQuarter = std::numbers::pi_v<float> / 2;

float smoothStep(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The game holds the sprite still during a turn, so the pose itself has to travel: straight on,
// round the bend and out to the side, at an even pace.
void carryRoundCorner(Pose& pose, float corner, float progress) {
    const float side = std::copysign(1.0f, corner);
    const float runIn = kCornerAhead - kCornerRadius;
    const float bend = kCornerRadius * kQuarter;
    const float runOut = std::abs(corner) - kCornerRadius;
    const float way = progress * (runIn + bend + runOut);
    const float angle = std::clamp(way - runIn, 0.0f, bend) / kCornerRadius;

    pose.x += side * (kCornerRadius * (1 - std::cos(angle)) + std::max(way - runIn - bend, 0.0f));
    pose.y += std::min(way, runIn) + kCornerRadius * std::sin(angle);
    pose.yaw += side * 90 * smoothStep(runIn - kSwingMargin, runIn + bend + runOut, way);
}

}  // namespace

void Clip::setKey(float frame, Channel channel, float value) {
    auto found = std::ranges::find(tracks, channel, &std::pair<Channel, Track>::first);
    if (found == tracks.end()) found = tracks.insert(found, {channel, Track()});
    found->second.set(frame, value);
}

Pose Clip::pose(int frame) const {
    const auto time = static_cast<float>(frame);
    Pose result;
    for (const auto& [channel, track] : tracks) result.*channel = track.at(time);
    result.beat = (time - 1) / beat;
    if (corner != 0) carryRoundCorner(result, corner, time / static_cast<float>(frameCount));
    return result;
}

std::string Clip::frameName(int frame) const {
    const auto digits = static_cast<size_t>(std::ranges::count(pattern, '#'));
    if (digits == 0) return pattern;
    std::string number = std::to_string(frame);
    if (number.size() < digits) number.insert(0, digits - number.size(), '0');
    return std::string(pattern).replace(pattern.find('#'), digits, number);
}

}  // namespace floe
