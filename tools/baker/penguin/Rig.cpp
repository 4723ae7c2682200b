/*
 * Turns a pose into SVG text by posing solids in space and projecting them. The constructor builds
 * the trunk, neck and head frames in that order, as each rests on the one before, and then has the
 * add methods file their drawings in a multimap by layer. svg() only joins that map, so a
 * drawing's place depends on its layer first and on the order of the add calls within a layer.
 * Larger z is nearer to the viewer, which is what the layer choices compare.
 */
#include "baker/penguin/Rig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace floe {

using namespace projection;

namespace {

// His build, in the trunk's coordinates: y runs up the spine and the belly faces −z.
constexpr vec3 kBodyCentre{0, -17, 0};
constexpr vec3 kBodyRadii{33.5f, 43, 31};
constexpr float kBodyTaper = 0.13f;
constexpr vec3 kNeck{0, 17, 0};
constexpr vec3 kCollarRadii{29.5f, 16.5f, 27.5f};
constexpr vec3 kHeadOnNeck{0, 18, 0};
constexpr vec3 kHeadRadii{29, 26, 26};
// Shoulder, hip, eye and cheek are given for side 1; multiplying x by a side of -1 mirrors them.
constexpr vec3 kShoulder{27, 2, 0};
constexpr vec3 kHip{14, -55, -7};
constexpr vec2 kEyePlace{22, 11};
constexpr vec2 kCheekPlace{43, -17};
constexpr float kEyeHeight = 19;

std::string filled(const std::string& data, const std::string& paint) {
    // An empty outline gives no element at all, so a caller need not check what it passes.
    if (data.empty()) return "";
    return "<path d=\"" + data + "\" fill=\"url(parts.svg#" + paint + ")\"/>\n";
}

// The ink lies under the paint, so that the pieces of a limb share one outline.
std::string inked(const std::string& data, const std::string& paint, float line = 2.6f) {
    // The stroke straddles the outline and the fill covers its inner half, so it is drawn twice as
    // wide as it shows: a line of 2.6 needs a stroke of 5.2.
    return "<path d=\"" + data + "\" fill=\"url(parts.svg#" + paint +
           ")\" stroke=\"#1d2f4a\" stroke-width=\"" + number(2 * line) +
           "\" stroke-linejoin=\"round\" paint-order=\"stroke\"/>\n";
}

std::string limbIn(const Space& space, std::vector<Ball> balls) {
    // Only the centres go through the space. The radii stay as given, so a stretched trunk moves a
    // limb's joints without thinning the limb.
    for (Ball& ball : balls) ball.centre = space(ball.centre);
    return limb(balls);
}

// Half a beak: a dome on the mouth's plane that runs out to a blunt tip.
std::vector<vec3> mandible(const Space& space, vec3 extent) {
    // Five half rings of nine points each, in no outline order, so callers must take their hull.
    // Girth falls from 1 at the hinge through 0.69 at 0.6 of the way to 0.15 at the tip. A
    // negative y in the extent turns the dome downwards, as the lower beak needs.
    std::vector<vec3> points;
    for (const float along : {0.0f, 0.3f, 0.6f, 0.85f, 1.0f}) {
        const float girth = 1 - 0.85f * along * along;
        for (float angle = 0; angle <= 180; angle += 22.5f) {
            const vec3 rim = rotation(kAxisZ, angle) * kAxisX * girth;
            points.push_back(space((rim - kAxisZ * along) * extent));
        }
    }
    return points;
}

float wave(float cycles) {
    // Counts in whole turns, so wave(0.25) is 1 and adding 1 to the beat changes nothing.
    return std::sin(cycles * glm::two_pi<float>());
}

Space trunkOf(const Pose& pose) {
    // Girth squared times stretch is 1, which keeps the volume: a stretch of 4 halves the girth.
    // The stretch must be above zero.
    const float girth = 1 / std::sqrt(pose.stretch);
    const mat3 shape(kAxisX * girth, kAxisY * pose.stretch, kAxisZ * girth);
    // The rightmost matrix acts first: the trunk is shaped along its own axes, then rolled,
    // pitched and at last twisted in the picture's plane.
    return {{pose.shiftX, pose.shiftY, 0},
            rotation(kAxisZ, -pose.twist) * rotation(kAxisX, pose.pitch) *
                rotation(kAxisY, pose.roll) * shape};
}

Space neckOf(const Pose& pose, const Space& trunk) {
    Space neck{trunk(kNeck), trunk.axes};
    // The head keeps its shape when the body squashes and stretches.
    for (int axis = 0; axis < 3; ++axis) neck.axes[axis] = glm::normalize(neck.axes[axis]);
    // The neck takes half of the tilt and headOf adds the other half, so a tilt of 20 bends by 10
    // at each joint.
    return neck.child(vec3(0), rotation(kAxisZ, -pose.tilt / 2));
}

Egg headOf(const Pose& pose, const Space& neck) {
    const mat3 turned =
        rotation(kAxisZ, -pose.tilt / 2) * rotation(kAxisY, pose.turn) * rotation(kAxisX, pose.nod);
    return {neck.child(kHeadOnNeck, turned), kHeadRadii, 0.06f};
}

}  // namespace

