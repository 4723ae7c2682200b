#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "actions/Action.h"
#include "core/Geometry.h"
#include "core/Ref.h"
#include "input/Touch.h"

namespace floe {

class Canvas;
class Schedule;

inline constexpr int kNoTag = -1;

/// Names a timer of one node; 0 names none.
using TimerId = int;

/// An element of the scene graph. Its own coordinates start at the lower left corner of its box,
/// and its position says where its anchor lies in its parent's.
///
/// Actions, timers, updates and touches reach a node only while it is on the stage, and die with
/// it, so their callbacks may capture `this`. A removed node lives until the frame ends.
class Node : public Counted {
public:
    Node();
    ~Node() override;

    // Geometry

    virtual void setPosition(Point position);
    /// Degrees, clockwise, about the anchor.
    virtual void setRotation(float degrees);
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) { setScale(scale, scale_.y); }
    void setScaleY(float scale) { setScale(scale_.x, scale); }
    /// As fractions of the size: (0, 0) for a plain node, (0.5, 0.5) for pictures and labels.
    void setAnchor(Point anchor);
    void setSize(Size size);
    /// The position is then the lower left corner, and the anchor only what it turns and scales
    /// about.
    void setPositionedByCorner(bool byCorner);

    Point getPosition() const { return position_; }
    float getRotation() const { return rotation_; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    Point getAnchor() const { return anchor_; }
    Size getSize() const { return size_; }

    const Affine& getTransform() const;
    Affine getScreenTransform() const;
    Point toScreen(Point local) const { return getScreenTransform().apply(local); }
    Point toLocal(Point onScreen) const { return getScreenTransform().undo(onScreen); }
    Rect getBoxInParent() const { return getTransform().apply(Rect{{}, size_}); }
    Rect getBoxOnScreen() const { return getScreenTransform().apply(Rect{{}, size_}); }
    /// Whether a window point lies in the node's own, possibly rotated, box.
    bool covers(Point onScreen) const { return Rect{{}, size_}.contains(toLocal(onScreen)); }

    // Looks. Colour and opacity are the node's own and are not passed on to its children.

    virtual void setVisible(bool visible) {
        changing();
        visible_ = visible;
    }
    virtual void setOpacity(std::uint8_t opacity) {
        changing();
        opacity_ = opacity;
    }
    virtual void setColor(Colour3 colour) {
        changing();
        colour_ = colour;
    }

    bool isVisible() const { return visible_; }
    /// Visible, and so is every ancestor.
    bool isShowing() const;
    std::uint8_t getOpacity() const { return opacity_; }
    Colour3 getColor() const { return colour_; }

    // Tree. Children draw by z, then in the order added; those below z 0 draw under their parent.

    template <class T>
    Ref<T> add(Ref<T> child, int z = 0) {
        adopt(child.get(), z);
        return child;
    }
    /// Takes the node from its parent, if it has one. It keeps its actions and timers.
    void remove();
    void removeChildren();
    /// Moves the node on top of its siblings of that z.
    void setZ(int z);
    void setTag(int tag) { tag_ = tag; }

    Node* getParent() const { return parent_; }
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* findChild(int tag) const;
    int getZ() const { return z_; }
    int getTag() const { return tag_; }
    bool isOnStage() const { return onStage_; }

    // Time. A frame runs all actions, then all updates, then all timers. An action started by one
    // of them shows its beginning before that frame is drawn.

    void run(const Action& action, int tag = kNoTag);
    void stopActions();
    void stopAction(int tag);
    bool isPlaying(int tag) const;

    TimerId every(float seconds, std::function<void()> callback);
    TimerId after(float seconds, std::function<void()> callback);
    void cancelTimer(TimerId timer);

    /// Turns the calls of `update` on or off.
    void setUpdating(bool updating);
    /// Holds the actions, timers and updates of this node alone.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    /// Says that nobody can see the node. While all its actions are endless and it has no children,
    /// whose place follows its own, the frames may then skip them, and they catch up at once with
    /// the time they missed when it is back in sight, when they are started, stopped or asked
    /// about, when it is given a child, or when anything that they may change is set. Only for
    /// actions that change how the node looks, call nothing, follow the time alone (a round of a
    /// forever that takes no time counts frames), and of which no two change one thing at once (in
    /// one long step, the one stepped last need not be the one that changed it last).
    void setOutOfSight(bool outOfSight);

    // Touches. Lower priorities are asked first. Listening again only changes the terms; it ends
    // by itself when the node leaves the stage.

    void listenForTouches(int priority, Claim claim = Claim::Swallow);
    void stopListeningForTouches();

    /// True claims the touch: its moves and its end then come here.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}

    /// Offered to the current scene's nodes, parents first, until one answers true.
    virtual bool backPressed() { return false; }

    /// Draws the node and its children. Override it to skip or clip the whole subtree.
    virtual void render(Canvas& canvas, const Affine& parentToScreen);

    /// How many nodes exist, for leak checks.
    static int getLiveCount();

protected:
    /// Parents hear these before their children. `transitionFinished` follows `entered` at once
    /// when no transition is running.
    virtual void entered() {}
    virtual void transitionFinished() {}
    virtual void leaving() {}

    virtual void update(float /*seconds*/) {}
    /// Draws the node's own picture.
    virtual void paint(Canvas& /*canvas*/, const Affine& /*toScreen*/) {}

    Colour4 getTint() const { return {colour_.r, colour_.g, colour_.b, opacity_}; }
    /// Comes first in whatever sets what an action may change: actions that wait out of sight have
    /// the time they missed first, so that they change it before it is set, as they would have.
    void changing() {
        if (runsWait_) catchUpRuns();
    }

private:
    friend class Stage;
    friend class Scheduler;

    void adopt(Node* child, int z);
    void insertChild(Ref<Node> child);
    void enterStage();
    void finishTransition();
    void leaveStage();
    Schedule& wakeSchedule();
    void catchUpRuns();
    /// Its own transform has changed.
    void moved();

    Point position_;
    Point scale_{1, 1};
    Point anchor_;
    Size size_;
    float rotation_ = 0;
    bool positionedByCorner_ = false;
    mutable Affine transform_;
    mutable bool transformStale_ = false;
    /// The screen transform as last worked out, and the count of moves when it was.
    mutable Affine screenTransform_;
    mutable std::uint64_t screenTransformAt_ = 0;
    /// The count of moves at its latest change of transform or parent.
    std::uint64_t movedAt_ = 1;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Colour3 colour_;

    bool onStage_ = false;
    bool settled_ = false;
    bool paused_ = false;
    bool listening_ = false;
    /// Its actions wait out of sight.
    bool runsWait_ = false;
    int z_ = 0;
    int tag_ = kNoTag;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<Schedule> schedule_;
};

}  // namespace floe
