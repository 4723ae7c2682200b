/*
 * Plays through buying, placing, dragging, turning and refunding objects with simulated touches,
 * then compares the field, the energy and the knob with what the rules give. Most cases open a
 * level from text, let the player act through the object menu, and read the outcome back as
 * placements, the same form in which they were asked for. Energy is the second witness: a
 * springboard costs 25, a turn 10 and a clock 50, and a refused drop must return its price. The
 * season tests run once for each season, while the menu and field tests at the end run once.
 */
#include "GameplayTest.h"
#include "gameplay/objects/myLandingStrip.h"

namespace floe {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;
using enum Heading;

// Adds buying without dropping, and access to the one knob, which is a single instance shared by
// whichever springboard shows it.
class ArrangingTest : public SeasonTest {
protected:
    // Leaves the bought object held by the touch, so a caller must still drop it. The result is
    // empty when the purchase is refused.
    Ref<myDynamicObject> buy(std::string_view name) {
        player->openObjectMenu();
        return player->takeFromMenu(name);
    }

    // Dereferenced unchecked, so a level has to be open before any of the knob helpers is called.
    static myLandingStrip& knob() { return *myLandingStrip::getInstance(); }
    static Point knobOnScreen() { return world().objectLayer->toScreen(knob().getKnobPos()); }

