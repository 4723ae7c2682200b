/*
 * Writes a random script from a seed, plays it on two worlds that share the code turning
 * operations into calls, and compares them after each frame. One world drives the engine's stage,
 * the other keeps its own lists of runs and timers and steps them by simple rules. Hooks, timers
 * and updates write lines to each world's log, so a change in what happens, or in its order, shows
 * as the first line where the logs part. Positions, colours and the like are compared apart, with
 * tolerances. The first script that fails is printed whole and ends the search. Two further tests
 * set up small cases by hand.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include "actions/Playback.h"
#include "core/Text.h"
#include "render/Canvas.h"
#include "support/EngineTest.h"

// Random scripts of actions, timers, updates, pauses, removals, children and changes of frame rate,
// frames of no time among them, played on the engine's scheduler and on a plain one that steps
// everything every frame. Whatever the engine passes over, nodes out of sight and timers not yet
// due, must make no difference to what happens, nor to where the children of those nodes are shown.

namespace floe {
namespace {

/// Nodes whose actions may call anything. They stay in sight.
constexpr int kActors = 3;
/// Nodes whose actions only change how they look. They go in and out of sight, and each may hold a
/// child of its own that stays in sight.
constexpr int kLookers = 4;
// Nodes are plain numbers, actors first: 0 to 2 are actors and 3 to 6 lookers. Both worlds index
// their arrays by these numbers.
constexpr int kNodes = kActors + kLookers;
constexpr int kHooks = 24;
/// A hook does what it says the first few times only, so that scripts stay small.
constexpr int kHookUses = 3;
constexpr int kFrames = 60;
constexpr unsigned kScripts = 2000;

bool isLooker(int node) {
    return node >= kActors;
}

/// An action, to be built for either scheduler.
struct Shape {
    // The order matters: describe() uses the enumerator as an index into its table of names, so a
    // new kind needs its name at the same place there.
    enum class Kind {
        fade,
        moveTo,
        moveBy,
        scale,
        rotate,
        tint,
        wait,
        appear,
        vanish,
        call,
        sequence,
        together,
        forever
    };
    Kind kind = Kind::wait;
    float seconds = 0;
    // Drawn from 0 to 255 whatever the kind; World::build() cuts it down to a target, an offset or
    // a colour that suits the kind.
    int value = 0;
    int hook = 0;
    // Filled for sequence, together and forever, and empty for the leaves; describe() tells the
    // two apart by this.
    std::vector<Shape> parts;
};

/// What an action changes, a bit a property.
enum Writes : unsigned {
    kPosition = 1,
    kScale = 2,
    kRotation = 4,
    kOpacity = 8,
    kColour = 16,
    kVisibility = 32
};

// Gives the union of what the whole tree may change. A sequence of a fade and a move gives 8 | 1 =
// 9. A call counts as nothing although its hook may change any node, so the mask is a limit only
// for shapes built without calls.
unsigned writes(const Shape& shape) {
    using Kind = Shape::Kind;
    switch (shape.kind) {
        case Kind::fade: return kOpacity;
        case Kind::moveTo:
        case Kind::moveBy: return kPosition;
        case Kind::scale: return kScale;
        case Kind::rotate: return kRotation;
        case Kind::tint: return kColour;
        case Kind::appear:
        case Kind::vanish: return kVisibility;
        case Kind::wait:
        case Kind::call: return 0;
        case Kind::sequence:
        case Kind::together:
        case Kind::forever: break;
    }
    // Only the three kinds with parts get here; one whose parts are all waits gives 0 and so
    // clashes with nothing.
    unsigned all = 0;
    for (const Shape& part : shape.parts) all |= writes(part);
    return all;
}

// One flat record serves all kinds. A kind reads the fields it needs, and the others hold defaults
// or drawn numbers that play() ignores.
struct Op {
    // As with the shapes, describe() indexes its names by this order.
    enum class Kind {
        run,
        /// Stops the runs of the tag, then runs.
        restart,
        stopAll,
        stopTagged,
        ask,
        every,
        after,
        cancel,
        pause,
        resume,
        remove,
        addBack,
        update,
        stopUpdate,
        setOpacity,
        setPosition,
        outOfSight,
        inSight,
        /// Puts the looker's child under it, or takes it away.
        adopt,
        orphan
    };
    Kind kind = Kind::ask;
    int node = 0;
    int tag = 0;
    float seconds = 0;
    int value = 0;
    int hook = 0;
    Shape shape;
};

// Plain data with no tie to a scheduler, so that one script can be played on both worlds. A World
// keeps a reference to it, so the script must outlive the worlds that play it.
struct Script {
    struct Frame {
        /// 0 for a frame of no time.
        int rate = 60;
        // Played between frames, before the step, whereas those of inside are played in the midst
        // of it.
        std::vector<Op> ops;
        /// What an update plays in the frame, before any other update.
        std::vector<Op> inside;
        /// The lookers out of sight whose looks are asked for after the frame: they catch up.
        std::vector<int> peeks;

        // The zero is tested first, so that a rate of 0 gives no time instead of a division by
        // zero; a rate of 10 gives 0.1 s, the longest frame there is.
        float seconds() const { return rate ? 1.0f / static_cast<float>(rate) : 0.0f; }
    };
    std::vector<Frame> frames;
    /// What each hook does when a call step, a timer or an update calls it.
    std::vector<std::vector<Op>> hooks;
};

// Draws all its choices from one generator, so a seed stands for one script. Adding, dropping or
// reordering a draw changes the scripts of all seeds, and as the standard leaves the workings of
// the distributions open, another standard library may also give another script for the same seed.
class Writer {
public:
    explicit Writer(unsigned seed) : random_(seed) {}

    Script write() {
        Script script;
        for (int hook = 0; hook < kHooks; ++hook) {
            script.hooks.emplace_back();
            // From none to two operations a hook. They may start actions or timers that lead to
            // further hooks, which is why useHook() has to set a limit.
            for (int count = pick(3); count > 0; --count) script.hooks.back().push_back(op());
        }
        // The rate lasts from frame to frame until a new one is drawn. A frame of no time leaves
        // it alone, so the next frame goes on at the old rate.
        int rate = 60;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (chance(0.15)) rate = std::array{10, 24, 30, 60, 120}[pick(5)];
            // The reference holds until the next frame is appended, which may move the vector's
            // elements; it must not be kept beyond this turn of the loop.
            Script::Frame& next =
                script.frames.emplace_back(Script::Frame{chance(0.2) ? 0 : rate, {}});
            // Gives all nodes something to do from the start and sends most lookers out of sight
            // at once, so that there is waiting to catch up with early on.
            if (frame == 0) {
                for (int node = 0; node < kNodes; ++node) {
                    next.ops.push_back(runOn(node));
                    if (chance(0.5)) next.ops.push_back(timerOn(node, Op::Kind::every));
                    if (isLooker(node) && chance(0.7))
                        next.ops.push_back({.kind = Op::Kind::outOfSight, .node = node});
                    if (isLooker(node) && chance(0.5))
                        next.ops.push_back({.kind = Op::Kind::adopt, .node = node});
                }
            }
            // The subtraction makes quiet frames common: of the five draws 0 to 4, three give no
            // operation, one gives one and one gives two. For the updates below, half of the draws
            // give none.
            for (int count = std::max(0, pick(5) - 2); count > 0; --count) next.ops.push_back(op());
            for (int count = std::max(0, pick(4) - 1); count > 0; --count)
                next.inside.push_back(op());
            // Drawn without regard to whether the looker is out of sight just then; one in sight
            // is compared after the frame in either case.
            for (int node = kActors; node < kNodes; ++node) {
                if (chance(0.25)) next.peeks.push_back(node);
            }
        }
        return script;
    }

private:
    // Both bounds are inclusive, so the result is a valid index into count things. The count must
    // be at least 1.
    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    bool chance(double odds) { return std::bernoulli_distribution(odds)(random_); }

    // Zero is among them on purpose of coverage: an action that ends in the step it begins in
    // takes other paths than one that lasts.
    float duration() {
        return std::array{0.0f, 0.05f, 0.1f, 0.15f, 0.25f, 0.3f, 0.5f, 0.8f}[pick(8)];
    }

    // Offers only the kinds that stay within the allowed bits. Wait is in the list from the start,
    // so there is something to pick even when allowed is 0.
    Shape leaf(bool calls, unsigned allowed) {
        using Kind = Shape::Kind;
        std::vector<Kind> kinds = {Kind::wait};
        for (const Kind kind : {Kind::fade, Kind::moveTo, Kind::moveBy, Kind::scale, Kind::rotate,
                                Kind::tint, Kind::appear, Kind::vanish}) {
            // Passes when the kind writes no bit outside the mask. With allowed = 10, opacity and
            // scale, a fade (8) gets in and a move (1) does not.
            if ((writes(Shape{.kind = kind}) & ~allowed) == 0) kinds.push_back(kind);
        }
        // Put in twice to make calls likelier: with everything allowed there are 1 + 8 + 2 = 11
        // entries, so a call comes up in 2 of 11.
        if (calls) kinds.insert(kinds.end(), 2, Kind::call);
        return {.kind = kinds[pick(static_cast<int>(kinds.size()))],
                .seconds = duration(),
                .value = pick(256),
                .hook = pick(kHooks)};
    }

    /// For a node out of sight, the parts of a together change different things: it may catch up
    /// with a long wait in one step, in which the part that ends last need not be the one stepped
    /// last. A round of a forever always takes time: one that takes none happens once a frame, and
    /// so counts frames.
    Shape shape(bool calls, unsigned allowed, int depth) {
        using Kind = Shape::Kind;
        // From the second level down there are only leaves, which bounds the tree. Above that, 0
        // to 4 give a leaf, 5 and 6 a sequence, 7 a together, 8 and 9 a forever.
        const int choice = depth >= 2 ? 0 : pick(10);
        if (choice < 5) return leaf(calls, allowed);
        Shape made{.kind = choice < 7   ? Kind::sequence
                           : choice < 8 ? Kind::together
                                        : Kind::forever};
        // An endless action inside a sequence would keep its later parts from ever starting, so a
        // forever stays at the top of the tree.
        if (made.kind == Kind::forever && depth > 0) made.kind = Kind::sequence;
        unsigned left = allowed;
        for (int count = 1 + pick(3); count > 0; --count) {
            made.parts.push_back(shape(calls, left, depth + 1));
            // Takes what a part changes away from the parts after it. Starting with 10, a fade
            // leaves 2, so the next part can only scale or wait. With calls, as actors have them,
            // nothing is taken away, and parts may compete for a property.
            if (made.kind == Kind::together && !calls) left &= ~writes(made.parts.back());
        }
        if (made.kind == Kind::forever) made.parts = roundOf(made.parts);
        return made;
    }

    /// The parts of a forever's round, which ends with a wait.
    std::vector<Shape> roundOf(std::vector<Shape> parts) {
        // The drawn duration may be 0, so it is raised to 0.05 s at least; this wait alone gives
        // the round its length when the parts take no time.
        const Shape last{.kind = Shape::Kind::wait, .seconds = std::max(duration(), 0.05f)};
        return {Shape{.kind = Shape::Kind::sequence, .parts = std::move(parts)}, last};
    }

    // An actor gets a run beside those it has, also under the same tag. A looker gets a restart,
    // whose shape is confined to the properties of its tag, so that its runs under different tags
    // do not meet on one property.
    Op runOn(int node) {
        const int tag = pick(3);
        if (!isLooker(node))
            return {.kind = Op::Kind::run, .node = node, .tag = tag, .shape = shape(true, ~0U, 0)};
        // The runs of one tag change their own things, and a new one takes the place of the old.
        constexpr std::array<unsigned, 3> kByTag = {kPosition, kOpacity | kScale,
                                                    kRotation | kColour | kVisibility};
        // Mostly endless, as the runs that wait out of sight must be.
        Shape made = shape(false, kByTag[tag], 0);
        // A shape that is not endless already becomes the one part of a round in seven cases of
        // ten; the rest end by themselves. The shape holds no forever of its own here, so none
        // ends up nested.
        if (made.kind != Shape::Kind::forever && chance(0.7))
            made = {.kind = Shape::Kind::forever, .parts = roundOf({made})};
        return {.kind = Op::Kind::restart, .node = node, .tag = tag, .shape = made};
    }

    Op timerOn(int node, Op::Kind kind) {
        // An interval of 0 is allowed: on the plain scheduler such a repeating timer is due once
        // in each frame it is given, frames of no time included.
        const float seconds = std::array{0.0f, 0.05f, 0.1f, 0.25f, 0.3f, 0.5f, 1.0f}[pick(7)];
        return {.kind = kind, .node = node, .seconds = seconds, .hook = pick(kHooks)};
    }

    Op op() {
        using Kind = Op::Kind;
        // Each kind with its weight. They add up to 120, so a run comes up in 22 of 120 draws.
        // Restart is missing because runOn() chooses it for lookers. The array's size is written
        // out and has to grow with the list.
        static constexpr std::array<std::pair<Kind, int>, 19> kinds = {{
            {Kind::run, 22},       {Kind::stopAll, 4},     {Kind::stopTagged, 5},
            {Kind::ask, 4},        {Kind::every, 7},       {Kind::after, 7},
            {Kind::cancel, 5},     {Kind::pause, 5},       {Kind::resume, 6},
            {Kind::remove, 4},     {Kind::addBack, 5},     {Kind::update, 4},
            {Kind::stopUpdate, 3}, {Kind::setOpacity, 12}, {Kind::setPosition, 12},
            {Kind::outOfSight, 6}, {Kind::inSight, 4},     {Kind::adopt, 3},
            {Kind::orphan, 2},
        }};
        std::array<int, kinds.size()> weights{};
        std::ranges::transform(kinds, weights.begin(),
                               [](const auto& kind) { return kind.second; });
        const Kind kind =
            kinds[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)]
                .first;
        int node = pick(kNodes);
        // Only lookers go out of sight or have a child. An actor's hooks reach other nodes, so
        // when they happen must not depend on catching up.
        if (kind == Kind::outOfSight || kind == Kind::inSight || kind == Kind::adopt ||
            kind == Kind::orphan)
            node = kActors + pick(kLookers);
        // Four in five of these go to a looker, where a value set from outside meets actions that
        // may not have been stepped yet. The fifth keeps the node drawn above, which may be a
        // looker too.
        if ((kind == Kind::setOpacity || kind == Kind::setPosition) && chance(0.8))
            node = kActors + pick(kLookers);
        // Runs and timers need more than the common fields and have makers of their own. The rest
        // take the same four draws whether or not their kind reads them.
        switch (kind) {
            case Kind::run: return runOn(node);
            case Kind::every:
            case Kind::after: return timerOn(node, kind);
            default:
                return {.kind = kind,
                        .node = node,
                        .tag = pick(3),
                        .value = pick(256),
                        .hook = pick(kHooks)};
        }
    }

    std::mt19937 random_;
};

/// What the actions of a node may change.
struct Looks {
    Point position;
    float scaleX = 0;
    float scaleY = 0;
    float rotation = 0;
    int opacity = 0;
    Colour3 colour;
    bool visible = false;

    // Copies the values out, so that the comparison works on one moment and has no further
    // dealings with the node.
    explicit Looks(const Node& node)
        : position(node.getPosition()),
          scaleX(node.getScaleX()),
          scaleY(node.getScaleY()),
          rotation(node.getRotation()),
          opacity(node.getOpacity()),
          colour(node.getColor()),
          visible(node.isVisible()) {}
};

/// Empty when the two agree, but for rounding: one long step of a tween may round otherwise than
/// many short ones.
std::string differences(const Looks& engine, const Looks& plain) {
    std::string found;
    const auto compare = [&](const char* what, float a, float b, float tolerance) {
        // Only a gap greater than the tolerance counts. With a tolerance of 1, opacities of 200
        // and 201 agree, and 200 and 202 do not.
        if (std::abs(a - b) > tolerance)
            found +=
                formatText("%s %g, not %g; ", what, static_cast<double>(a), static_cast<double>(b));
    };
    compare("x", engine.position.x, plain.position.x, 1e-3f);
    compare("y", engine.position.y, plain.position.y, 1e-3f);
    compare("scale x", engine.scaleX, plain.scaleX, 1e-4f);
    compare("scale y", engine.scaleY, plain.scaleY, 1e-4f);
    compare("rotation", engine.rotation, plain.rotation, 1e-2f);
    compare("opacity", static_cast<float>(engine.opacity), static_cast<float>(plain.opacity), 1);
    compare("red", engine.colour.r, plain.colour.r, 1);
    compare("green", engine.colour.g, plain.colour.g, 1);
    compare("blue", engine.colour.b, plain.colour.b, 1);
    // Nothing is rounded here, so visibility has to match exactly.
    if (engine.visible != plain.visible) found += "visibility; ";
    return found;
}

/// Where a looker's child is shown, which follows its parent's place, turn, scale and visibility.
struct Showing {
    Point corner;
    // A second point, ten along the child's x axis. The corner alone would not tell a turn about
    // it or a change of scale; if the parent's x scale doubles, this point lies twice as far from
    // the corner.
    Point side;
    bool shown = false;

    explicit Showing(const Node& child)
        : corner(child.toScreen({})), side(child.toScreen({10, 0})), shown(child.isShowing()) {}
};

/// Empty when the two agree, but for rounding.
std::string differences(const Showing& engine, const Showing& plain) {
    std::string found;
    const auto compare = [&](const char* what, Point a, Point b) {
        if (std::abs(a.x - b.x) > 1e-2f || std::abs(a.y - b.y) > 1e-2f)
            found += formatText("%s at (%g, %g), not (%g, %g); ", what, static_cast<double>(a.x),
                                static_cast<double>(a.y), static_cast<double>(b.x),
                                static_cast<double>(b.y));
    };
    compare("corner", engine.corner, plain.corner);
    compare("side", engine.side, plain.side);
    if (engine.shown != plain.shown) found += "showing; ";
    return found;
}

/// Plays a script's operations; what they come to is for the scheduler underneath.
class World {
public:
    // Keeps a reference to the script and starts one counter a hook, so each world uses up its
    // hooks by itself.
    explicit World(const Script& script) : script_(script), uses_(script.hooks.size()) {}
    // Timers, updates and call steps capture this, so a copy would hold callbacks that still play
    // on the first world.
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    virtual ~World() = default;

    // Turns an operation into calls on the scheduler beneath. As both worlds go through this one
    // function, a difference in their logs comes from the schedulers and not from how the
    // operation was read.
    void play(const Op& op) {
        const int node = op.node;
        switch (op.kind) {
            case Op::Kind::run: return run(node, build(op.shape), op.tag);
            case Op::Kind::restart:
                // Has to come before the run: the new one bears the same tag and would be stopped
                // with the old ones.
                stopTagged(node, op.tag);
                return run(node, build(op.shape), op.tag);
            case Op::Kind::stopAll: return stopAll(node);
            case Op::Kind::stopTagged: return stopTagged(node, op.tag);
            case Op::Kind::ask:
                // The answer goes into the log and is thus compared like any event. In the engine
                // the question may also make a node catch up, as peek() relies on.
                log.push_back(formatText("%i: %i plays %i: %i", frames_, node, op.tag,
                                         static_cast<int>(isPlaying(node, op.tag))));
                return;
            case Op::Kind::every:
            case Op::Kind::after: {
                // The log names a timer by its place among the node's timers, not by its id, so
                // the worlds need not number them alike. The third timer of node 2 reads as 2.2.
                const int ordinal = static_cast<int>(timers_[node].size());
                // The operation is captured by value, as the callback may run many frames later.
                const TimerId id = addTimer(
                    node, op.seconds, op.kind == Op::Kind::every, [this, node, ordinal, op] {
                        log.push_back(formatText("%i: timer %i.%i", frames_, node, ordinal));
                        useHook(op.hook);
                    });
                // Ids stay in the list after their timer has ended, so a later cancel may well
                // name one that is over, and both worlds must take that alike. Removing them would
                // also shift the ordinals.
                timers_[node].push_back(id);
                return;
            }
            case Op::Kind::cancel:
                // The test for empty keeps the remainder from dividing by zero. With three timers,
                // a value of 200 picks index 2.
                if (!timers_[node].empty())
                    cancelTimer(node, timers_[node][op.value % timers_[node].size()]);
                return;
            case Op::Kind::pause: return setPaused(node, true);
            case Op::Kind::resume: return setPaused(node, false);
            case Op::Kind::remove: return remove(node);
            case Op::Kind::addBack: return addBack(node);
            case Op::Kind::update:
                // A further update operation replaces the callback, so a node has one hook for its
                // updates at a time: the latest.
                return setUpdating(node, true, [this, node, hook = op.hook] {
                    log.push_back(formatText("%i: update %i", frames_, node));
                    useHook(hook);
                });
            case Op::Kind::stopUpdate: return setUpdating(node, false, [] {});
            case Op::Kind::setOpacity:
                return looksOf(node).setOpacity(static_cast<std::uint8_t>(op.value));
            case Op::Kind::setPosition:
                // Spreads one number over both axes: 37 gives x = 5 and y = 2.3125.
                return looksOf(node).setPosition(
                    {static_cast<float>(op.value % 16), static_cast<float>(op.value) / 16});
            case Op::Kind::outOfSight: return setOutOfSight(node, true);
            case Op::Kind::inSight: return setOutOfSight(node, false);
            case Op::Kind::adopt:
                // A child that has its parent already is left as it is, so adopting twice does no
                // harm. The child belongs to the world, which holds it while it is orphaned as
                // well.
                if (!children_[node]->getParent()) looksOf(node).add(children_[node]);
                return;
            case Op::Kind::orphan: return children_[node]->remove();
        }
    }

    /// The looker's child, while it has it.
    const Node* childOf(int node) const {
        // The pointer is borrowed: children_ owns the node, and a later orphan only changes what
        // the next call returns.
        return children_[node]->getParent() ? children_[node].get() : nullptr;
    }

    // Counts first, so that what the frame logs bears its number, from 1 on; operations played
    // before the first step log as 0. inside_ must be set before advance(), which leads to
    // playInside().
    void step(const Script::Frame& frame) {
        ++frames_;
        inside_ = &frame.inside;
        advance(frame.seconds());
    }

    /// Those of the engine that are out of sight show what they did only once back in sight.
    virtual bool isInSight(int /*node*/) const { return true; }
    // The node whose properties stand for this number. The test reads it, and operations that set
    // a value write straight to it, past the scheduler.
    virtual Node& looksOf(int node) = 0;

    std::vector<std::string> log;

