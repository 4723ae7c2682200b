/*
 * Checks how actions and timers of nodes behave over frames that a test host advances one by one.
 * Actions change a node over time or call back, timers only call back, and both move on only while
 * their node is on the stage and not paused. Most tests let callbacks write words into a shared
 * log and compare its order. Many cases are about callbacks that stop, start or remove things in
 * the middle of a frame.
 */
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "support/EngineTest.h"

namespace floe {
namespace {

using ::testing::ElementsAre;

/// Notes each of its updates.
class Updater : public Node {
public:
    // Keeps a reference, so the log has to outlive the node.
    Updater(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

protected:
    void update(float /*seconds*/) override { log_.push_back(name_ + " update"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class ActionTest : public EngineTest {
protected:
    Action note(const std::string& word) {
        // The word is captured by value, because the action runs long after this call has
        // returned.
        return call([this, word] { log.push_back(word); });
    }

    Ref<Node> node = scene().add(make<Node>());
};

TEST_F(ActionTest, LastTickLandsExactlyAndOnTimeAtAnyFrameRate) {
    for (const int rate : {30, 60, 120}) {
        host.setFrameRate(rate);
        const auto mover = scene().add(make<Node>());
        mover->run(together(rotateBy(0.3f, 90), elasticOut(moveTo(0.3f, {7.3f, -2}), 0.8f),
                            easeInOut(scaleTo(0.2f, 0.7f), 2), fadeTo(0.1f, 64),
                            tintTo(0.3f, kRed)));
        // Two thirds of the time give two thirds of 90 degrees, at 6, 12 or 24 frames alike.
        host.wait(0.2f);
        EXPECT_NEAR(mover->getRotation(), 60, 0.01);
        host.wait(0.1f);
        // Compared exactly: the last step must set the target itself, since adding up the steps
        // would leave a rounding error.
        EXPECT_EQ(mover->getRotation(), 90);
        EXPECT_EQ(mover->getPosition(), (Point{7.3f, -2}));
        EXPECT_EQ(mover->getScaleY(), 0.7f);
        EXPECT_EQ(mover->getOpacity(), 64);
        EXPECT_EQ(mover->getColor(), kRed);
    }
}

TEST_F(ActionTest, RotatingToAnAngleTakesTheShorterWay) {
    node->setRotation(270);
    node->run(rotateTo(0.2f, 0));
    host.wait(0.1f);
    // 270 is taken as -90, so the way to 0 is 90 degrees and its middle is -45. The long way would
    // pass 135.
    EXPECT_NEAR(node->getRotation(), -45, 0.01);
}

TEST_F(ActionTest, HeldActionRunsAgainFromItsOwnLastStepAndInsideOthers) {
    Action step;
    // The call refers to the variable that holds the sequence, so each round starts it anew from
    // its own last step. The rounds end at x = 1, 2 and 3, and the third starts no more. Stopping
    // all actions must not destroy the step that is just running.
    step = sequence(moveBy(0.1f, {1, 0}), call([&] {
                        node->stopActions();
                        if (node->getPosition().x < 3) node->run(step);
                    }));
    node->run(step);
    const Action hop = moveBy(0.1f, {0, 1});
    const auto other = scene().add(make<Node>());
    // One action is used three times, so a run may keep no state in it: each hop starts afresh and
    // adds 1 to y.
    other->run(sequence(hop, together(hop, delay(0.2f)), hop));
    host.wait(1);
    EXPECT_EQ(node->getPosition(), (Point{3, 0}));
    EXPECT_EQ(other->getPosition(), (Point{0, 3}));
}

TEST_F(ActionTest, LaterMoveShows) {
    node->run(moveTo(1, {100, 0}));
    node->run(moveTo(1, {0, 100}));
    host.wait(1);
    // Both moves set the position in each frame; the one started later comes last and wins.
    EXPECT_EQ(node->getPosition(), (Point{0, 100}));
}

TEST_F(ActionTest, InstantStepsAfterAStopStillHappenButTimedOnesDoNot) {
    const Action stopping = sequence(delay(0.11f), call([&] { node->stopActions(); }));
    // The first scale mirrors the node and the one after the stop turns it back. A stopped run
    // still carries out its instant steps up to the next timed one, so the mirroring is undone,
    // but the move and all after it are dropped.
    node->run(sequence(scaleTo(0, -1, 1), stopping, scaleTo(0, 1), note("instant"),
                       moveBy(1, {5, 5}), note("late")));
    host.wait(2);
    EXPECT_EQ(node->getScaleX(), 1);
    EXPECT_EQ(node->getPosition(), Point{});
    EXPECT_THAT(log, ElementsAre("instant"));
}

TEST_F(ActionTest, RunThatStartsOthersAndThenStopsItselfStopsThere) {
    const auto startOthersAndStop = call([&] {
        // Eight runs join while the node's runs are being stepped. A list that grows may move its
        // entries, and the current run must still be found and stopped by its tag.
        for (int i = 0; i < 8; ++i) node->run(delay(1), 2);
        node->stopAction(1);
    });
    node->run(sequence(startOthersAndStop, note("instant"), moveBy(1, {5, 5}), note("late")), 1);
    host.frame();
    // Only tag 1 was stopped; the runs with tag 2 go on.
    EXPECT_TRUE(node->isPlaying(2));
    host.wait(2);
    EXPECT_EQ(node->getPosition(), Point{});
    EXPECT_THAT(log, ElementsAre("instant"));
}

TEST_F(ActionTest, TimerThatAddsTimersToItsNodeKeepsFiringAndTheNewOnesWait) {
    int fired = 0;
    node->every(0, [&] {
        // Adds timers on the first firing only, so the log can hold no more than eight.
        if (++fired > 1) return;
        for (int i = 0; i < 8; ++i) node->after(0, [&] { log.emplace_back("added"); });
    });
    host.frame();
    // Timers added during a frame wait for the next one, even with a delay of 0.
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(log.empty());
    host.frame();
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(log.size(), 8U);
}

TEST_F(ActionTest, EndlessRepeatKeepsTimeAndTakesOneInstantStepAFrame) {
    node->run(forever(moveBy(0, {1, 0})));
    scene().run(forever(sequence(delay(0.025f), note("tick"))));
    host.wait(1);
    // One step in each of 60 frames. A repeat without duration would never leave its first frame
    // if it were not held to one round.
    EXPECT_EQ(node->getPosition().x, 60);
    // 0.025 seconds are one and a half frames, and the rest is carried over, which gives 40 rounds
    // a second. Rounded up to two frames each, there would be only 30.
    EXPECT_EQ(log.size(), 40U);
}

TEST_F(ActionTest, TimeWaitsOffTheStageAndInAPause) {
    const auto late = make<Node>();
    late->run(sequence(delay(0.5f), note("action")));
    late->after(0.5f, [&] { log.emplace_back("timer"); });
    // The node is not on the stage yet, so this second does not count.
    host.wait(1);
    scene().add(late);
    host.wait(0.4f);
    late->setPaused(true);
    host.wait(1);
    EXPECT_TRUE(log.empty());
    late->setPaused(false);
    // 0.4 seconds before the pause and 0.1 after it make up the 0.5.
    host.wait(0.1f);
    EXPECT_THAT(log, ElementsAre("action", "timer"));
}

TEST_F(ActionTest, NodeRemovedByItsOwnCallbackLivesUntilTheFrameEnds) {
    const Weak<Node> watched = node;
    const auto removeSelf = [&] {
        // Gives up the test's own reference too, so nothing but the running frame keeps the node
        // alive. The scale step that follows still needs it.
        std::exchange(node, nullptr)->remove();
        EXPECT_TRUE(watched);
    };
    node->run(sequence(call(removeSelf), scaleTo(0, 2)));
    node->every(0, [&] { log.emplace_back("timer of a removed node"); });
    host.frame();
    EXPECT_FALSE(watched);
    EXPECT_TRUE(log.empty());
}

TEST_F(ActionTest, AnimationStartedByACallShowsInTheSameFrameAndCanRestore) {
    writeAtlas();
    frameCache().addAtlas("atlas.plist");
    const auto sprite = scene().add(Sprite::fromFrame("blue"));
    node->run(call([&] {
        // Each picture stays for 0.1 seconds. Looks at 0, 0.12, 0.24 and 0.36 find red, blue, red
        // and then the restored blue; the first red must show in the very frame that starts the
        // animation.
        sprite->run(playFrames(0.3f, {"red", "blue", "red"}, AfterFrames::RestoreOriginal));
    }));
    host.frame();
    for (int third = 0; third < 4; ++third) {
        log.push_back(sprite->getFrame()->name);
        host.wait(0.12f);
    }
    EXPECT_THAT(log, ElementsAre("red", "blue", "red", "blue"));
}

TEST_F(ActionTest, WhatAFrameStartsShowsItsBeginningButGetsNoneOfItsTime) {
    host.setFrameRate(10);
    const auto faded = scene().add(make<Node>());
    // These timers never fire here. They make both nodes take part in frames before the starter
    // does, so they come ahead of it in the order.
    for (const auto& waiting : {node, faded}) waiting->every(10, [] {});
    const auto newcomer = make<Node>();
    newcomer->run(fadeIn(0.5f));
    const auto starter = scene().add(make<Node>());
    starter->run(sequence(delay(0.1f), call([&] { scene().add(newcomer); }), delay(0.1f), call([&] {
                              node->after(0.1f, [&] { log.emplace_back("timer"); });
                              faded->run(fadeIn(0.5f));
                          })));
    host.frame();
    EXPECT_EQ(newcomer->getOpacity(), 0);
    host.frame();
    // One frame of 0.1 seconds in a fade of 0.5 is a fifth of 255. The frame that added the node
    // contributed nothing.
    EXPECT_EQ(newcomer->getOpacity(), 51);
    EXPECT_EQ(faded->getOpacity(), 0);
    EXPECT_TRUE(log.empty());
    host.frame();
    EXPECT_EQ(faded->getOpacity(), 51);
    EXPECT_THAT(log, ElementsAre("timer"));
}

TEST_F(ActionTest, NodeTakenOffAndBackDuringFramesMissesThemAndGoesOnWhereItWas) {
    host.setFrameRate(10);
    // Puts this node ahead of the mover, so that its calls come before the mover's turn in the
    // same frame.
    node->every(10, [] {});
    const auto mover = scene().add(make<Node>());
    mover->run(moveBy(1, {10, 0}));
    mover->every(0, [&] { log.emplace_back("timer"); });
    host.frame();
    node->run(call([&] { mover->remove(); }));
    host.wait(0.5f);
    node->run(call([&] { scene().add(mover); }));
    host.frame();
    // Still the one step from before: the mover gets nothing from the frame that removed it, those
    // in between, or the one that brought it back.
    EXPECT_EQ(mover->getPosition().x, 1);
    EXPECT_THAT(log, ElementsAre("timer"));
    host.frame();
    EXPECT_EQ(mover->getPosition().x, 2);
    EXPECT_THAT(log, ElementsAre("timer", "timer"));
}

TEST_F(ActionTest, NodesLetGoAndTakenBackAreHeardInTheOrderTheyCameBack) {
    const auto a = scene().add(make<Updater>(log, "a"));
    const auto b = scene().add(make<Updater>(log, "b"));
    const auto c = scene().add(make<Updater>(log, "c"));
    // A run that is over at once brings each node in and lets it go again, so the order in which
    // they joined the scene no longer counts.
    for (const auto& updater : {a, b, c}) updater->run(delay(0));
    host.frame();
    // The nodes come back as a, c, b, and a drops out again when its run is stopped. That leaves c
    // before b, first for the updates and then for the timers.
    a->run(delay(1));
    c->run(delay(1));
    b->setUpdating(true);
    host.frame();
    a->stopActions();
    host.frame();
    c->setUpdating(true);
    b->every(0, [&] { log.emplace_back("b"); });
    c->every(0, [&] { log.emplace_back("c"); });
    log.clear();
    host.frame();
    EXPECT_THAT(log, ElementsAre("c update", "b update", "c", "b"));
}

TEST_F(ActionTest, WhatStopsOrEndsIsLetGoWhenTheFrameEnds) {
    using Stop = std::function<void(Node&, const std::function<void()>&)>;
    const std::pair<const char*, Stop> cases[] = {
        {"all actions stopped",
         [](Node& n, const auto& hold) {
             n.run(sequence(delay(5), call(hold)));
             n.stopActions();
         }},
        {"a tagged action stopped",
         [](Node& n, const auto& hold) {
             n.run(sequence(delay(5), call(hold)), 7);
             n.stopAction(7);
         }},
        {"a timer cancelled", [](Node& n, const auto& hold) { n.cancelTimer(n.every(5, hold)); }},
        {"an action over", [](Node& n, const auto& hold) { n.run(call(hold)); }},
        {"a timer fired", [](Node& n, const auto& hold) { n.after(0, hold); }},
        {"its node taken off the stage",
         [](Node& n, const auto& hold) {
             n.every(5, hold);
             n.remove();
         }},
    };
    for (const auto& [name, stop] : cases) {
        Ref<Node> keeper = scene().add(make<Node>());
        // The node already takes part in frames when the case begins, as it would in a running
        // game.
        keeper->run(delay(5));
        host.frame();
        auto token = std::make_shared<int>();
        const std::weak_ptr<int> watched = token;
        // The temporary reference lasts until the end of this statement, so the node lives through
        // the call even when the case removes it.
        stop(*std::exchange(keeper, nullptr), [token] {});
        // From here only the stored callback can hold the token, so the weak pointer shows whether
        // it was let go.
        token.reset();
        host.frame();
        EXPECT_TRUE(watched.expired()) << name;
    }
}

TEST_F(ActionTest, TimersPassedOverUntilDueFireOnTheirFrames) {
    // At 60 frames a second: a tenth of a second is 6 frames, a quarter 15, a half 30.
    int frame = 0;
    std::vector<std::string> fired;
    const auto note = [&](const char* name) {
        return [&fired, &frame, name] { fired.push_back(name + std::to_string(frame)); };
    };
    const auto steady = scene().add(make<Node>());
    steady->every(0.1f, note("steady "));
    const auto paused = scene().add(make<Node>());
    paused->every(0.25f, note("paused "));
    const auto late = scene().add(make<Node>());
    late->every(10, [] {});
    const auto starter = scene().add(make<Node>());
    // The delay ends within frame 20, and the half second counts from the next frame, so the timer
    // fires in frame 50.
    starter->run(sequence(delay(19.5f / 60), call([&] { late->after(0.5f, note("late ")); })));
    const auto away = scene().add(make<Node>());
    away->every(0.25f, note("away "));
    for (frame = 1; frame <= 80; ++frame) {
        host.frame();
        // Frames 11 to 40 are missed, so the fifteenth frame that counts is 45.
        if (frame == 10) paused->setPaused(true);
        if (frame == 40) paused->setPaused(false);
        // Misses frames 6 to 25, so its first firing moves from 15 to 35.
        if (frame == 5) away->remove();
        if (frame == 25) scene().add(away);
    }
    const auto firedBy = [&](const std::string& name) {
        std::vector<std::string> frames;
        for (const auto& entry : fired) {
            // The 1 skips the space between name and frame number.
            if (entry.starts_with(name)) frames.push_back(entry.substr(name.size() + 1));
        }
        return frames;
    };
    EXPECT_THAT(firedBy("steady"), ElementsAre("6", "12", "18", "24", "30", "36", "42", "48", "54",
                                               "60", "66", "72", "78"));
    EXPECT_THAT(firedBy("paused"), ElementsAre("45", "60", "75"));
    EXPECT_THAT(firedBy("late"), ElementsAre("50"));
    // Off the stage it keeps what it had.
    EXPECT_THAT(firedBy("away"), ElementsAre("35", "50", "65", "80"));
}

TEST_F(ActionTest, RunsOutOfSightAreSkippedAndCatchUpExactlyWhenTheyMatter) {
    // Each case has a twin in sight, and ends with both in sight; from then on they must agree.
    struct Twins {
        Ref<Node> seen = make<Node>();
        Ref<Node> unseen = make<Node>();
        int unseenChanges = 0;
    };
    const auto swing = [](int* changes) {
        // A tween that changes nothing but a counter, which tells whether the run was really
        // stepped.
        const Tween count(
            0.25f, [changes](Node&) -> Tween::Change { return [changes](float) { ++*changes; }; });
        return forever(sequence(moveTo(0.3f, {10, 0}), together(count, fadeTo(0.25f, 40)),
                                moveTo(0.2f, {3, 7}), fadeTo(0.05f, 255)));
    };
    // Enlisted ahead of every pair, so that its runs come before theirs in a frame.
    const auto early = scene().add(make<Node>());
    early->every(10, [] {});
    using Event = std::function<void(Twins&)>;
    const auto both = [](Twins& t, const std::function<void(Node&)>& act) {
        act(*t.seen);
        act(*t.unseen);
    };
    const std::pair<const char*, Event> cases[] = {
        {"back in sight", [](Twins& t) { t.unseen->setOutOfSight(false); }},
        {"back in sight by an earlier run",
         [&](Twins& t) { early->run(call([&t] { t.unseen->setOutOfSight(false); })); }},
        {"back in sight by a later timer",
         [](Twins& t) { t.unseen->after(0, [&t] { t.unseen->setOutOfSight(false); }); }},
        {"asked", [](Twins& t) { EXPECT_TRUE(t.unseen->isPlaying(3)); }},
        {"stopped", [&](Twins& t) { both(t, [](Node& n) { n.stopActions(); }); }},
        {"given another run",
         [&](Twins& t) { both(t, [](Node& n) {
                             n.run(moveBy(0.4f, {1, 1}));
                         }); }},
        {"paused",
         [&](Twins& t) {
             both(t, [](Node& n) { n.setPaused(true); });
             host.wait(0.7f);
             both(t, [](Node& n) { n.setPaused(false); });
         }},
        {"taken off the stage",
         [&](Twins& t) {
             both(t, [](Node& n) { n.remove(); });
             host.wait(0.7f);
             both(t, [&](Node& n) { scene().add(Ref<Node>(&n)); });
         }},
    };
    for (const auto& [name, event] : cases) {
        Twins twins;
        int seenChanges = 0;
        twins.seen->run(swing(&seenChanges), 3);
        twins.unseen->run(swing(&twins.unseenChanges), 3);
        for (const auto& node : {twins.seen, twins.unseen}) scene().add(node);
        // The counting tween starts at 0.3 seconds in a round of 0.8, so it has not begun when the
        // node goes out of sight. Were the run not skipped, the counter would grow during the wait
        // below.
        host.wait(0.2f);
        twins.unseen->setOutOfSight(true);
        host.frame();
        const int changesBefore = twins.unseenChanges;
        host.wait(1.1f);
        EXPECT_EQ(twins.unseenChanges, changesBefore) << name;
        event(twins);
        for (int frame = 0; frame < 40; ++frame) {
            host.frame();
            // Some events leave the node out of sight, so this brings it back; repeating it in
            // later frames changes nothing.
            twins.unseen->setOutOfSight(false);
            // Exact equality: catching up must end on the very same numbers as going frame by
            // frame.
            ASSERT_EQ(twins.unseen->getPosition(), twins.seen->getPosition()) << name << frame;
            ASSERT_EQ(twins.unseen->getOpacity(), twins.seen->getOpacity()) << name << frame;
        }
        // The runs point at counters that are local to this round, so they must not go on after
        // it.
        for (const auto& node : {twins.seen, twins.unseen}) node->remove();
    }
}

}  // namespace
}  // namespace floe
