/*
 * Composes the SVG of one pose in layers: wakes and splashes lowest, then the shadow, then the
 * figure with its stars and sweat. The figure is written once under its own id and the shadow
 * refers to that id, so drawings that share a document need different ids. Most effects pass their
 * strength on as an opacity, and art() returns nothing at 0 or below, so an idle effect adds no
 * text.
 */
#include "baker/penguin/PenguinDrawing.h"

#include <algorithm>
#include <cmath>

#include "baker/penguin/Projection.h"
#include "baker/penguin/Rig.h"

namespace floe {

using namespace projection;

namespace {

constexpr float kGrowthAtFullHeight = 0.3f;
// The game turns and mirrors the sprite, so on the ground the shadow leans only a little.
constexpr vec3 kShadowOffset{0, -3, 0};
constexpr vec3 kShadowDriftAtFullHeight{20, -38, 0};
constexpr vec3 kFeet{0, -62, 0};

std::string scaled(vec3 at, float scale) {
    return plane(at, kAxisX * scale, kAxisY * scale);
}

// Upright fades from the cast silhouette to the small shadow at the feet, and sink fades both out.
// At height 1 on his belly, the silhouette has strength 0.7, scale 0.83 and offset (20, -41).
std::string shadow(const Pose& pose, const std::string& figure) {
    const float strength = (1 - 0.3f * pose.height) * (1 - pose.sink);
    const vec3 offset = kShadowOffset + kShadowDriftAtFullHeight * pose.height;
    const std::string cast = use("#" + figure, scaled(offset, 1.03f - 0.2f * pose.height),
                                 strength * (1 - pose.upright));
    // The cast is empty when upright is 1 or sink is 1; the check then avoids a filter group round
    // nothing.
    return (cast.empty() ? cast : group("filter=\"url(parts.svg#shadow)\"", cast)) +
           art("foot_shadow", scaled(kFeet, 1), strength * pose.upright);
}

// An effect that grows and fades as `progress` runs from 0 to 1.
std::string burst(const std::string& id, vec3 at, float progress) {
    if (progress <= 0) return "";
    // The opacity rises to 1 by a sixth of the way, holds until 0.5 and falls to 0 at the end,
    // while the scale grows from 0.55 to 1.05.
    return art(id, scaled(at, 0.55f + 0.5f * progress), std::min(6 * progress, 2 * (1 - progress)));
}

std::string spray(float side, float strength, float beat) {
    // Only the fraction of the beat counts: the puff swells by up to 0.15 and snaps back as the
    // next beat starts.
    const float puff = 0.5f + 0.4f * strength + 0.15f * (beat - std::floor(beat));
    // A side of -1 flips the right axis and so mirrors the same art. The opacity is full from a
    // strength of 0.5.
    return art("spray", plane({side * 22, -14, 0}, kAxisX * side * puff, kAxisY * puff),
               2 * strength);
}

std::string groundEffects(const Pose& pose) {
    const vec3 middle{pose.shiftX, pose.shiftY + 20 * pose.sink, 0};
    const float swell = 1 + 0.025f * std::sin(glm::radians(360 * pose.beat));
    return art(pose.board > 0 ? "board_wake" : "ring_wake", scaled(kAxisY * pose.gearY, swell),
               pose.wake) +
           burst("ripple", middle, pose.ripple) + burst("splash", middle, pose.splash) +
           spray(-1, pose.sprayL, pose.beat) + spray(1, pose.sprayR, pose.beat);
}

std::string stars(const Pose& pose, vec3 head) {
    constexpr int kStars = 4;
    std::string text;
    for (int star = 0; star < kStars && pose.stars > 0.1f; ++star) {
        // The ring turns half way round in a beat. As large and small stars alternate, it then
        // looks the same again, so a clip of whole beats loops without a jump.
        const mat3 orbit =
            rotation(kAxisZ, 25 + 180 * pose.beat + 360.0f * static_cast<float>(star) / kStars);
        const float scale = pose.stars * (star % 2 == 0 ? 1 : 0.75f);
        // The uneven factors flatten the orbit into an ellipse, 36 points to each side but only 10
        // ahead and back.
        const vec3 at = head + kAxisY * 30.0f + orbit[0] * vec3(36, 10, 0);
        text += art("star", plane(at, orbit[0] * scale, orbit[1] * scale));
    }
    return text;
}

// Below the waterline he shows only faintly; a collar of foam hides the line itself.
std::string submerged(const Pose& pose, const std::string& id, const std::string& figure) {
    if (pose.sink <= 0) return figure;
    // The waterline moves ahead along the body as he sinks, from 85 points behind the middle at 0
    // to 10 ahead of it at 1.
    const std::string line = scaled({pose.shiftX, pose.shiftY - 85 + 95 * pose.sink, 0}, 1);
    // Foam appears once sink passes 0.375 and is full from 0.625.
    const float foam = 4 * pose.sink - 1.5f;
    return "<mask id=\"" + id + "_water\">\n" + art("waterline", line) + "</mask>\n" +
           art("foam_far", line, foam) + group("mask=\"url(#" + id + "_water)\"", figure) +
           art("foam_near", line, foam);
}

}  // namespace

std::string drawPenguin(const Pose& pose, const std::string& id) {
    const Rig rig(pose, id);
    const std::string figureId = id + "_figure";
    const vec3 head = rig.headCentre() * pose.size;
    const std::string airborne =
        submerged(pose, id, group("id=\"" + figureId + "\"", rig.svg())) + stars(pose, head) +
        art("sweat", scaled(head + vec3(29, 16 - 10 * pose.sweat, 0), 1), 3 * pose.sweat);
    // Only the airborne part grows with height, up to 1.3 times; the shadow and the ground effects
    // stay outside this group.
    const std::string lifted = scaled(vec3(0), 1 + kGrowthAtFullHeight * pose.height);
    // Yaw turns the finished picture, light and all, just as the game does once a turn is over.
    return group("transform=\"translate(" + coordinates({pose.x, pose.y, 0}) + ") rotate(" +
                     number(pose.yaw) + ")\"",
                 groundEffects(pose) + shadow(pose, figureId) +
                     group("transform=\"" + lifted + "\"", airborne));
}

}  // namespace floe
