/*
 * Sends touches and typed text through a test host and checks what reaches the nodes of a scene.
 * Listener nodes and menu buttons append to one shared log, so a single comparison covers the
 * order of the calls and the absence of extra ones. The later tests need no host: they check the
 * arithmetic beneath, which is rectangles and quarter turns, the mapping of pixels to points, and
 * UTF-8.
 */
#include "core/Text.h"
#include "core/View.h"
#include "input/TouchDispatcher.h"
#include "render/FrameCache.h"
#include "support/EngineTest.h"
#include "ui/Menu.h"
#include "ui/TextField.h"

namespace floe {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Claims every touch and writes down what it gets.
class Listener : public Node {
public:
    Listener(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    // The log entry comes before onBegan, so whatever the callback sets off is logged after this
    // touch. Returning true claims the touch, which is why moved, ended or cancelled can follow.
    bool touchBegan(const Touch& /*touch*/) override {
        log_.push_back(name_ + " began");
        if (onBegan) onBegan();
        return true;
    }
    void touchMoved(const Touch& touch) override {
        log_.push_back(name_ + " moved");
        // The steal happens in the middle of a move, after the thief's own entry, so the log shows
        // whether listeners further down still hear of that move.
        if (steals) touchDispatcher().steal(touch, *this);
    }
    void touchEnded(const Touch& /*touch*/) override { log_.push_back(name_ + " ended"); }
    void touchCancelled(const Touch& /*touch*/) override { log_.push_back(name_ + " cancelled"); }

    std::function<void()> onBegan;
    bool steals = false;

private:
    // A reference to the test's log: the log has to outlive the node.
    std::vector<std::string>& log_;
    std::string name_;
};

class InputTest : public EngineTest {
protected:
    // The node joins the scene before it registers, and listeners of equal priority are served in
    // the order of these calls. Callers may drop the returned Ref, as the scene holds the node
    // too.
    Ref<Listener> listener(const std::string& name, int priority, Claim claim) {
        auto node = scene().add(make<Listener>(log, name));
        node->listenForTouches(priority, claim);
        return node;
    }

    // A tap that counts appends the button's name to the log. The name is captured by value
    // because the callback runs long after this call has returned.
    Ref<SpriteItem> addButton(Menu& menu, const std::string& name, Point position,
                              const ButtonFrames& frames = {"blue", "red"}) {
        const auto onTap = [this, name](MenuItem&) { log.push_back(name); };
        auto item = menu.add(make<SpriteItem>(frames, onTap));
        item->setPosition(position);
        return item;
    }

