/*
 * Turns moves on the level on stage into touches sent through the driver, and reads the game back
 * to see whether they worked. Points start as grid cells, become field points, and reach the
 * window through toScreen or as an offset from where the finger already is. finger_ carries the
 * finger's place between calls: takeFromMenu, drag and setJump set it and press down, and slideTo
 * moves on from it and lifts. A whole game goes from the puzzle to the placements, the start and
 * the run, as solve does.
 */
#include "driver/Player.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "driver/NodeSearch.h"
#include "driver/PuzzleSolver.h"
#include "driver/RunWatcher.h"
#include "gameplay/objects/myDynamicObject.h"
#include "gameplay/penguin/myPenguin.h"
#include "gameplay/worlds/myWorld.h"
#include "levels/Heading.h"

namespace floe {
namespace {

/// Between two moves; long enough for the game not to take them for a double tap.
constexpr float kPause = 0.35f;
// Well under kPause, so that two taps this far apart still count as a double tap.
constexpr float kDoubleTapGap = 0.1f;
constexpr float kSlideSeconds = 0.4f;
constexpr int kSlideSteps = 12;
constexpr float kLongestRun = 600;

// As fractions of the window's height: what lies clear of the notices and the top bar.
constexpr float kViewBottom = 0.1f;
constexpr float kViewTop = 0.85f;

/// Where the object menu shows a kind, as fractions of the window.
Point iconOf(std::string_view name) {
    if (name == kClockName) return {0.5f, 0.3f};
    return {name == kTurnName ? 0.75f : 0.25f, 0.65f};
}

/// From an icon to its button that turns clockwise; the other one lies opposite.
constexpr Point kRightButtonOffset{0.125f, -0.125f};

myGameMgr& mgr() {
    return *myGameMgr::getInstance();
}

myWorld& world() {
    if (!mgr().world) throw std::runtime_error("no level is on stage");
    return *mgr().world;
}

Point inWindow(Point fractions) {
    return mgr().winSize.at(fractions.x, fractions.y);
}

Point fieldPointOf(GridCell node) {
    return mgr().gridToWorld(toPoint(node));
}

/// The middle of an object's first cell, in the window.
Point gripOf(const myObject& object) {
    return object.toScreen(Point{0.5f, 0.5f} * mgr().cellSize);
}

// Measured in the springboard's own space, so it holds for each rotation. A jump of 1 puts the
// knob 3.5 cells along the object, in the middle of its fourth cell.
Point knobPointOf(const myDynamicObject& springboard, int jump) {
    return springboard.toScreen(Point{0.5f, static_cast<float>(jump) + 2.5f} * mgr().cellSize);
}

/// The rows of an object, and of a springboard's landing.
Rect areaOf(const Placement& placement) {
    // The landing lies jump + 2 cells from the first cell in the heading's direction, so a jump of
    // 1 adds the cell three steps away. It may be above or below the object, which is why the
    // lowest and highest rows are searched for.
    std::vector<GridCell> cells = cellsOf(placement);
    if (placement.name == kSpringboardName)
        cells.push_back(cells.front() + stepOf(headingOf(placement)) * (placement.jump + 2));
    const auto [lowest, highest] = std::ranges::minmax(cells, {}, &GridCell::row);
    Rect area = Player::fieldBoxOf(lowest);
    area.size.height = Player::fieldBoxOf(highest).top() - area.origin.y;
    return area;
}

// The position is compared exactly, because an object that was accepted sits on the grid node
// itself. The rotation is rounded to whole degrees first.
bool standsAs(const myDynamicObject& object, const Placement& placement) {
    return object.isOnStage() && object.getPosition() == fieldPointOf(placement.position) &&
           std::lround(object.getRotation()) == placement.rotation;
}

}  // namespace

Point Player::screenPointOf(GridCell cell) {
    return world().objectLayer->toScreen(fieldBoxOf(cell).centre());
}

Rect Player::fieldBoxOf(GridCell cell) {
    return {fieldPointOf(cell), {mgr().cellSize, mgr().cellSize}};
}

void Player::scrollToShow(Rect inField) {
    const float height = mgr().winSize.height;
    const float scroll = world().getPosition().y;
    // A box already clear of the notices and the top bar costs no touch and no waiting.
    if (inField.origin.y + scroll >= kViewBottom * height &&
        inField.top() + scroll <= kViewTop * height)
        return;
    // In a window 1000 high the clear part runs from 100 to 850, with its middle at 475. A box
    // centred at 900 in the field therefore asks for a scroll of -425.
    const float centred = (kViewBottom + kViewTop) / 2 * height - inField.centre().y;
    // The scroll runs from 0 at the bottom of the level down to this value at its top. A level
    // shorter than the window gives 0, which keeps the bounds of the clamp in order.
    const float lowest = std::min(0.0f, height - world().levelSize.height);
    scrollBy(std::clamp(centred, lowest, 0.0f) - scroll);
    // Near its ends the field eases back.
    driver_.wait(1);
}

void Player::scrollBy(float points) {
    // A stroke can be no longer than the clear part of the window. With 750 points to use, a
    // scroll of 1600 takes three strokes of about 533 each, and a scroll of 0 takes none.
    const float longestStroke = (kViewTop - kViewBottom) * mgr().winSize.height;
    const int strokes = static_cast<int>(std::ceil(std::abs(points) / longestStroke));
    // Left of the grid, where the finger meets nothing but the field.
    const Point from = inWindow({0.01f, points > 0 ? kViewBottom : kViewTop});
    for (int stroke = 0; stroke < strokes; ++stroke)
        driver_.drag(from, from + Point{0, points / static_cast<float>(strokes)}, kSlideSeconds);
}

void Player::openObjectMenu() {
    driver_.press("btn_object_n.png");
    driver_.wait(kPause);
}

void Player::turnIcon(std::string_view name, int rotation) {
    // Three headings clockwise are the same as one the other way, so that case takes one tap on
    // the opposite button instead of three. Other rotations take one clockwise tap per heading,
    // and 0 takes none.
    const bool leftIsShorter = rotation == 3 * kDegreesPerHeading;
    const Point button = iconOf(name) + (leftIsShorter ? -kRightButtonOffset : kRightButtonOffset);
    for (int left = leftIsShorter ? 1 : rotation / kDegreesPerHeading; left > 0; --left) {
        driver_.tap(inWindow(button));
        driver_.wait(kPause);
    }
}

// The finger stays down when an object is returned, so the caller must go on to dropAt, which
// lifts it.
Ref<myDynamicObject> Player::takeFromMenu(std::string_view name) {
    finger_ = inWindow(iconOf(name));
    driver_.down(finger_);
    driver_.frame();
    // The game gives no direct answer to the touch, so the held object is looked for on the stage
    // after one frame.
    for (myDynamicObject* object : findAll<myDynamicObject>()) {
        if (object->isHeld()) return object;
    }
    // With nothing held, the finger must not stay down, or the next touch would begin with it
    // still on the screen.
    driver_.up(finger_);
    return nullptr;
}

void Player::dropAt(myDynamicObject& held, GridCell position) {
    // The finger moves by as much as the object still has to go. This keeps whatever distance
    // there is between the finger and the object's origin, so it works for an icon and for a
    // placed object alike.
    slideTo(finger_ + fieldPointOf(position) - held.getPosition());
}

void Player::slideTo(Point target) {
    const Point from = std::exchange(finger_, target);
    // Twelve moves over 0.4 seconds, the last of them exactly on the target, so the finger is
    // lifted where it already is.
    for (int step = 1; step <= kSlideSteps; ++step) {
        driver_.wait(kSlideSeconds / kSlideSteps);
        driver_.move(from + (target - from) * (static_cast<float>(step) / kSlideSteps));
    }
    driver_.up(target);
    driver_.wait(kPause);
}

Ref<myDynamicObject> Player::place(const Placement& placement) {
    const auto failure = [&](const char* what) {
        return std::runtime_error(formatText("%s at %i %i %s", placement.name.c_str(),
                                             placement.position.column, placement.position.row,
                                             what));
    };
    // This comes before the menu opens, because once the object is held the finger goes straight
    // to the target with no scroll in between.
    scrollToShow(areaOf(placement));
    openObjectMenu();
    turnIcon(placement.name, placement.rotation);
    Ref<myDynamicObject> object = takeFromMenu(placement.name);
    if (!object) throw failure("could not be taken from the menu");
    dropAt(*object, placement.position);
    // dropAt lets go whether or not the spot is allowed, so only the object's own state tells if
    // the game took it.
    if (!standsAs(*object, placement)) throw failure("did not stay there");
    if (placement.name == kSpringboardName) setJump(*object, placement.jump);
    return object;
}

// The result is not checked here. A caller that needs the object to stay has to look at its
// position.
void Player::drag(myDynamicObject& object, GridCell position) {
    finger_ = gripOf(object);
    driver_.down(finger_);
    dropAt(object, position);
}

void Player::doubleTap(const myDynamicObject& object) {
    const Point grip = gripOf(object);
    driver_.tap(grip);
    driver_.wait(kDoubleTapGap);
    driver_.tap(grip);
    driver_.wait(2 * kPause);
}

void Player::setJump(const myDynamicObject& springboard, int jump) {
    if (springboard.jump == jump) return;
    finger_ = knobPointOf(springboard, springboard.jump);
    driver_.down(finger_);
    // slideTo starts from finger_, so the finger must already be down on the knob's present place.
    slideTo(knobPointOf(springboard, jump));
    if (springboard.jump != jump) throw std::runtime_error("the knob did not set the jump");
}

void Player::start() {
    if (!isRace(mgr().currentLevel)) {
        if (!world().penguin) throw std::runtime_error("the level has no penguin");
        const myPenguin& penguin = *world().penguin;
        scrollToShow(penguin.getBoxInParent());
        // A knob may lie over one half of it.
        for (const float up : {0.75f, 0.25f}) {
            // Once the first tap has started the penguin, the second is left out, as it would land
            // in the running game.
            if (mgr().state != gsArranging) break;
            driver_.tap(penguin.toScreen(penguin.getSize().at(0.5f, up)));
        }
    }
    // In a race nothing was tapped, and this wait lasts through the countdown.
    if (!driver_.waitUntil([] { return mgr().state != gsArranging; }))
        throw std::runtime_error("the penguin does not start");
}

bool Player::playRun(const LevelSource& source) {
    RunWatcher watcher(driver_, world(), source, tapsCoins);
    const bool ended = driver_.waitUntil(
        [&] {
            // Checked before react, so no touch is sent once the run is over. The condition is
            // tested once between frames, which gives the watcher its one call a frame.
            if (mgr().state != gsRunning) return true;
            watcher.react();
            return false;
        },
        kLongestRun);
    if (!ended) throw std::runtime_error("the run does not end");
    return mgr().state == gsWon;
}

// The source must be that of the level on stage. The placements are made in the order the solution
// lists them.
bool Player::solve(const LevelSource& source) {
    solvePuzzle(driver_);
    for (const Placement& placement : source.solution.placements) place(placement);
    start();
    return playRun(source);
}

}  // namespace floe