protected:
    virtual void run(int node, const Action& action, int tag) = 0;
    virtual void stopAll(int node) = 0;
    virtual void stopTagged(int node, int tag) = 0;
    virtual bool isPlaying(int node, int tag) = 0;
    virtual TimerId addTimer(int node, float seconds, bool repeats,
                             std::function<void()> callback) = 0;
    virtual void cancelTimer(int node, TimerId id) = 0;
    virtual void setPaused(int node, bool paused) = 0;
    virtual void remove(int node) = 0;
    virtual void addBack(int node) = 0;
    virtual void setUpdating(int node, bool updating, std::function<void()> update) = 0;
    // Does nothing unless overridden, as in the plain world, which steps its nodes in sight or out
    // and is the measure for both.
    virtual void setOutOfSight(int /*node*/, bool /*outOfSight*/) {}
    virtual void advance(float seconds) = 0;

    /// Plays what the frame does inside, from an update that comes before all others.
    void playInside() {
        for (const Op& op : *inside_) play(op);
    }

private:
    // Makes a child for actors too, so that node numbers serve as indices; the scripts let only
    // lookers adopt theirs. The child sits off the parent's origin, which lets a parent's turn or
    // scale move the child's corner too.
    static std::array<Ref<Node>, kNodes> makeChildren() {
        std::array<Ref<Node>, kNodes> children;
        for (auto& child : children) {
            child = make<Node>();
            child->setPosition({3, 2});
        }
        return children;
    }

    void useHook(int hook) {
        // Logged before the limit is checked, so calls of a hook that is used up are still
        // compared in number and order.
        log.push_back(formatText("%i: hook %i", frames_, hook));
        // The count goes up before the operations play, so a hook that comes round to itself while
        // playing still runs out. Uses 0, 1 and 2 play; the fourth call and later ones only log.
        if (uses_[hook]++ >= kHookUses) return;
        for (const Op& op : script_.hooks[hook]) play(op);
    }

    // Builds the engine's action from a shape, part by part. Each world builds its own from the
    // same numbers, so the two share no action state.
    Action build(const Shape& shape) {
        using Kind = Shape::Kind;
        const float seconds = shape.seconds;
        const int value = shape.value;
        const auto parts = [&] {
            std::vector<Action> built;
            for (const Shape& part : shape.parts) built.push_back(build(part));
            return built;
        };
        switch (shape.kind) {
            case Kind::fade: return fadeTo(seconds, static_cast<std::uint8_t>(value));
            case Kind::moveTo:
                // A value of 37 goes to (5, 37).
                return moveTo(seconds, {static_cast<float>(value % 16), static_cast<float>(value)});
            case Kind::moveBy:
                // Offsets run from -3 to 3 across and from 0 to 4 down the y values: 37 gives (-1,
                // 2). As they are relative, a step missed or taken twice stays visible in all
                // later positions.
                return moveBy(seconds,
                              {static_cast<float>(value % 7) - 3, static_cast<float>(value % 5)});
            // From 0.5 to 2.375, so the scale is never driven to zero, where a child's place would
            // no longer tell anything.
            case Kind::scale: return scaleTo(seconds, 0.5f + static_cast<float>(value % 16) / 8);
            // Turns by -90 to 89, and like moveBy adds up over the rounds of a forever.
            case Kind::rotate: return rotateBy(seconds, static_cast<float>(value % 180) - 90);
            case Kind::tint:
                // The casts keep the low eight bits: for 37 the blue is 259, which becomes 3.
                return tintTo(seconds, {static_cast<std::uint8_t>(value),
                                        static_cast<std::uint8_t>(255 - value),
                                        static_cast<std::uint8_t>(value * 7)});
            case Kind::wait: return delay(seconds);
            case Kind::appear: return appear();
            case Kind::vanish: return vanish();
            // Captures this, so the world has to be there for as long as the action may still be
            // stepped.
            case Kind::call: return floe::call([this, hook = shape.hook] { useHook(hook); });
            case Kind::sequence: return sequence(parts());
            case Kind::together: return together(parts());
            // forever() takes a single action, so the round's parts are first joined into a
            // sequence.
            case Kind::forever: return forever(sequence(parts()));
        }
        return {};
    }

    const Script& script_;
    std::vector<int> uses_;
    // Grows only. A timer's index here is the ordinal that the log shows.
    std::array<std::vector<TimerId>, kNodes> timers_;
    std::array<Ref<Node>, kNodes> children_ = makeChildren();
    // Set by step() and null before the first one, so playInside() may only be called from within
    // a step.
    const std::vector<Op>* inside_ = nullptr;
    int frames_ = 0;
};