Rig::Rig(const Pose& pose, std::string id)
    : pose(pose),
      id(std::move(id)),
      trunk(trunkOf(pose)),
      neck(neckOf(pose, trunk)),
      head(headOf(pose, neck)) {
    addGear();
    // At a size of zero or less only the gear is drawn.
    if (pose.size <= 0) return;
    // The tail, feet and flippers can all land in the layer behind the body. Equal keys keep their
    // order of insertion, so the tail lies undermost there.
    addTail();
    addFoot(-1, pose.footL);
    addFoot(1, pose.footR);
    addBody();
    addFlipper(-1, pose.armL, pose.reachL);
    addFlipper(1, pose.armR, pose.reachR);
    addScarf();
    addHead();
}

std::string Rig::svg() const {
    const std::string sized = "transform=\"scale(" + number(pose.size, 3) + ")\"";
    std::string text;
    for (const auto& [layer, part] : parts) {
        // The gear has scales of its own in the pose and is left out of the penguin's size.
        const bool isGear = layer == Layer::gear || layer == Layer::ringRear;
        text += isGear || pose.size == 1 ? part : group(sized, part);
    }
    return text;
}

bool Rig::headIsNear() const {
    // The neck's axes have unit length, so the head counts as near until the neck points more than
    // about 27 degrees away from the viewer.
    return neck.axes[1].z > -0.45f;
}

void Rig::addGear() {
    const mat3 lie = rotation(kAxisX, pose.gearPitch) * rotation(kAxisY, pose.gearRoll);
    const vec3 middle{0, pose.gearY, 0};
    if (pose.board > 0) {
        // Yaw is applied last here, so it turns the tilted board within the picture. The ring's
        // yaw is applied first instead and spins it in its own plane.
        const mat3 axes = rotation(kAxisZ, -pose.gearYaw) * lie * pose.board;
        // The rail is set off to the side away from the viewer, whichever face of the board is
        // showing, and so gives it thickness.
        const vec3 keel = middle - glm::sign(axes[2].z) * axes[2] * 3.5f;
        parts.emplace(Layer::gear, art("board_rail", plane(keel, axes[0], axes[1])) +
                                       art(axes[2].z > 0 ? "board" : "board_bottom",
                                           plane(middle, axes[0], axes[1])));
    }
    if (pose.ring > 0) {
        const std::string placed =
            "transform=\"" + plane(middle, lie[0] * pose.ring, lie[1] * pose.ring) + "\"";
        const std::string ring = art("ring", "rotate(" + number(pose.gearYaw) + ")");
        parts.emplace(Layer::gear, group(placed, ring));
        // He is threaded through it: its rear half lies over him.
        parts.emplace(Layer::ringRear,
                      group(placed + " clip-path=\"url(parts.svg#ring_rear)\"", ring));
    }
}

void Rig::addBody() {
    const Egg body{trunk.child(kBodyCentre), kBodyRadii, kBodyTaper};
    std::string text = inked(body.outline(), "coat") +
                       filled(body.patch({0, -4}, {62, 66}), "down") +
                       filled(body.patch({180, 0}, {26, 42}), "sheen");
    // Nothing clips these decals to the body, so they wait until their spot is turned well towards
    // the viewer. The face is clipped to the skull and can show its features right up to the rim.
    if (glm::dot(place({0, -15}), body.front()) > 0.6f) {
        text += art("belly_feathers", body.decal({0, -15}));
    }
    if (glm::dot(place({180, -20}), body.front()) > 0.6f) {
        text += art("back_feathers", body.decal({180, -20}));
    }
    parts.emplace(Layer::body, text);
}

