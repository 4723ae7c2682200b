/*
 * Runs a stage through scene changes and checks the order of events and the pixels drawn. A
 * Witness writes its events to the fixture's log as "name event", so one list shows how those of
 * the old and the new scene interleave. Most tests put up a first scene with startWith, which
 * empties the log, then call show and let host move the time on.
 */
#include "scene/Layer.h"
#include "support/EngineTest.h"

namespace floe {
namespace {

using ::testing::ElementsAre;

/// A screen of one colour that writes down what happens to it.
class Witness : public ColourLayer {
public:
    Witness(std::vector<std::string>& log, std::string name, Colour4 colour = {})
        : ColourLayer(colour), log_(log), name_(std::move(name)) {
        listenForTouches(0);
    }
    ~Witness() override { note("gone"); }

    bool touchBegan(const Touch& /*touch*/) override { return note("touched"); }
    bool backPressed() override { return note("back"); }

protected:
    void entered() override { note("entered"); }
    void transitionFinished() override { note("settled"); }
    void leaving() override { note("left"); }

private:
    bool note(const char* event) {
        log_.push_back(name_ + " " + event);
        return true;
    }

    std::vector<std::string>& log_;
    std::string name_;
};

class StageTest : public EngineTest {
protected:
    // Destroys the scenes while the log they refer to still exists: a Witness writes "gone" from
    // its destructor, and the base fixture's members outlive this body.
    ~StageTest() override { stage().clear(); }

    void show(const std::string& name, Transition transition = {}, Colour4 colour = {}) {
        stage().replaceScene(makeScene<Witness>(log, name, colour), transition);
    }

    void startWith(const std::string& name, Colour4 colour = {}) {
        show(name, {}, colour);
        // A scene enters on a frame, not inside replaceScene, so the log can be emptied only after
        // one has run.
        host.frame();
        log.clear();
    }
};

TEST_F(StageTest, OldSceneIsGoneBeforeTheNewOneSettlesAndNoTouchComesBetween) {
    startWith("a");
    show("b", Transition::fade(0.3f));
    host.tap({50, 50});
    host.tap({50, 50});
    host.runtime().pressBack();
    host.wait(0.3f);
    host.tap({50, 50});
    EXPECT_THAT(log,
                ElementsAre("b entered", "b back", "a left", "a gone", "b settled", "b touched"));
}

TEST_F(StageTest, LastReplacementWinsAndEverySceneThatEnteredLeavesOnce) {
    startWith("a");
    show("never", Transition::fade(0.3f));
    // No frame runs between the two calls, so "never" is dropped without entering, and its
    // destructor is its only entry.
    show("b", Transition::pageTurn(0.5f));
    host.wait(0.2f);
    // The turn still has 0.3 s to go. It is ended early: a leaves before c enters, and b leaves
    // without having settled.
    show("c", Transition::fade(0.3f));
    host.wait(1);
    EXPECT_THAT(log, ElementsAre("b entered", "never gone", "a left", "a gone", "c entered",
                                 "b left", "b gone", "c settled"));
}

TEST_F(StageTest, NodeAddedToARunningSceneHearsBothAtOnce) {
    scene().add(make<Witness>(log, "a"));
    EXPECT_THAT(log, ElementsAre("a entered", "a settled"));
}

TEST_F(StageTest, HalfwayThroughEachTransition) {
    struct Case {
        Transition transition;
        Colour4 upperLeft;
        Colour4 lowerRight;
    };
    for (const Case& expected : {Case{Transition::fade(1), kBackground, kBackground},
                                 Case{Transition::slideFromRight(1), kRedFill, kBlueFill},
                                 Case{Transition::slideFromLeft(1), kBlueFill, kRedFill},
                                 Case{Transition::pageTurn(1), kRedFill, kBlueFill}}) {
        SCOPED_TRACE(static_cast<int>(expected.transition.kind));
        startWith("red", kRedFill);
        show("blue", expected.transition, kBlueFill);
        host.wait(0.5f);
        // y counts upwards, so (2, 97) is near the upper left corner. Halfway through a fade
        // neither scene shows.
        EXPECT_EQ(pixel(2, 97), expected.upperLeft);
        EXPECT_EQ(pixel(97, 2), expected.lowerRight);
    }
}

TEST_F(StageTest, OverlayIsDrawnOverEverySceneAndKeepsItsTime) {
    const auto overlay = make<ColourLayer>(kGreenFill);
    stage().setOverlay(overlay);
    overlay->run(moveTo(1, {50, 0}));
    show("a", Transition::fade(0.5f), kRedFill);
    host.wait(1);
    // After its full second the overlay's left edge is at x = 50. Held up by the change of scene,
    // it would still cover x = 45.
    EXPECT_EQ(pixel(45, 50), kRedFill);
    EXPECT_EQ(pixel(55, 50), kGreenFill);
}

}  // namespace
}  // namespace floe