/// A node that hands its updates on.
class Probe : public Node {
public:
    // Does nothing to begin with, so an update is harmless before a callback has been given.
    std::function<void()> onUpdate = [] {};

protected:
    void update(float /*seconds*/) override { onUpdate(); }
};

/// The engine's own scheduler, on the stage.
class EngineWorld : public World {
public:
    EngineWorld(const Script& script, HeadlessHost& host) : World(script), host_(host) {
        // Enlisted first, so that its update comes first.
        stagehand_->onUpdate = [this] { playInside(); };
        // Updating is what makes playInside() run in each of the engine's frames; without it the
        // operations of inside would play in the plain world alone.
        stage().getScene()->add(stagehand_)->setUpdating(true);
        // Added in the order of their numbers, the order in which the plain world enlists its own.
        // The order within a pass shows in the logs, so the two must start alike.
        for (auto& node : nodes_) {
            node = stage().getScene()->add(make<Probe>());
            // Every node has its schedule from the start, as every node of the plain world has.
            node->setUpdating(false);
        }
    }

    bool isInSight(int node) const override { return !outOfSight_[node]; }
    Node& looksOf(int node) override { return *nodes_[node]; }

    /// Asks whether it plays: that catches up with what it waits for.
    void peek(int node) { nodes_[node]->isPlaying(0); }