void Rig::addFlipper(float side, float arm, float reach) {
    constexpr float kBone = 7.2f;
    Space joint = trunk.child(kShoulder * vec3(side, 1, 1),
                              rotation(kAxisY, side * reach) * rotation(kAxisZ, side * arm));
    std::vector<Ball> balls;
    for (const float radius : {5.5f, 7.4f, 7.8f, 6.9f, 5.0f, 2.2f}) {
        balls.push_back({joint.origin, radius});
        // The first bone is straight and each later one adds a quarter of the curl, so with a curl
        // of 40 the five bones stand at 0, 10, 20, 30 and 40 degrees. The joint left after the
        // last ball is not used.
        joint = joint.child(-kAxisY * kBone, rotation(kAxisZ, -side * pose.curl / 4));
    }
    const float lift = balls.back().centre.z - head.space.origin.z;
    // A shoulder turned far enough away wins over a raised tip. Otherwise the tip decides: more
    // than 22 above the head's centre puts the whole flipper over the face.
    const Layer layer = balls[0].centre.z < -9 ? Layer::behind
                        : lift > 22            ? Layer::beforeFace
                                               : Layer::limbs;
    const std::string gleam = limb({{balls[1].centre, 0.8f},
                                    {balls[2].centre, 2.2f},
                                    {balls[3].centre, 1.8f},
                                    {balls[4].centre, 0.6f}});
    parts.emplace(layer, inked(limb(balls), "flipper", 2.2f) + filled(gleam, "gleam"));
}

void Rig::addFoot(float side, float bend) {
    const Space ankle = trunk.child(kHip * vec3(side, 1, 1),
                                    rotation(kAxisZ, side * pose.splay) * rotation(kAxisX, bend));
    std::string web;
    std::string creases;
    for (const vec3 toe : {vec3(-6.5f, -16, 0), vec3(0, -18.5f, 0), vec3(6.5f, -16, 0)}) {
        web += limbIn(ankle, {{vec3(0), 4.5f}, {toe, 3.9f}});
    }
    for (const float gap : {-1.0f, 1.0f}) {
        creases += limbIn(ankle, {{{gap * 2, -10, 0}, 0.3f}, {{gap * 3.6f, -18, 0}, 0.8f}});
    }
    // Tests a point near the toes rather than the ankle, since a foot bent forward shows in front
    // of the belly while its ankle is still beneath it.
    const bool raised = ankle(-kAxisY * 18.0f).z > trunk(kBodyCentre).z + 14;
    parts.emplace(raised ? Layer::limbs : Layer::behind,
                  inked(web, "orange", 2.2f) + filled(creases, "crease"));
}

void Rig::addTail() {
    const Space root = trunk.child({0, -47, 12}, rotation(kAxisZ, pose.wag));
    std::string feathers;
    for (const vec3 tip : {vec3(-6, -15, 6), vec3(0, -19, 8), vec3(6, -15, 6)}) {
        feathers += limbIn(root, {{vec3(0), 7.5f}, {tip, 1.6f}});
    }
    parts.emplace(Layer::behind, inked(feathers, "flipper", 2.2f));
}

void Rig::addScarf() {
    const Egg collar{neck, kCollarRadii};
    const Egg fold{neck.child(kAxisY * 4.0f), kCollarRadii - vec3(1, 0, 1)};
    // The first end hangs 24 degrees off the other, is shorter and lags by 0.35 of a beat, so the
    // two never flutter in step. Both come before the collar in the text, which covers their upper
    // edges.
    const std::string ends =
        scarfEnd(pose.scarf - 24, 27, 0.35f) + scarfEnd(pose.scarf, 36 + 8 * pose.wind, 0);
    parts.emplace(headIsNear() ? Layer::scarf : Layer::farHead,
                  ends + inked(collar.outline(), "wool", 2.2f) + filled(fold.outline(), "fold"));
}

// A ribbon in the picture's plane, with a wave running down it.
std::string Rig::scarfEnd(float angle, float length, float lag) const {
    constexpr int kLinks = 9;
    vec3 middle = neck(-kAxisY * 8.0f) + kAxisX * pose.knot;
    std::vector<vec3> edges;
    mat3 heading(1);
    for (int link = 0; link <= kLinks; ++link) {
        const float along = static_cast<float>(link) / kLinks;
        // The swing grows from nothing at the knot to at most 40 degrees at the tip for a wind of
        // 1, so the ribbon stays attached.
        const float flutter = 40 * pose.wind * along * wave(along - pose.beat - lag);
        heading = rotation(kAxisZ, angle - pose.twist + flutter);
        if (link > 0) middle -= heading[1] * length / static_cast<float>(kLinks);
        const vec3 half = heading[0] * (3.8f + 2.2f * along);
        // Left edges go in at the front and right edges at the back, so the list runs up one side
        // and down the other as a closed outline. Middle and heading outlive the loop to place the
        // tip.
        edges.insert(edges.begin(), middle - half);
        edges.push_back(middle + half);
    }
    return inked(polygon(edges), "wool", 1.9f) +
           art("scarf_tip", plane(middle, heading[0], heading[1]));
}

