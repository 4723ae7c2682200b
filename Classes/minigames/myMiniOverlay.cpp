/*
 * Covers a puzzle until a short tap on its picture hands the touches over. touchBegan() starts a
 * timer and touchEnded() does nothing once that has fired, so a long hold leaves the overlay in
 * place for another try.
 */
#include "minigames/myMiniOverlay.h"

#include "core/Host.h"
#include "gameplay/Field.h"
#include "minigames/PuzzleCommon.h"

namespace floe {
namespace {

constexpr Colour4 kDimming{0, 0, 0, 128};

}  // namespace

myMiniOverlay::myMiniOverlay(Season season)
    : ColourLayer(kDimming), tapImage_(add(Sprite::fromFile(seasonImagePath(season, "tap")))) {
    const auto side = static_cast<float>(mgr->columns * mgr->cell);
    setSize({side, side});
    tapImage_->setPosition(getSize().centre());

    const bool russian = deviceLanguage() == Language::Russian;
    // Hangs just below the picture. Any language but Russian gets the English sign.
    tapImage_->add(Sprite::fromFrame(russian ? "minigame_RUS.png" : "minigame_ENG.png"))
        ->setPosition(tapImage_->getSize().at(0.5f, -0.1f));
}

void myMiniOverlay::transitionFinished() {
    listenForTouches(touchPriority::kPuzzleOverlay, Claim::Share);
}

bool myMiniOverlay::touchBegan(const Touch& touch) {
    if (!tapImage_->covers(touch.position)) return false;
    heldTooLong_ = false;
    // A timer left from an earlier touch would mark this one as held too soon.
    cancelTimer(holdTimer_);
    holdTimer_ = after(kTapTime, [this] { heldTooLong_ = true; });
    return true;
}

void myMiniOverlay::touchEnded(const Touch& /*touch*/) {
    if (heldTooLong_) return;
    mgr->playEffect("snd/pick_coin.wav");
    mgr->setMiniGameTouchable();
    remove();
}

}  // namespace floe