    void bringAllInSight() {
        // Goes through setOutOfSight(), so the record that isInSight() reads changes along with
        // the node.
        for (int node = 0; node < kNodes; ++node) setOutOfSight(node, false);
    }

protected:
    void run(int node, const Action& action, int tag) override { nodes_[node]->run(action, tag); }
    void stopAll(int node) override { nodes_[node]->stopActions(); }
    void stopTagged(int node, int tag) override { nodes_[node]->stopAction(tag); }
    bool isPlaying(int node, int tag) override { return nodes_[node]->isPlaying(tag); }
    TimerId addTimer(int node, float seconds, bool repeats,
                     std::function<void()> callback) override {
        return repeats ? nodes_[node]->every(seconds, std::move(callback))
                       : nodes_[node]->after(seconds, std::move(callback));
    }
    void cancelTimer(int node, TimerId id) override { nodes_[node]->cancelTimer(id); }
    void setPaused(int node, bool paused) override { nodes_[node]->setPaused(paused); }
    void remove(int node) override { nodes_[node]->remove(); }
    void addBack(int node) override {
        // Skips a node that is on the stage, as the plain world does, so that adding back is no
        // event for it and keeps its place in the order.
        if (!nodes_[node]->isOnStage()) stage().getScene()->add(nodes_[node]);
    }
    void setUpdating(int node, bool updating, std::function<void()> update) override {
        // The callback is put in place before updating is switched on, so no update can reach the
        // former one.
        nodes_[node]->onUpdate = std::move(update);
        nodes_[node]->setUpdating(updating);
    }
    void setOutOfSight(int node, bool outOfSight) override {
        // The world keeps its own record for the test to ask, beside telling the node.
        outOfSight_[node] = outOfSight;
        nodes_[node]->setOutOfSight(outOfSight);
    }
    void advance(float seconds) override { host_.runtime().step(seconds); }

private:
    HeadlessHost& host_;
    Ref<Probe> stagehand_ = make<Probe>();
    std::array<Ref<Probe>, kNodes> nodes_;
    std::array<bool, kNodes> outOfSight_{};
};