void Rig::addHead() {
    const std::string skull = head.outline();
    const std::string clip = id + "_head";
    std::string text = inked(skull, "coat") + "<clipPath id=\"" + clip + "\"><path d=\"" + skull +
                       "\"/></clipPath>\n" + group("clip-path=\"url(#" + clip + ")\"", face());
    // The beak sits on the −z side of the head, so it covers the skull unless the back of the head
    // is turned to the viewer. The tuft likewise lies on top only when the crown leans this way.
    text = head.space.axes[2].z < 0.25f ? text + beak() : beak() + text;
    text = head.space.axes[1].z > 0.45f ? text + tuft() : tuft() + text;
    // In the far layer the head goes under the collar, which is there already.
    const Layer layer = headIsNear() ? Layer::head : Layer::farHead;
    // The hint is the layer's first entry, and the head is inserted just before it. A plain
    // emplace would add it after the collar.
    parts.emplace_hint(parts.lower_bound(layer), layer, text);
}

std::string Rig::face() const {
    const auto shows = [&](vec2 at) { return glm::dot(place(at), head.front()) > -0.05f; };
    std::string mask = head.patch({0, -24}, {60, 36}) + head.patch({0, -56}, {48, 38});
    std::string features;
    for (const float side : {-1.0f, 1.0f}) {
        const vec2 mirror{side, 1};
        mask += head.patch(vec2(24, 4) * mirror, {30, 40});
        if (shows(kCheekPlace * mirror)) {
            features += art("cheek", head.decal(kCheekPlace * mirror));
        }
        if (shows(kEyePlace * mirror)) {
            features += group("transform=\"" + head.decal(kEyePlace * mirror) + "\"", eye(side));
        }
    }
    return filled(mask, "down") + features;
}

std::string Rig::eye(float side) const {
    // The states are ranked: daze hides joy, and joy hides the lids.
    if (pose.daze >= 0.5f) {
        return art("eye_dazed") +
               art("spiral", "rotate(" + number(side * (90 + 360 * pose.beat)) + ")");
    }
    if (pose.joy >= 0.5f) return art("eye_happy");
    if (pose.lids >= 0.68f) return art("eye_shut");

    std::string inside =
        art("pupil", "translate(" + coordinates({pose.lookX - side, pose.lookY, 0}) + ")");
    if (pose.lids > 0.05f) {
        // SVG's y runs down, so lids of 0.1 lift the lid by 7.6 and lids of 0.5 leave it where it
        // was drawn.
        inside += art("lid", "translate(0 " + number((pose.lids - 0.5f) * kEyeHeight) +
                                 ") rotate(" + number(-side * pose.frown) + ")");
    }
    return art("eye_white") + group("clip-path=\"url(parts.svg#eye_opening)\"", inside) +
           art("eye_rim");
}

std::string Rig::beak() const {
    // Both halves swing about this hinge. With the mouth fully open the upper half rises by 16
    // degrees and the lower drops by 48. The lower is drawn first, then throat and tongue, and the
    // upper last to cover their roots.
    const Space hinge = head.space.child({0, -7.5f, -22}, rotation(kAxisX, -16));
    const std::vector<vec3> upper =
        mandible(hinge.child(vec3(0), rotation(kAxisX, 16 * pose.mouth)), {9.5f, 5.5f, 16.5f});
    const std::vector<vec3> lower =
        mandible(hinge.child(-kAxisY * 3.0f * pose.mouth, rotation(kAxisX, -48 * pose.mouth)),
                 {7.5f, -5, 13});
    std::string text = inked(hull(lower), "orange", 1.8f);
    if (pose.mouth > 0.15f) {
        const Space jaw = hinge.child(vec3(0), rotation(kAxisX, -56 * pose.mouth));
        text += filled(hull(mandible(jaw, {7, 1, 13.5f})), "throat") +
                filled(limbIn(jaw, {{{-1, 0, -10}, 2.2f}, {{1, 0, -10}, 2.2f}}), "tongue");
    }
    const Space ridge = hinge.child({0, 4, -6}, rotation(kAxisX, 16 * pose.mouth));
    return text + inked(hull(upper), "orange", 1.8f) +
           filled(limbIn(ridge, {{vec3(0), 1.6f}, {{0, -1, -5}, 0.9f}}), "glint");
}

std::string Rig::tuft() const {
    const float sway = 12 * pose.wind * wave(pose.beat);
    std::string text;
    // The middle feather comes last and so lies over the two at its sides.
    for (const float fan : {-42.0f, 42.0f, 0.0f}) {
        const Space root = head.space.child(
            {0, 23, 2}, rotation(kAxisX, 0.2f * pose.nod) * rotation(kAxisZ, fan + sway));
        const float length = fan == 0 ? 15 : 12;
        text += inked(
            limbIn(root,
                   {{vec3(0), 1.5f}, {kAxisY * length * 0.55f, 2.8f}, {kAxisY * length, 0.6f}}),
            "tuft", 1.6f);
    }
    return text;
}

}  // namespace floe