    // The atlas has to be written and loaded before any button is made, because buttons name their
    // frames out of it.
    Ref<Menu> addMenu() {
        writeAtlas();
        frameCache().addAtlas("atlas.plist");
        return scene().add(make<Menu>());
    }
};

// Lower numbers go first: -1 hears the touch before 5 although it registered last. Of the two at 5
// the earlier one swallows the touch, so "behind" hears neither its beginning nor its end.
TEST_F(InputTest, PriorityThenRegistrationUntilOneSwallows) {
    listener("swallower", 5, Claim::Swallow);
    listener("behind", 5, Claim::Swallow);
    listener("first", -1, Claim::Share);
    host.tap({1, 1});
    EXPECT_THAT(log,
                ElementsAre("first began", "swallower began", "first ended", "swallower ended"));
}

// In the first tap "second" still hears the beginning, though it has just stopped listening, and
// "new" hears nothing. Neither "first" nor "second" gets an end, since both are unregistered by
// then. The second tap finds only "new".
TEST_F(InputTest, RegistrationsChangedInADispatchCountFromTheNext) {
    const auto first = listener("first", 0, Claim::Share);
    const auto second = listener("second", 2, Claim::Share);
    first->onBegan = [&] {
        listener("new", 1, Claim::Swallow);
        second->stopListeningForTouches();
        first->remove();
    };
    host.tap({1, 1});
    host.tap({1, 1});
    EXPECT_THAT(log, ElementsAre("first began", "second began", "new began", "new ended"));
}

// Lifting at (9, 9) after pressing at (1, 1) delivers a move before the end. The thief steals in
// that move, so the victim gets a cancellation in place of both the move and the end.
TEST_F(InputTest, StolenTouchIsCancelledForTheOthers) {
    listener("thief", 0, Claim::Share)->steals = true;
    listener("victim", 1, Claim::Swallow);
    host.down({1, 1});
    host.up({9, 9});
    EXPECT_THAT(log, ElementsAre("thief began", "victim began", "thief moved", "victim cancelled",
                                 "thief ended"));
}

// All five buttons lie on the same spot, so the tap has to pass over three unusable ones and stop
// at the first usable one: "later" stays silent. Hiding the scene then hides the whole menu, and
// the second tap adds nothing.
TEST_F(InputTest, MenuItemIsHitOnlyWhenItCanBeSeenAndUsed) {
    const auto menu = addMenu();
    addButton(*menu, "hidden", {50, 50})->setVisible(false);
    addButton(*menu, "collapsed", {50, 50})->setScale(0);
    addButton(*menu, "disabled", {50, 50})->setEnabled(false);
    addButton(*menu, "usable", {50, 50});
    addButton(*menu, "later", {50, 50});
    host.tap({50, 50});
    scene().setVisible(false);
    host.tap({50, 50});
    EXPECT_THAT(log, ElementsAre("usable"));
}

// Both frames are the same picture, so pressing a button does not change which part of it shows.
TEST_F(InputTest, MenuItemTakesNoTouchOnTheClearBorderOfItsPicture) {
    const auto menu = addMenu();
    // Its box runs from (30, 30) to (70, 70), but only the red strip along the top of its right
    // half shows.
    addButton(*menu, "red", {50, 50}, {"red", "red"});
    for (const Point clear : {Point{35, 35}, Point{50, 50}, Point{45, 65}, Point{60, 55}}) {
        host.tap(clear);
    }
    EXPECT_THAT(log, IsEmpty());
    // Pressed on the strip but lifted at (40, 65), which is in the box and on its clear part: the
    // place of lifting is tested against the picture as well.
    host.drag({60, 65}, {40, 65});
    EXPECT_THAT(log, IsEmpty());
    host.tap({60, 65});
    host.tap({69, 61});
    EXPECT_THAT(log, ElementsAre("red", "red"));
}

// A button at (20, 80) has a box from (0, 60) to (40, 100) and shows from x = 20 to 40 along the
// top. A tap at (2, 98) counts because only clear border lies between it and the edge; (2, 75) is
// below the strip and does not. Moved to x = 22, the box starts at 2 and the edge is out of reach.
TEST_F(InputTest, MenuItemWhoseFrameReachesTheWindowsEdgeTakesTouchesOutToIt) {
    const auto menu = addMenu();
    // Only the strip along the top of its frame's right half shows.
    const auto button = addButton(*menu, "red", {}, {"red", "red"});
    const struct {
        const char* where;
        Point position;
        Point tap;
        bool pressed;
    } cases[] = {
        {"top left, left of the picture", {20, 80}, {2, 98}, true},
        {"top left, further in", {20, 80}, {15, 92}, true},
        {"top left, under the picture", {20, 80}, {2, 75}, false},
        {"top left, under the picture on its right", {20, 80}, {30, 75}, false},
        {"bottom left, in the corner", {20, 20}, {1, 1}, true},
        {"bottom left, in the middle", {20, 20}, {10, 20}, true},
        {"two points short of the left edge", {22, 80}, {1, 95}, false},
        {"top right, where the picture is", {80, 80}, {99, 99}, true},
        {"top right, beside the picture", {80, 80}, {62, 95}, false},
    };
    for (const auto& [where, position, tap, pressed] : cases) {
        SCOPED_TRACE(where);
        // One button serves all cases, so its position is set and the log emptied before each tap.
        button->setPosition(position);
        log.clear();
        host.tap(tap);
        EXPECT_EQ(log.size(), pressed ? 1U : 0U);
    }
}

// The drag ends between the buttons and does nothing. Then finger 1 holds the menu, so the other
// finger's whole tap on "left" is ignored, and finger 1 acts on "right", where it lifts, not where
// it went down.
TEST_F(InputTest, MenuFollowsOneFingerAndActsWhereItLifts) {
    const auto menu = addMenu();
    addButton(*menu, "left", {20, 50});
    addButton(*menu, "right", {80, 50});
    host.drag({20, 50}, {50, 90});
    host.down({20, 50}, 1);
    host.tap({20, 50});
    host.up({80, 50}, 1);
    EXPECT_THAT(log, ElementsAre("right"));
}

// "early" is lost because no keyboard is attached yet. The tab is dropped, one deletion takes the
// whole two-byte "к", and the line feed ends the editing, so the keyboard goes and "late" is lost.
TEST_F(InputTest, TextFieldEditsWholeCharactersWhileAttached) {
    borrowResources("fonts");
    const auto field = scene().add(make<TextField>("name", "Arial", 12.0f));
    host.runtime().insertText("early");
    field->attachKeyboard();
    EXPECT_TRUE(host.keyboardShown);
    host.runtime().insertText("Ёж\tик");
    host.runtime().deleteBackward();
    host.runtime().insertText("!\nlate");
    EXPECT_EQ(field->getValue(), "Ёжи!");
    EXPECT_FALSE(host.keyboardShown);
}

// Before any change the point (1, 1) of the child lies at 5 + 10 + 2 + 1 = 18 across and 0 + 10 +
// 3 + 1 = 14 up. Each expected point follows from that sum: with the grandparent scaled by 2 it is
// 5 + 2 * 13 = 31 and 2 * 14 = 28.
TEST_F(InputTest, PlaceOnScreenFollowsEveryChangeOfTheNodeAndItsAncestors) {
    struct Tree {
        Ref<Node> grand, parent, child, other;
    };
    using Change = std::function<void(Tree&)>;
    const auto nothing = [](Tree&) {};
    const struct {
        const char* name;
        Change before, change;
        Point expected;
    } cases[] = {
        {"grandparent moved",
         nothing,
         [](Tree& t) {
             t.grand->setPosition({0, 5});
         },
         {13, 19}},
        {"grandparent scaled", nothing, [](Tree& t) { t.grand->setScale(2); }, {31, 28}},
        {"grandparent turned", nothing, [](Tree& t) { t.grand->setRotation(180); }, {-8, -14}},
        {"grandparent resized about its middle",
         [](Tree& t) {
             t.grand->setAnchor({0.5f, 0.5f});
         },
         [](Tree& t) {
             t.grand->setSize({20, 20});
         },
         {8, 4}},
        {"grandparent placed by its corner",
         [](Tree& t) {
             t.grand->setAnchor({0.5f, 0.5f});
         },
         [](Tree& t) { t.grand->setPositionedByCorner(true); },
         {18, 14}},
        {"parent moved to another", nothing, [](Tree& t) { t.other->add(t.parent); }, {73, 14}},
        {"parent taken away", nothing, [](Tree& t) { t.parent->remove(); }, {13, 14}},
        {"parent given one",
         [](Tree& t) { t.parent->remove(); },
         [](Tree& t) { t.other->add(t.parent); },
         {73, 14}},
        {"grandparent gone",
         [](Tree& t) { t.grand->remove(); },
         [this](Tree& t) {
             // Drops the tree's own reference to a grandparent already out of the scene and runs a
             // frame. The parent must then count as a root: 10 + 2 + 1 = 13 and 10 + 3 + 1 = 14.
             t.grand = nullptr;
             host.frame();
         },
         {13, 14}},
        {"the node itself scaled", nothing, [](Tree& t) { t.child->setScale(3); }, {20, 16}},
    };
    for (const auto& [name, before, change, expected] : cases) {
        Tree tree{scene().add(make<Node>()), make<Node>(), make<Node>(), scene().add(make<Node>())};
        tree.grand->setSize({50, 50});
        tree.grand->setPosition({5, 0});
        tree.grand->add(tree.parent)->setPosition({10, 10});
        tree.parent->add(tree.child)->setPosition({2, 3});
        tree.other->setPosition({60, 0});
        before(tree);
        // Asks once before the change, so that a place remembered from this call would show up as
        // a wrong answer after it.
        static_cast<void>(tree.child->toScreen({1, 1}));
        change(tree);
        const Point found = tree.child->toScreen({1, 1});
        EXPECT_NEAR(found.x, expected.x, 1e-4) << name;
        EXPECT_NEAR(found.y, expected.y, 1e-4) << name;
    }
}

// Near 9000 neighbouring floats are about 0.001 apart, so a corner shifted there and back may
// return slightly outside 76. It must still count as inside, or a touch on the edge would be
// missed.
TEST(Geometry, PointOnACellsEdgeIsInsideAtEveryQuarterTurn) {
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f, -90.0f, 360.0f}) {
        Affine placed = Affine::rotation(degrees);
        EXPECT_EQ(placed.apply(Rect{{}, {76, 76}}).size, (Size{76, 76}));
        placed.shift = {311.3f, 9000.7f};
        EXPECT_TRUE((Rect{{}, {76, 76}}.contains(placed.undo(placed.apply(Point{76, 76})))));
    }
}