/// A scheduler as plain as can be: it steps every run and every timer in every frame.
///
/// A frame runs actions, then updates, then timers, each pass over the nodes in the order they
/// came to the stage or got something to do, and then shows the beginning of the actions that it
/// started. Runs and timers get the time of every frame that begins after they were added or
/// their node came back to the stage, as long as their node is on the stage and not paused when
/// the pass comes to it. The frame ends by letting go of what has stopped, and of the nodes that
/// have left the stage or have nothing left to do.
class PlainWorld : public World {
public:
    explicit PlainWorld(const Script& script) : World(script) {
        // All nodes take their places in the order of their numbers before anything is played, as
        // if each had had something to do from the start.
        for (int node = 0; node < kNodes; ++node) enlist(node);
    }

    Node& looksOf(int node) override { return *items_[node].looks; }

protected:
    void run(int node, const Action& action, int tag) override {
        // The first frame whose time the run gets is the next to begin. Added between frames 4 and
        // 5, count_ is 4 and the run is stepped in frame 5; added during frame 5 it waits for
        // frame 6, and frame 5 only shows its beginning. The run lives on the heap, so a pass may
        // hold a reference to it while the vector grows.
        items_[node].runs.push_back(std::make_unique<Run>(Run{action.start(), tag, count_ + 1}));
        enlist(node);
    }
    void stopAll(int node) override {
        // Only marks the runs. A pass may be walking this list just now, so they are erased at the
        // end of the frame.
        for (auto& run : items_[node].runs) run->stopped = true;
    }
    void stopTagged(int node, int tag) override {
        // With |= a run that was stopped before stays so, whatever its tag.
        for (auto& run : items_[node].runs) run->stopped |= run->tag == tag;
    }
    bool isPlaying(int node, int tag) override {
        // Stopped runs stay in the list until the frame ends and have to be left out here. A node
        // that is paused or off the stage still counts as playing.
        return std::ranges::any_of(
            items_[node].runs, [tag](const auto& run) { return run->tag == tag && !run->stopped; });
    }
    TimerId addTimer(int node, float seconds, bool repeats,
                     std::function<void()> callback) override {
        Item& item = items_[node];
        // Ids count from 1 for each node and are not used again, so a late cancel of a finished
        // timer finds nothing. As with runs, the heap keeps the timer in place while its callback
        // adds others.
        item.timers.push_back(std::make_unique<Timer>(Timer{.interval = seconds,
                                                            .repeats = repeats,
                                                            .first = count_ + 1,
                                                            .id = ++item.lastTimer,
                                                            .callback = std::move(callback)}));
        enlist(node);
        return item.lastTimer;
    }
    void cancelTimer(int node, TimerId id) override {
        for (auto& timer : items_[node].timers) timer->stopped |= timer->id == id;
    }
    void setPaused(int node, bool paused) override { items_[node].paused = paused; }
    // Runs and timers are kept, and the node holds its place in order_ until the frame ends. If it
    // is added back before then, it goes on as if it had not left; later, it goes to the end of
    // the order.
    void remove(int node) override { items_[node].onStage = false; }
    void addBack(int node) override {
        if (items_[node].onStage) return;
        items_[node].onStage = true;
        enlist(node);
    }
    void setUpdating(int node, bool updating, std::function<void()> update) override {
        items_[node].updating = updating;
        items_[node].update = std::move(update);
        // Also called when updates are switched off: a node with nothing to do then still gets a
        // place, and gives it up at the end of the frame if nothing has come by then.
        enlist(node);
    }

