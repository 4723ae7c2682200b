/*
 * Builds the scenery from repeated pictures, in one of three sets chosen by season and kind of
 * puzzle. All but the two ends of a block board go into a CutOut node, so rows and drifting glows
 * may run past the box and are clipped when drawn. The water is moved by endless actions that are
 * started once, when it is built.
 */
#include "minigames/myMiniBackObj.h"

#include "render/Canvas.h"
#include "render/FrameCache.h"
#include "services/Layout.h"

namespace floe {
namespace {

constexpr const char* kGlowFrame = "water_glow.png";
constexpr const char* kGroundFrame = "ground.png";
constexpr int kWaterZ = -10;
constexpr int kGroundTilesPerSide = 3;
constexpr float kBankCells = 10;

constexpr float kDriftSeconds = 100;
constexpr float kSwellSeconds = 15;
constexpr std::uint8_t kFaintestGlow = 100;
constexpr float kWidestGlow = 1.2f;
/// Points of the box that stay unpainted.
constexpr float kTopGap = 1;
/// The outer half of a winter shore fades into the field's ice, so no water may lie under it.
constexpr float kShoreFadeCells = 0.5f;

/// Shows its children within a box only.
class CutOut : public Node {
public:
    explicit CutOut(Rect shown) : shown_(shown) {}

    void render(Canvas& canvas, const Affine& parentToScreen) override {
        // The box is mapped with the parent's transform, not with one of this node's own. The two
        // agree because myMiniBackObj gives the node no position.
        canvas.clipped(parentToScreen.apply(shown_), [&] { Node::render(canvas, parentToScreen); });
    }

private:
    Rect shown_;
};

}  // namespace

myMiniBackObj::myMiniBackObj(Season season, Size size, miniType type) {
    setSize(size);
    const bool hasShores = season == Season::winter && type == miniBlocks;
    const float inset = hasShores ? kShoreFadeCells * mgr->cellSize : 0;
    // With cells of 40 and a height of 400, a winter block board shows its water from 20 to 379,
    // and a summer one its banks from 0 to 399.
    cutOut_ = add(make<CutOut>(Rect{{0, inset}, {size.width, size.height - 2 * inset - kTopGap}}));
    if (season == Season::winter) {
        addWater(type);
    } else if (type == miniBlocks) {
        addBanks();
    } else {
        addGround();
    }
}

void myMiniBackObj::addWater(miniType type) {
    const float strip = frameCache().find(kGlowFrame)->size.height;
    // The loop below advances by this height and would not end with zero.
    if (strip <= 0) return;
    const bool drifting = type != miniPicture;
    // The glow below the box fills the gap that the others leave as they rise.
    if (drifting) addGlow(-strip / 2, drifting);
    // A tile puzzle gets a single strip, a block board as many as it needs: strips of 100 on a
    // height of 250 start at 0, 100 and 200.
    const float height = type == miniBlocks ? getSize().height : strip;
    for (float y = 0; y < height; y += strip) {
        const auto water = addPicture(*cutOut_, "water.png", {0, y}, {0, 0}, kWaterZ);
        water->setScaleY(strip / water->getSize().height);
        addGlow(y + strip / 2, drifting);
        addSides("ice_left_t.png", "ice_right_t.png", y);
    }
    if (type == miniBlocks) addEnds("ice_bot.png", "ice_top.png");
}

void myMiniBackObj::addGlow(float y, bool drifting) {
    const auto glow = addPicture(*cutOut_, kGlowFrame, {getSize().width / 2, y}, {0.5f, 0.5f});
    if (!drifting) return;
    const Point rise{0, glow->getSize().height};
    // The jump back goes unseen, because each glow has by then risen to where the next one above
    // it began.
    glow->run(forever(sequence(moveBy(kDriftSeconds, rise), moveBy(0, -rise))));
    // Keeps time with the widening below, so a glow is faintest when it is widest.
    glow->run(forever(sequence(fadeTo(kSwellSeconds, kFaintestGlow), fadeTo(kSwellSeconds, 255))));
    glow->run(forever(sequence(scaleTo(kSwellSeconds, kWidestGlow, 1), scaleTo(kSwellSeconds, 1))));
}

void myMiniBackObj::addGround() {
    const Size tile = frameCache().find(kGroundFrame)->size;
    for (int column = 0; column < kGroundTilesPerSide; ++column) {
        for (int row = 0; row < kGroundTilesPerSide; ++row) {
            const Point offset = tile.at(static_cast<float>(column), static_cast<float>(row));
            // The origin added here cancels the shift that TilePuzzle gives the backdrop, so the
            // ground starts at the puzzle's own corner.
            addPicture(*cutOut_, kGroundFrame, mgr->gridToWorld({0, 0}) + offset, {0, 0});
        }
    }
}

void myMiniBackObj::addBanks() {
    for (float y = 0; y < getSize().height; y += kBankCells * mgr->cellSize) {
        addSides("left_t.png", "right_t.png", y);
    }
    addEnds("bot_t.png", "top_t.png");
}

void myMiniBackObj::addSides(const std::string& left, const std::string& right, float y) {
    addPicture(*cutOut_, left, {0, y}, {0, 0});
    addPicture(*cutOut_, right, {getSize().width, y}, {1, 0});
}

void myMiniBackObj::addEnds(const std::string& bottom, const std::string& top) {
    addPicture(*this, bottom, {0, 0}, {0, 0});
    addPicture(*this, top, {0, getSize().height - kTopGap}, {0, 1});
}

}  // namespace floe
