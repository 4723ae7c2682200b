/*
 * Assembles background panels from one opaque picture and, on water, a glow and several waves that
 * move by endless actions. The base constructor sets the panel's size first, since the parts are
 * then placed by fractions of it. Spring gets the pond's shores and other seasons the lagoon's.
 * The outer waves share one timetable, in which they fade in and out one after another.
 */
#include "gameplay/scenery/myBackObject.h"

#include "core/Text.h"
#include "services/Layout.h"

namespace floe {
namespace {

// In seconds. The delays in sweepInTurn() are written for this value, so they must change with it.
constexpr float kSweepTime = 3;
/// The water panel's height in cells; it is as wide as the window.
constexpr int kWaterRows = 10;

Action dimming() {
    return forever(sequence(fadeTo(3, 128), fadeTo(3, 255)));
}

/// The outer waves take turns: each shows for one sweep in a cycle of 6 s a pair.
void sweepInTurn(Sprite& wave, int turn, int turns, const Action& sweep) {
    const Action showing = sequence(fadeTo(kSweepTime / 2, 255), fadeTo(kSweepTime / 2, 0));
    wave.setOpacity(0);
    // With three turns, the waves show from 3 to 6 s, 9 to 12 s and 15 to 18 s, and the waits
    // before and after add up to the same 18 s cycle for each. Unequal cycles would let the turns
    // slide into one another. A sweep must also end where it began, or the wave would creep away
    // over the cycles.
    wave.run(forever(sequence(delay(static_cast<float>(3 + 6 * turn)), together(showing, sweep),
                              delay(static_cast<float>(6 * (turns - 1 - turn))))));
}

}  // namespace

Action glowPulse() {
    return forever(sequence(together(fadeTo(15, 100), scaleTo(15, 1.2f, 1)),
                            together(fadeTo(15, 255), scaleTo(15, 1))));
}

Ref<Sprite> waterPicture(Season season, const std::string& suffix) {
    const myGameMgr& mgr = *myGameMgr::getInstance();
    return Sprite::fromFile(myPlatform::extPath("img/" + std::string(seasonName(season)) + suffix),
                            Size{mgr.winSize.width, static_cast<float>(kWaterRows * mgr.cell)});
}

myBackObject::myBackObject(const Ref<Sprite>& picture) : CulledNode(0.5f, 0.025f) {
    // Replace blending overwrites what lies behind, which suits an opaque panel. The low z keeps
    // the picture beneath the waves and glow.
    add(picture, -10)->setBlend(Blend::Replace);
    setSize(picture->getSize());
}

void myBackObject::screenChanged() {
    for (const auto& child : getChildren()) child->setOutOfSight(!onScreen);
}

myWaterBackObject::myWaterBackObject(Season season, const std::string& /*name*/)
    : myBackObject(waterPicture(season, "_water.png")) {
    addGlow();
    season == Season::spring ? addPondShores() : addLagoonShores();
}

Ref<Sprite> myWaterBackObject::addPart(const std::string& frame, Point anchor, Point place, int z) {
    // Places count from the panel's corner, but children are positioned from its centre, hence the
    // shift by the centre anchor.
    return addPicture(*this, frame, within(getSize(), place - kCentreAnchor), anchor, z);
}

myWaterBackObject::Pair myWaterBackObject::addWaves(int number, Point leftAnchor, Point rightAnchor,
                                                    Point leftPlace, Point rightPlace) {
    // The number picks the frame and is also the z, so higher waves lie over lower ones. The
    // pond's ground pictures at 10 cover them all.
    return {addPart(formatText("g_left_wave_%i.png", number), leftAnchor, leftPlace, number),
            addPart(formatText("g_right_wave_%i.png", number), rightAnchor, rightPlace, number)};
}

void myWaterBackObject::addGlow() {
    const auto glow = addPart("water_glow.png", {0.5f, 0.5f}, {0.5f, 0.5f}, 0);
    // The first move takes no time and puts the glow back at the panel's centre, replacing the
    // place given above. It then drifts by its own height in 100 s. The pulse runs beside it on
    // its own 30 s cycle.
    glow->run(forever(sequence(moveTo(0, {}), moveTo(100, glow->getSize().at(0, 1)))));
    glow->run(glowPulse());
}

void myWaterBackObject::addPondShores() {
    const auto inner = addWaves(1, {0, 0}, {1, 1}, {0, 0}, {1, 1});
    for (const auto& wave : {inner.left, inner.right}) {
        wave->run(dimming());
        wave->run(forever(sequence(scaleTo(3, 1.1f, 1), scaleTo(3, 1))));
    }
    const auto sweep = [](Point step) {
        // The steps add up to -1 + 2 - 1 = 0. With a cell of 36 the step is 4, so the wave slides
        // from 4 on one side of its place to 4 on the other and returns.
        return sequence(moveBy(0, -step), moveBy(kSweepTime, step * 2), moveBy(0, -step));
    };
    const Point step{mgr->cellSize / 9, 0};
    for (const int turn : {0, 1}) {
        // Frame 1 is the inner wave, so the turns start at frame 2.
        const auto outer = addWaves(turn + 2, {0, 0}, {1, 1}, {0, 0}, {1, 1});
        sweepInTurn(*outer.left, turn, 2, sweep(-step));
        sweepInTurn(*outer.right, turn, 2, sweep(step));
    }
    addPart("ground_left.png", {0, 0}, {0, 0}, 10);
    addPart("ground_right.png", {1, 1}, {1, 1}, 10);
}

void myWaterBackObject::addLagoonShores() {
    const auto inner = addWaves(1, {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {1, 0.5f});
    for (const auto& wave : {inner.left, inner.right}) wave->run(dimming());
    const auto sweep = [](Point step) {
        // The jump back comes after kSweepTime, when the fade has just reached 0, so it is not
        // seen.
        return sequence(moveBy(kSweepTime, step), moveBy(0, -step));
    };
    const Point step{0.3f * mgr->cellSize, 0};
    for (const int turn : {0, 1, 2}) {
        const auto outer = addWaves(turn + 2, {0, 0}, {1, 0}, {0, 0}, {1, 1});
        sweepInTurn(*outer.left, turn, 3, sweep(-step));
        sweepInTurn(*outer.right, turn, 3, sweep(step));
    }
}

}  // namespace floe