    void advance(float frameSeconds) override {
        const double seconds = frameSeconds;
        // Counted up before the passes, so that what was added earlier, with first = count_ + 1,
        // is due now, and what the passes themselves add is not.
        const std::uint64_t frame = ++count_;
        forEachAwake([&](Item& item) {
            stepRuns(item, seconds, [frame](const Run& run) { return run.first <= frame; });
        });
        // Between the actions and the updates, where the engine's stagehand plays the same
        // operations as the first of the updates.
        playInside();
        forEachAwake([](Item& item) {
            if (item.updating) item.update();
        });
        forEachAwake([&](Item& item) {
            // Fixed before the callbacks, so timers they add are left for a later frame.
            const std::size_t end = item.timers.size();
            // All timers get their time before any callback runs. In one loop, a callback that
            // pauses the node would rob the timers after it of this frame's time.
            for (std::size_t i = 0; i < end; ++i) {
                if (item.timers[i]->first <= frame) item.timers[i]->elapsed += seconds;
            }
            // A callback may pause or remove the node. The timers not yet reached then keep what
            // has elapsed and are looked at again when the node is awake.
            for (std::size_t i = 0; i < end && item.isAwake(); ++i) {
                Timer& timer = *item.timers[i];
                // The tolerance lets a timer fire when the sum of many frames falls short of the
                // interval only by rounding.
                if (timer.stopped || timer.first > frame ||
                    timer.elapsed < timer.interval - kTimeTolerance)
                    continue;
                // Keeps what is left over, so a timer does not drift, but at most half an
                // interval, so it cannot pile up a backlog. At 24 frames a second, one of 0.1 s
                // fires in the third frame at 0.125 and keeps 0.025; one of 0.05 s in a frame of
                // 0.1 has 0.05 left and keeps 0.025. It fires once a frame at most.
                timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval / 2);
                // Set before the callback, so a timer that runs once is already over while its
                // callback plays.
                timer.stopped = !timer.repeats;
                timer.callback();
            }
        });
        // Steps what the first pass left out as too new, with no time: an action that takes none,
        // or sets a value at its start, takes effect in the frame that started it.
        forEachAwake([&](Item& item) {
            stepRuns(item, 0, [frame](const Run& run) { return run.first > frame; });
        });
        // The passes are over, so nobody holds a reference into these lists. Nodes off the stage
        // are tidied as well.
        for (Item& item : items_) {
            std::erase_if(item.runs, [](const auto& run) { return run->stopped; });
            std::erase_if(item.timers, [](const auto& timer) { return timer->stopped; });
        }
        // Goes after the erasing above, as only then an empty list means that there is nothing
        // left to do. The flag is kept in step with the list, so that enlist() can give the node a
        // new place later.
        std::erase_if(order_, [this](int node) {
            Item& item = items_[node];
            const bool done =
                !item.onStage || (item.runs.empty() && item.timers.empty() && !item.updating);
            item.enlisted = !done;
            return done;
        });
    }

