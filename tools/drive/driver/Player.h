#pragma once

#include <string_view>

#include "driver/Driver.h"
#include "levels/LevelSource.h"

namespace floe {

class myDynamicObject;

/// Plays the level on stage by real touches, no faster than a person could. It reads the game to
/// see what is on screen, and never changes it directly. A move that fails throws
/// `std::runtime_error`.
class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}

    /// The middle of a cell, in the window.
    static Point screenPointOf(GridCell cell);
    static Rect fieldBoxOf(GridCell cell);

    /// Drags the field until the box is in view, as far as the level's ends allow.
    void scrollToShow(Rect inField);

    void openObjectMenu();
    /// With the open menu's rotate buttons.
    void turnIcon(std::string_view name, int rotation);
    /// Puts the finger on an icon of the open menu and leaves it there. None if nothing is held.
    Ref<myDynamicObject> takeFromMenu(std::string_view name);
    /// Carries what `takeFromMenu` gave to a grid node and lets go, allowed there or not.
    void dropAt(myDynamicObject& held, GridCell position);
    /// Scrolls, buys, turns, drops and sets the jump.
    Ref<myDynamicObject> place(const Placement& placement);

    /// Takes a placed object to another grid node.
    void drag(myDynamicObject& object, GridCell position);
    void doubleTap(const myDynamicObject& object);
    /// The knob must be on this springboard.
    void setJump(const myDynamicObject& springboard, int jump);

    /// Taps the penguin; in a race, waits for the countdown.
    void start();
    /// Steers and clears the way as the level's solution asks. True if the level is then won.
    bool playRun(const LevelSource& source);
    /// Everything from the puzzle to the won or lost panel. True if won.
    bool solve(const LevelSource& source);

    /// Whether a run also takes the coins that come into view.
    bool tapsCoins = false;

private:
    void scrollBy(float points);
    void slideTo(Point target);

    Driver& driver_;
    Point finger_;
};

}  // namespace floe