    // Compares in screen space with a tolerance of 2, so small rounding in the scroll or the snap
    // does not count as a miss.
    static bool isKnobOn(GridCell cell) {
        return (knobOnScreen() - Player::screenPointOf(cell)).length() < 2;
    }
};

TEST_P(ArrangingTest, TheTouchThatBuysAnObjectCarriesItAtEveryRotation) {
    // 200 is enough for the clock, four turns and four springboards, which together cost 190, and
    // leaves exactly the price of one more turn.
    open(kStart + kFinishAside + "energy 200");
    std::vector<Placement> placements = {placementAt(kClockName, {8, 2}, up)};
    for (const Heading heading : kHeadings) {
        // Three rows per heading keep the objects clear of each other. A heading numbered 1 goes
        // to row 8 with a jump of 2, and one numbered 2 to row 11 with a jump of 3, so both
        // lengths are covered.
        const int row = 5 + 3 * static_cast<int>(heading);
        placements.push_back(placementAt(kTurnName, {1, row}, heading));
        placements.push_back(placementAt(kSpringboardName, {4, row}, heading, 2 + row % 2));
    }
    for (const Placement& placement : placements) player->place(placement);
    EXPECT_THAT(arrangement(), UnorderedElementsAreArray(placements));
    EXPECT_EQ(energy(), 200 - 50 - 4 * 10 - 4 * 25);

    // A turn costs 10 and 10 is left, so buying it would bring the energy to 0. The refusal must
    // give no object, take nothing and sound once.
    EXPECT_FALSE(buy(kTurnName)) << "the last energy is never spent";
    EXPECT_EQ(energy(), 10);
    EXPECT_EQ(timesPlayed(kRefusalSound), 1);
}

TEST_P(ArrangingTest, AKnobUnderAnIconDoesNotTakeTheBuyingTouch) {
    open(kStart + kFinishAside);
    player->place(placementAt(kSpringboardName, {1, 5}, up));
    // Read before the menu opens, while the knob is in plain view; the touch then lands on the
    // same point with the menu above it.
    const Point onKnob = knobOnScreen();
    player->openObjectMenu();
    game->down(onKnob);
    // Had the knob taken the touch, no object would be held. The count also rules out one touch
    // picking up two objects.
    EXPECT_EQ(std::ranges::count(findAll<myDynamicObject>(), true, &myDynamicObject::isHeld), 1);
}

TEST_P(ArrangingTest, ADropWhereNothingMayStandIsRefunded) {
    // Row 7 holds terrain in column 1, a crate in column 3 and pickups in columns 6 and 7; the
    // finish is at {4, 10}.
    open(kStart + kFinishAhead + "7 . # . c . . f o .");
    const Placement turn = turnAt({7, 10}, up, right);
    player->place(turn);
    // A fresh springboard faces up and covers its own cell and the one above. So {1, 6} is refused
    // for the terrain at {1, 7}, and {4, 9} for the finish at {4, 10}. Columns run from 0 to 8,
    // which puts -1 and 9 just outside.
    const std::pair<const char*, GridCell> refused[] = {
        {"terrain", {1, 6}}, {"crate", {3, 7}},      {"penguin", {4, 3}},    {"finish", {4, 9}},
        {"turn", {8, 10}},   {"left edge", {-1, 5}}, {"right edge", {9, 5}},
    };
    // Each round must end as it began: 90 after the turn was paid, 65 while the springboard is
    // carried, 90 again once it is refused. A lost refund would show in the next round too.
    for (const auto& [what, position] : refused) {
        SCOPED_TRACE(what);
        const auto springboard = buy(kSpringboardName);
        EXPECT_EQ(energy(), 65);
        player->dropAt(*springboard, position);
        EXPECT_EQ(energy(), 90);
        EXPECT_THAT(arrangement(), ElementsAre(turn));
        EXPECT_FALSE(knob().isShowing());
    }
    // Pickups do not block, and neither does the turn's free corner.
    player->place(placementAt(kSpringboardName, {6, 7}, right));
    // The turn fills {7, 9}, {7, 10} and {8, 10}, so {8, 9}, inside the bend, can hold a clock.
    player->place(placementAt(kClockName, {8, 9}, up));
}

TEST_P(ArrangingTest, APlacedObjectFollowsOnlyAHeldFinger) {
    open(kStart + kFinishAside + "9 . . . . . . . # .");
    const auto turn = player->place(turnAt({1, 7}, up, right));
    // The finger moves off at once and crosses in a tenth of a second, too soon to pick the turn
    // up, so the turn must stay where it is.
    game->drag(Player::screenPointOf({1, 7}), Player::screenPointOf({3, 9}), 0.1f);
    game->wait(0.5f);
    EXPECT_THAT(arrangement(), ElementsAre(turnAt({1, 7}, up, right)));

    // The target cell is the one below the turn's corner, so {3, 8} leaves the corner at {3, 9}.
    // Moving an object that is already paid for costs nothing.
    player->drag(*turn, {3, 8});
    EXPECT_THAT(arrangement(), ElementsAre(turnAt({3, 9}, up, right)));
    EXPECT_EQ(energy(), 90);

    // With its corner at {6, 9} the turn would reach {7, 9}, where the terrain stands. A placed
    // object dropped there is removed and its 10 refunded, not put back where it came from.
    player->drag(*turn, {6, 8});
    EXPECT_THAT(arrangement(), IsEmpty());
    EXPECT_EQ(energy(), 100);
}

TEST_P(ArrangingTest, ADoubleTapTurnsOnTheSpotUnlessSomethingIsInTheWay) {
    open(kStart + kFinishAside + "energy 200\n 6 . . . . . . . . #");
    const auto turn = player->place(turnAt({1, 10}, up, right));
    const auto springboard = player->place(placementAt(kSpringboardName, {4, 7}, up));
    // Each double tap adds a quarter turn clockwise, and the fourth brings both objects back to
    // where they started.
    for (const Heading heading : {right, down, left, up}) {
        player->doubleTap(*turn);
        player->doubleTap(*springboard);
        EXPECT_THAT(arrangement(),
                    UnorderedElementsAre(turnAt({1, 10}, heading, turned(heading, 1)),
                                         placementAt(kSpringboardName, {4, 7}, heading)));
        // The landing lies two cells plus the jump from the springboard's own cell; with a jump of
        // 2 that is four cells along the new heading.
        EXPECT_TRUE(isKnobOn(GridCell{4, 7} + stepOf(heading) * 4));
    }

    // Turned to the right, this springboard would cover {8, 6}, where the terrain is, so it must
    // stay as it was and sound a refusal. The clock does not turn either but makes no sound, hence
    // one refusal for the two double taps.
    const auto blocked = player->place(placementAt(kSpringboardName, {7, 6}, up));
    const auto clock = player->place(placementAt(kClockName, {1, 3}, up));
    const auto before = arrangement();
    player->doubleTap(*blocked);
    player->doubleTap(*clock);
    EXPECT_THAT(arrangement(), UnorderedElementsAreArray(before));
    EXPECT_EQ(timesPlayed(kRefusalSound), 1);
}

TEST_P(ArrangingTest, TheKnobSnapsToAJumpAndShowsWhetherTheLandingIsFree) {
    open(kStart + "7 . . . . . . . # X");
    const auto springboard = player->place(placementAt(kSpringboardName, {2, 7}, right));
    // The moves build on each other, each starting where the last left the knob. From a jump of 2,
    // 0.4 of a cell rounds back to 2 and 0.6 up to 3, over the terrain in column 7. 1.9 more would
    // be 4.9 but stops at 4, on the finish; -5 stops at 2. Movement across the heading is ignored.
    const struct {
        Point cellsMoved;
        int jump;
        Colour3 colour;
    } moves[] = {
        {{0.4f, 0}, 2, kGreen}, {{0, 2}, 2, kGreen},  {{0.6f, 0}, 3, kRed},
        {{1.9f, 0}, 4, kGreen}, {{-5, 0}, 2, kGreen},
    };
    for (const auto& [cellsMoved, jump, colour] : moves) {
        const Point from = knobOnScreen();
        // The drag is given in cells and scaled here, so the table holds for any cell size.
        game->drag(from, from + cellsMoved * mgr().cellSize);
        game->wait(0.2f);
        EXPECT_EQ(springboard->jump, jump);
        EXPECT_EQ(knob().getKnobColour(), colour);
        EXPECT_TRUE(isKnobOn({4 + jump, 7}));
    }
    // The jump is 2 by now, so the landing would be in column 9, one past the last.
    player->drag(*springboard, {5, 10});
    EXPECT_EQ(knob().getKnobColour(), kRed) << "off the field";
}

TEST_P(ArrangingTest, ARestartRestoresAndChargesWhatWasPlacedAndCleanRefundsIt) {
    open(kStart + kFinishAside + R"(
        energy 150
        place springboard 1 7 right 3
        place turn 4 9 up left
        place clock 7 5)");
    // 25, 10 and 50 are paid out of 150, which leaves the 65 expected after each restart.
    placeAll();
    // The objects that wait behind these icons are moved by being turned.
    const auto turnIconsAndClose = [&] {
        player->openObjectMenu();
        player->turnIcon(kSpringboardName, 180);
        player->turnIcon(kTurnName, 90);
        game->tap(at(0.5f, 0.05f));
        game->wait(0.5f);
    };
    // The second round restarts from a field that was itself restored, so a charge taken twice or
    // an object doubled by the first restart would show.
    for (int attempt = 0; attempt < 2; ++attempt) {
        turnIconsAndClose();
        player->start();
        ASSERT_EQ(waitForEnd(), gsLost);
        chooseAndReload("RESTART");
        EXPECT_THAT(arrangement(), UnorderedElementsAreArray(source.solution.placements));
        EXPECT_EQ(energy(), 65);
    }

    turnIconsAndClose();
    pause();
    choose("CLEAN");
    game->wait(1);
    EXPECT_THAT(arrangement(), IsEmpty());
    EXPECT_EQ(energy(), 150);
    EXPECT_FALSE(knob().isShowing());
    // Places the same objects once more, which needs their cells to be free and their price to be
    // back.
    placeAll();
}

TEST_P(ArrangingTest, AnObjectStillHeldAtTheStartIsDroppedFirst) {
    // {2, 8} is free, so the springboard stays there and its 25 stay spent. {4, 10} is the finish,
    // so it is refunded and the field is empty.
    const struct {
        GridCell heldOver;
        std::vector<Placement> kept;
        int energy;
    } cases[] = {{{2, 8}, {placementAt(kSpringboardName, {2, 8}, up)}, 75}, {{4, 10}, {}, 100}};
    // The last name differs from the field's because a local called energy would hide the energy()
    // that the loop calls.
    for (const auto& [heldOver, kept, energyAtStart] : cases) {
        open(kStart + kFinishAhead);
        player->place(placementAt(kSpringboardName, {1, 6}, up));
        // Finger 1 stays down until after the start, long enough at first to pick the springboard
        // up.
        game->down(Player::screenPointOf({1, 6}), 1);
        game->wait(0.4f);
        game->move(Player::screenPointOf(heldOver) + Point{20, 20}, 1);
        player->start();
        EXPECT_EQ(energy(), energyAtStart);
        // The late release must not drop the object a second time, so the field is compared again
        // after it.
        game->up(at(0.9f, 0.5f), 1);
        EXPECT_EQ(arrangement(), kept);
        EXPECT_FALSE(knob().isShowing());
        EXPECT_EQ(waitForEnd(), gsWon);
        chooseAndReload("RESTART");
        EXPECT_EQ(arrangement(), kept);
    }
}

TEST_P(ArrangingTest, AHeldKnobOutlivesItsSpringboard) {
    open(kStart + kFinishAhead);
    // A plain reference, so the test holds no Ref that could keep the springboard alive once it is
    // refunded.
    myDynamicObject& springboard = *player->place(placementAt(kSpringboardName, {1, 5}, up));
    // {1, 9} is the knob's cell: row 5, plus two, plus the jump of 2. Finger 1 holds it while
    // another drags the springboard onto the finish, where it is refused.
    game->down(Player::screenPointOf({1, 9}), 1);
    player->drag(springboard, {4, 9});
    game->up(Player::screenPointOf({1, 11}), 1);
    EXPECT_FALSE(knob().isShowing());
    // The level has no placements of its own, so a plain walk ahead must still win.
    EXPECT_TRUE(player->solve(source));
}

// The parameterised tests above run only through this line, once per season.
INSTANTIATE_TEST_SUITE_P(Seasons, ArrangingTest, kEverySeason);

using ObjectMenuTest = GameplayTest;

TEST_F(ObjectMenuTest, TwoOfTheFourRotateButtonsCountForTheAchievement) {
    open(kStart + kFinishAside);
    player->openObjectMenu();
    const std::tuple<std::string_view, int, int> presses[] = {{kSpringboardName, 270, 0},
                                                              {kSpringboardName, 90, 1},
                                                              {kTurnName, 270, 1},
                                                              {kTurnName, 90, 0}};
    for (const auto& [name, rotation, points] : presses) {
        // A fresh user's achievements replace the old ones before each press, so the points are
        // those of this one button.
        user().achievements = myUser(2, "Fresh").achievements;
        player->turnIcon(name, rotation);
        EXPECT_EQ(pointsOf("ID_TURN_ROTATE"), points);
    }
}

TEST_F(ObjectMenuTest, ClosesWhenAnotherFingerStartsThePenguin) {
    open(kStart + kFinishAside);
    // The tap on the penguin is begun by finger 1 before the menu opens and completed after it,
    // which starts the walk under an open menu.
    game->down(Player::screenPointOf({4, 2}), 1);
    game->press("btn_object_n.png");
    game->up(Player::screenPointOf({4, 2}), 1);
    ASSERT_EQ(mgr().state, gsRunning);
    game->wait(0.3f);
    player->takeFromMenu(kTurnName);
    EXPECT_THAT(arrangement(), IsEmpty());
}

using FieldTest = GameplayTest;

TEST_F(FieldTest, WhatIsFarOffScreenDoesNotBlock) {
    // The terrain is in the very cell the clock is dropped on. In view such a drop is refused;
    // this far up it is kept.
    open(kStart + kFinishAside + "19 . . . . # . . . .");
    player->openObjectMenu();
    player->dropAt(*player->takeFromMenu(kClockName), {4, 19});
    EXPECT_THAT(arrangement(), ElementsAre(placementAt(kClockName, {4, 19}, up)));
}

TEST_F(FieldTest, AFlingCoastsAndEasesBackInsideTheEnds) {
    open(kStart + kFinishAside + "rows 30");
    // The world moves down as the view goes up, so the sign is turned to make the scroll grow with
    // the rows.
    const auto scroll = [] { return -world().getPosition().y; };
    const float top = 30 * mgr().cellSize - mgr().winSize.height;
    EXPECT_NEAR(scroll(), mgr().cellSize, 1);

    game->down(at(0.9f, 0.7f));
    game->up(at(0.9f, 0.7f) - Point{0, 40});
    game->wait(2);
    // The view follows the finger by 40 and then coasts. The speed starts at 40 times the fling
    // factor and is worn down by friction, which adds up to the quotient.
    EXPECT_NEAR(scroll(), mgr().cellSize + 40 + 40 * mgr().flingFactor / mgr().friction, 2);

    // Checked on every frame, since an overshoot would be gone by the time the view has settled.
    // It comes to rest one cell short of the end, as it does at the bottom.
    game->setFrameObserver([=] { EXPECT_LE(scroll(), top); });
    for (int i = 0; i < 3; ++i) game->drag(at(0.9f, 0.8f), at(0.9f, 0.1f));
    game->wait(2);
    EXPECT_NEAR(scroll(), top - mgr().cellSize, 1);
}

}  // namespace
}  // namespace floe