private:
    struct Run {
        std::unique_ptr<Playback> playback;
        int tag = kNoTag;
        // The number of the first frame whose time it gets, to be compared with count_.
        std::uint64_t first = 0;
        bool stopped = false;
    };

    struct Timer {
        // A double, as is the frame's time when added, so that many short frames add up with
        // little rounding.
        double elapsed = 0;
        double interval = 0;
        bool repeats = false;
        std::uint64_t first = 0;
        bool stopped = false;
        TimerId id = 0;
        std::function<void()> callback;
    };

    struct Item {
        // Never put on a stage: it holds the properties and, at times, the looker's child, while
        // the items here do the scheduling.
        Ref<Node> looks = make<Node>();
        bool onStage = true;
        bool paused = false;
        bool updating = false;
        // True while the node's number is in order_, which keeps it from being listed twice.
        bool enlisted = false;
        std::vector<std::unique_ptr<Run>> runs;
        std::vector<std::unique_ptr<Timer>> timers;
        TimerId lastTimer = 0;
        std::function<void()> update = [] {};

        bool isAwake() const { return onStage && !paused; }
    };

    // Gives a node its place at the end of the order unless it has one. Off the stage it does
    // nothing, and addBack() calls it again on the node's return.
    void enlist(int node) {
        Item& item = items_[node];
        if (item.enlisted || !item.onStage) return;
        item.enlisted = true;
        order_.push_back(node);
        // What was added or kept while the node had no place gets no time for the frame under way;
        // it starts with the next one.
        for (auto& run : item.runs) run->first = count_ + 1;
        for (auto& timer : item.timers) timer->first = count_ + 1;
    }

    // Asks whether a node is awake when the pass reaches it, so a node paused by an earlier one in
    // the same pass is skipped. Nodes enlisted meanwhile come at the end and are still visited.
    // order_ may only grow here; advance() shortens it after the last pass.
    template <class Work>
    void forEachAwake(Work work) {
        // By index: the work may add more.
        for (std::size_t i = 0; i < order_.size(); ++i) {  // NOLINT(modernize-loop-convert)
            Item& item = items_[order_[i]];
            if (item.isAwake()) work(item);
        }
    }

    // Steps the runs that picks lets through: those that are due in the first pass, the new ones
    // in the last.
    template <class Picks>
    void stepRuns(Item& item, double seconds, Picks picks) {
        // A call step may add runs to this very node. They lie beyond this end and wait for the
        // closing pass.
        const std::size_t end = item.runs.size();
        for (std::size_t i = 0; i < end && item.isAwake(); ++i) {
            Run& run = *item.runs[i];
            if (run.stopped || !picks(run)) continue;
            Tick tick{*item.looks, seconds, run.stopped};
            // Only ever sets the flag. Storing the result outright would bring a run back to life
            // that was stopped by its own call step.
            if (run.playback->advance(tick)) run.stopped = true;
        }
    }

    std::array<Item, kNodes> items_;
    // Node numbers in the order that the passes visit them.
    std::vector<int> order_;
    std::uint64_t count_ = 0;
};

std::string describe(const Shape& shape) {
    // In the order of Shape::Kind, which is the index.
    static constexpr std::array kNames = {"fade",     "move to",  "move by", "scale",  "rotate",
                                          "tint",     "wait",     "appear",  "vanish", "call",
                                          "sequence", "together", "forever"};
    std::string text = kNames[static_cast<std::size_t>(shape.kind)];
    if (shape.kind == Shape::Kind::call) return text + formatText(" %i", shape.hook);
    if (!shape.parts.empty()) {
        text += " (";
        // The last part is known by its address and closes the bracket: "sequence (wait 0.1 s 12,
        // call 7)".
        for (const Shape& part : shape.parts)
            text += describe(part) + (&part == &shape.parts.back() ? ")" : ", ");
        return text;
    }
    if (shape.kind == Shape::Kind::appear || shape.kind == Shape::Kind::vanish) return text;
    return text + formatText(" %g s %i", static_cast<double>(shape.seconds), shape.value);
}

std::string describe(const Op& op) {
    // In the order of Op::Kind, which is the index.
    static constexpr std::array kNames = {
        "run",          "restart",      "stop all", "stop tag",    "ask",
        "every",        "after",        "cancel",   "pause",       "resume",
        "remove",       "add back",     "update",   "stop update", "set opacity",
        "set position", "out of sight", "in sight", "adopt",       "orphan"};
    // Prints all the fields for any kind, so some of the numbers have no bearing on the operation.
    std::string text = formatText("%s %i: tag %i, %g s, value %i, hook %i",
                                  kNames[static_cast<std::size_t>(op.kind)], op.node, op.tag,
                                  static_cast<double>(op.seconds), op.value, op.hook);
    if (op.kind == Op::Kind::run || op.kind == Op::Kind::restart) text += ", " + describe(op.shape);
    return text;
}

/// The whole script, to play a failing one again by hand.
std::string describe(const Script& script) {
    std::string text;
    // A hook without operations leaves no line here, although the log still shows when it is
    // called.
    for (std::size_t hook = 0; hook < script.hooks.size(); ++hook) {
        for (const Op& op : script.hooks[hook])
            text += formatText("hook %i: ", static_cast<int>(hook)) + describe(op) + "\n";
    }
    for (std::size_t frame = 0; frame < script.frames.size(); ++frame) {
        // Counted from 1, to match the frame numbers in the failure messages and the logs.
        text += formatText("frame %i of %g s\n", static_cast<int>(frame + 1),
                           static_cast<double>(script.frames[frame].seconds()));
        const Script::Frame& played = script.frames[frame];
        for (const Op& op : played.ops) text += "  before it: " + describe(op) + "\n";
        for (const Op& op : played.inside) text += "  inside it: " + describe(op) + "\n";
        for (const int node : played.peeks) text += formatText("  after it: ask %i\n", node);
    }
    return text;
}

/// Where two logs part.
std::string firstDifference(const std::vector<std::string>& engine,
                            const std::vector<std::string>& plain) {
    // Stops at the first unequal pair or at the end of the shorter log, so a line that only one
    // world has counts as a difference too.
    const auto [ours, theirs] = std::ranges::mismatch(engine, plain);
    // Both logs ended together: they are equal, and the empty text tells the test so.
    if (ours == engine.end() && theirs == plain.end()) return {};
    const auto at = [](const auto& log, auto place) {
        return place == log.end() ? std::string("(nothing)") : *place;
    };
    return formatText("line %i: the engine has \"%s\", the plain scheduler \"%s\"",
                      static_cast<int>(ours - engine.begin()), at(engine, ours).c_str(),
                      at(plain, theirs).c_str());
}

/// A number from the environment, for a longer hunt or to play one script again.
unsigned numberFromEnvironment(const char* name, unsigned otherwise) {
    const char* text = std::getenv(name);
    // Text that does not begin with a number reads as 0; as the count of scripts, that plays none.
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : otherwise;
}

using SchedulingTest = EngineTest;