// Rectangles that share just a corner meet, while an empty one meets nothing even from within. A
// zero vector stays zero when normalised, and a heading of 90 points along positive x.
TEST(Geometry, DegenerateShapes) {
    const Rect box{{0, 0}, {10, 10}};
    EXPECT_TRUE(box.meets({{10, 10}, {1, 1}}));
    EXPECT_FALSE(box.meets({{5, 5}, {0, 0}}));
    EXPECT_EQ(Point{}.normalised(), Point{});
    EXPECT_EQ((Point{1, 0}.heading()), 90);
}

// The smaller of 1000 / 768 and 512 / 1024 is the scale, 0.5, which gives 384 by 512 pixels with
// (1000 - 384) / 2 = 308 left on each side. Pixels count down from the top and points up from the
// bottom, so y turns over.
TEST(View, LetterboxesAndMapsPixelsToPoints) {
    View fitted;
    fitted.setDesignSize({768, 1024});
    fitted.setFrameSize({1000, 512});
    EXPECT_EQ(fitted.getViewport(), (Rect{{308, 0}, {384, 512}}));
    EXPECT_EQ(fitted.toPoints({308, 0}), (Point{0, 1024}));
    EXPECT_EQ(fitted.toPoints({692, 512}), (Point{768, 0}));
}

// The lead byte D0 is replaced alone and the "z" after it is kept. The stray 80 gives one
// replacement, and the cut-off F0 9F gives one for both bytes.
TEST(Text, MalformedUtf8IsReplacedAndTheRestSurvives) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aЯ€🐧")), "aЯ€🐧");
    EXPECT_EQ(decodeUtf8("\xD0z\x80\xF0\x9F"), U"\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace floe
