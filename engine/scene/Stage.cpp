/*
 * Runs the current scene, the change to the next one and the overlay. A requested scene waits
 * until the next step, which makes it current, moves the old one to outgoing, runs the scheduler,
 * advances the transition and last releases what was removed. While an outgoing scene is held,
 * draw blends the two; otherwise it renders the current scene alone, and the overlay goes on top
 * either way.
 */
#include "scene/Stage.h"

#include <algorithm>
#include <cmath>

#include "actions/Playback.h"
#include "core/View.h"
#include "render/Canvas.h"
#include "render/FontCache.h"
#include "render/PageCurl.h"
#include "render/RenderTexture.h"
#include "render/TextureCache.h"

namespace floe {
namespace {

// Asks a node before its children, depth first, and stops at the first that takes the key.
bool offerBack(Node& node) {
    if (node.backPressed()) return true;
    const auto children = node.getChildren();
    return std::ranges::any_of(children, [](const auto& child) { return offerBack(*child); });
}

void drawFade(Canvas& canvas, Scene& outgoing, Scene& incoming, float progress) {
    (progress < 0.5f ? outgoing : incoming).render(canvas, {});
    // Rises from 0 to 1 at the middle, where the scenes change places unseen, and falls again: a
    // progress of 0.25 gives 0.5, an alpha of 127.
    const float darkness = 1 - std::abs(2 * progress - 1);
    canvas.fill({}, {{}, windowSize()}, {0, 0, 0, static_cast<std::uint8_t>(255 * darkness)});
}

void drawSlide(Canvas& canvas, Scene& outgoing, Scene& incoming, float progress, float side) {
    const float width = windowSize().width * side;
    // Fast at first, then slowing: at half time in a window 800 wide, 600 are travelled, so the
    // outgoing scene stands at -600 and the incoming one at 200. A side of -1 mirrors both.
    const float travelled = width * progress * (2 - progress);
    outgoing.render(canvas, Affine::translation({-travelled, 0}));
    incoming.render(canvas, Affine::translation({width - travelled, 0}));
}

}  // namespace

Stage::Stage() = default;
Stage::~Stage() = default;

void Stage::replaceScene(Ref<Scene> scene, Transition transition) {
    // The displaced request may not die here, in the middle of whatever callback made this call.
    if (requested_) keepUntilFrameEnds(requested_);
    requested_ = std::move(scene);
    requestedTransition_ = transition;
}

void Stage::setOverlay(Ref<Node> overlay) {
    if (overlay_) overlay_->leaveStage();
    overlay_ = std::move(overlay);
    if (!overlay_) return;
    overlay_->enterStage();
    // The overlay takes no part in transitions, so it hears at once that its entry is complete.
    overlay_->finishTransition();
}

void Stage::purgeCachedData() {
    fontCache().purgeUnused();
    textureCache().purgeUnused();
}

void Stage::step(float seconds) {
    if (!animating_ || ended_) return;
    if (requested_) beginTransition();
    scheduler_.step(seconds);
    // Last, so that a scene is drawn once before anything that it starts on hearing of the end.
    advanceTransition(seconds);
    endFrame();
}

void Stage::beginTransition() {
    // A scene that is replaced while it comes in never hears that its transition finished.
    dismiss(outgoing_);
    // The old scene becomes outgoing, the requested one current, and the request is cleared. For
    // the first scene outgoing stays null, so no transition is drawn.
    outgoing_ = std::exchange(current_, std::exchange(requested_, nullptr));
    transition_ = requestedTransition_;
    transitionTime_ = 0;
    // On a cut the old scene leaves before the new one enters; otherwise both are on stage until
    // the time is up.
    if (transition_.kind == Transition::Kind::Cut) dismiss(outgoing_);
    current_->enterStage();
}

void Stage::advanceTransition(float seconds) {
    if (outgoing_) {
        transitionTime_ += seconds;
        // A transition of zero seconds passes this test in the step that began it, so draw does
        // not come to divide by zero.
        if (transitionTime_ < transition_.seconds - kTimeTolerance) return;
        dismiss(outgoing_);
    }
    turningPage_ = nullptr;
    // Reached on every step without a running transition, not just on the one that ends it, so
    // finishTransition has to bear repeated calls.
    if (current_ && !requested_) current_->finishTransition();
}

void Stage::dismiss(Ref<Scene>& scene) {
    if (!scene) return;
    scene->leaveStage();
    scene = nullptr;
    // No callback is running, so the scene can go now, before its successor builds anything.
    endFrame();
}

// Destroying a node may put further nodes into the list. Swapping it out first keeps it valid
// meanwhile, and the loop runs until nothing is added.
void Stage::endFrame() {
    scheduler_.prune();
    while (!removed_.empty()) std::exchange(removed_, {});
}

void Stage::draw(Canvas& canvas) {
    if (outgoing_) {
        drawTransition(canvas, static_cast<float>(transitionTime_ / transition_.seconds));
    } else if (current_) {
        current_->render(canvas, {});
    }
    if (overlay_) overlay_->render(canvas, {});
}

void Stage::drawTransition(Canvas& canvas, float progress) {
    using Kind = Transition::Kind;
    switch (transition_.kind) {
        // A cut has no outgoing scene left by the time of drawing; its label only completes the
        // switch.
        case Kind::Cut:
        case Kind::Fade: return drawFade(canvas, *outgoing_, *current_, progress);
        case Kind::SlideFromRight: return drawSlide(canvas, *outgoing_, *current_, progress, 1);
        case Kind::SlideFromLeft: return drawSlide(canvas, *outgoing_, *current_, progress, -1);
        case Kind::PageTurn: return drawPageTurn(canvas, progress);
    }
}

void Stage::drawPageTurn(Canvas& canvas, float progress) {
    const Size window = windowSize();
    // Made once, in viewport pixels, and kept until the transition ends; the outgoing scene is
    // drawn into it afresh each frame.
    if (!turningPage_) {
        const Size pixels = view().getViewport().size;
        turningPage_ =
            make<RenderTexture>(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    }
    canvas.drawInto(*turningPage_, window, [&] { outgoing_->render(canvas, {}); });
    current_->render(canvas, {});
    drawPageCurl(canvas, *turningPage_, window, progress);
}

void Stage::pressBack() {
    // Unlike touches, the key already reaches the incoming scene while a transition runs.
    if (current_ && !requested_ && animating_ && !ended_) offerBack(*current_);
}

void Stage::clear() {
    // A requested scene has not entered the stage, so it is dropped without leaving it.
    requested_ = nullptr;
    dismiss(outgoing_);
    dismiss(current_);
    setOverlay(nullptr);
    endFrame();
}

}  // namespace floe