// The worlds share only the script, so each operation can be played on one and then on the other.
// The comparison goes from the log to the nodes to the children, and stops at the first that
// differs, since all that follows would differ as a result.
TEST_F(SchedulingTest, WhatThePassesSkipChangesNothingAgainstAPlainScheduler) {
    const unsigned first = numberFromEnvironment("FLOEGLIDE_SCHEDULING_SEED", 1);
    const unsigned count = numberFromEnvironment("FLOEGLIDE_SCHEDULING_SCRIPTS", kScripts);
    for (unsigned seed = first; seed < first + count; ++seed) {
        SCOPED_TRACE(formatText("script %u", seed));
        const Script script = Writer(seed).write();
        // Each script starts on an empty scene. The frame after it is run before the worlds exist,
        // so neither of them counts it.
        stage().replaceScene(make<Scene>());
        host.frame();
        EngineWorld engine(script, host);
        PlainWorld plain(script);
        bool agreed = true;
        for (int frame = 0; frame < kFrames && agreed; ++frame) {
            for (const Op& op : script.frames[frame].ops) {
                engine.play(op);
                plain.play(op);
            }
            engine.step(script.frames[frame]);
            plain.step(script.frames[frame]);
            // Compares the logs from their beginning, so the line number given is that in the
            // whole log.
            const std::string parted = firstDifference(engine.log, plain.log);
            EXPECT_EQ(parted, "") << "after frame " << frame + 1;
            agreed = parted.empty();
            const std::vector<int>& peeks = script.frames[frame].peeks;
            // Done before the looks are read, so that the lookers asked have caught up by then.
            for (const int node : peeks) engine.peek(node);
            for (int node = 0; node < kNodes && agreed; ++node) {
                // A looker out of sight that was not asked may lag behind, which is allowed; its
                // values are compared when it is next asked or in sight.
                if (!engine.isInSight(node) && std::ranges::find(peeks, node) == peeks.end())
                    continue;
                const std::string looks =
                    differences(Looks(engine.looksOf(node)), Looks(plain.looksOf(node)));
                EXPECT_EQ(looks, "") << "node " << node << " after frame " << frame + 1;
                agreed = looks.empty();
            }
            // Goes over all lookers, also those passed over above: the child is in sight, so it
            // must be shown in the right place even while its parent lags.
            for (int node = kActors; node < kNodes && agreed; ++node) {
                const Node* ours = engine.childOf(node);
                const Node* theirs = plain.childOf(node);
                if (!ours || !theirs) continue;
                const std::string showing = differences(Showing(*ours), Showing(*theirs));
                EXPECT_EQ(showing, "") << "the child of " << node << " after frame " << frame + 1;
                agreed = showing.empty();
            }
        }
        // Makes the engine's nodes show all they have put off, so the last comparison can take in
        // each of them.
        engine.bringAllInSight();
        for (int node = 0; node < kNodes && agreed; ++node) {
            EXPECT_EQ(differences(Looks(engine.looksOf(node)), Looks(plain.looksOf(node))), "")
                << "node " << node << " at the end";
        }
        // Ends at the first script that fails and prints it in full. With its seed and a count of
        // 1, it can be played alone.
        if (HasFailure()) {
            std::cerr << describe(script) << "The engine's log:\n";
            for (const std::string& line : engine.log) std::cerr << "  " << line << '\n';
            break;
        }
    }
}

// Twins, one of them out of sight, that must look alike to whoever looks at them or through them.

TEST_F(SchedulingTest, AFrameOfNoTimeShowsTheSameInSightAndOut) {
    struct Case {
        const char* name;
        std::function<void(Node&)> start;
        std::function<float(const Node&)> looks;
    };
    const Case cases[] = {
        // A round of the forever begins as the time runs out, and is shown again.
        {"a round's beginning",
         [](Node& node) {
             node.run(forever(rotateTo(1, 199)));
             node.after(2, [&node] { node.setRotation(278); });
         },
         [](const Node& node) { return node.getRotation(); }},
        {"a tween's value",
         [](Node& node) {
             node.run(forever(sequence(fadeTo(4, 0), fadeTo(1, 255))));
             node.after(2, [&node] { node.setOpacity(10); });
         },
         [](const Node& node) { return static_cast<float>(node.getOpacity()); }},
    };
    // Each case names no expected value: the twin in sight is the measure. Both get the same start
    // before one goes out of sight.
    for (const auto& [name, start, looks] : cases) {
        const auto seen = scene().add(make<Node>());
        const auto unseen = scene().add(make<Node>());
        for (const auto& node : {seen, unseen}) start(*node);
        unseen->setOutOfSight(true);
        // One step of two seconds, in which the timer is due, then one of no time, which has to
        // deal with the value the timer has set. In the second case, two seconds are halfway
        // through the fade of four.
        host.runtime().step(2);
        host.runtime().step(0);
        // Both are stopped before they are read, so what is compared is the value that a stop
        // leaves behind.
        for (const auto& node : {seen, unseen}) node->stopActions();
        EXPECT_EQ(looks(*unseen), looks(*seen)) << name;
        for (const auto& node : {seen, unseen}) node->remove();
    }
}

/// A square that fills its box.
class Patch : public Node {
public:
    explicit Patch(Colour4 colour) : colour_(colour) { setSize({4, 4}); }

protected:
    void paint(Canvas& canvas, const Affine& toScreen) override {
        // The box is given in the node's own coordinates, from its origin to its size; toScreen
        // carries the parent's movement into the picture.
        canvas.fill(toScreen, {{}, getSize()}, colour_);
    }

private:
    Colour4 colour_;
};

TEST_F(SchedulingTest, AChildInSightIsShownWhereItsParentOutOfSightIs) {
    struct Case {
        const char* name;
        bool outOfSight;
        /// The child comes after this many frames.
        int childAfter;
    };
    // In the last case the parent has been moving unseen for 15 frames when the child comes, so
    // the place it has reached must count from then on, not the one where it was last shown.
    const Case cases[] = {
        {"parent in sight", false, 0},
        {"parent out of sight", true, 0},
        {"child given to a parent out of sight", true, 15},
    };
    for (const auto& [name, outOfSight, childAfter] : cases) {
        const auto parent = scene().add(make<Node>());
        parent->run(forever(moveBy(1, {60, 0})));
        parent->setOutOfSight(outOfSight);
        const auto child = make<Patch>(kRedFill);
        child->setPosition({0, 40});
        for (int frame = 0; frame < 30; ++frame) {
            // Added before the frame, so that with 0 the child is there from the first one.
            if (frame == childAfter) parent->add(child);
            host.frame();
        }
        // At 60 a second, 30 frames of a sixtieth bring the parent to 30. The child's square then
        // covers 30 to 34 across and 40 to 44 on the y axis, so the first pixel lies inside it.
        // The second lies where the square would be if the parent had not moved.
        EXPECT_NEAR(child->toScreen({}).x, 30, 1e-3) << name;
        EXPECT_EQ(pixel(31, 41), kRedFill) << name;
        EXPECT_EQ(pixel(2, 41), kBackground) << name;
        parent->remove();
    }
}

}  // namespace
}  // namespace floe
