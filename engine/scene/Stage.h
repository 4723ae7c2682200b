#pragma once

#include <vector>

#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "scene/Transition.h"

namespace floe {

class RenderTexture;

/// Shows one scene at a time and runs its clock.
class Stage {
public:
    Stage();
    ~Stage();

    /// Takes effect at the start of the next frame; of several requests the last wins. From now
    /// until the transition ends, no touch is delivered.
    void replaceScene(Ref<Scene> scene, Transition transition = {});
    /// The node that is drawn over every scene, or none.
    void setOverlay(Ref<Node> overlay);
    /// Ends the game once the frame is over.
    void end() { ended_ = true; }

    /// While not animating, frames pass without effect.
    void setAnimating(bool animating) { animating_ = animating; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    /// Drops the textures and fonts that nothing refers to. Sprite frames stay.
    void purgeCachedData();

    /// During a transition, the incoming one.
    Scene* getScene() const { return current_.get(); }
    Node* getOverlay() const { return overlay_.get(); }
    /// The running transition, or else the last one.
    Transition getTransition() const { return transition_; }
    bool isChangingScene() const { return requested_ || outgoing_; }
    bool takesInput() const { return animating_ && !ended_ && !isChangingScene(); }
    bool isAnimating() const { return animating_; }
    bool hasEnded() const { return ended_; }
    double getFrameInterval() const { return frameInterval_; }

    void step(float seconds);
    void draw(Canvas& canvas);
    void pressBack();
    /// Every scene and the overlay leave and are let go.
    void clear();

private:
    friend class Node;

    void keepUntilFrameEnds(Ref<Node> node) { removed_.push_back(std::move(node)); }
    void beginTransition();
    void advanceTransition(float seconds);
    void dismiss(Ref<Scene>& scene);
    void drawTransition(Canvas& canvas, float progress);
    void drawPageTurn(Canvas& canvas, float progress);
    void endFrame();

    Scheduler scheduler_;
    Ref<Scene> current_;
    Ref<Scene> outgoing_;
    Ref<Scene> requested_;
    Ref<Node> overlay_;
    Ref<RenderTexture> turningPage_;
    Transition transition_;
    Transition requestedTransition_;
    double transitionTime_ = 0;
    double frameInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool ended_ = false;
    std::vector<Ref<Node>> removed_;
};

Stage& stage();

}  // namespace floe
