#pragma once

#include <array>
#include <optional>
#include <random>

#include "driver/Driver.h"

namespace floe {

/// Does at random all that a player and a phone can do to the game. Its fingers prefer what is on
/// the screen, so that it gets somewhere. The same dice give the same deeds.
class Monkey {
public:
    explicit Monkey(Driver& game, std::mt19937& dice) : game_(game), dice_(dice) {}

    /// One deed, and mostly a few frames after it. Gives the number of events that it sent.
    int act();
    /// Lifts its fingers and brings the game to the foreground.
    void letGo();

private:
    void tap();
    void doubleTap();
    void drag();
    void useOneFinger();
    void cancelTouch();
    void type();
    void deleteBackward();
    void hideKeyboard();
    void pressBack();
    void enterBackground();
    void loseContext();
    void stall();
    void draw();
    void linger();

    void down(int finger, Point position);
    void move(int finger, Point position);
    void up(int finger);
    /// One that is not down, if there is one.
    int freeFinger();
    void passFrames(int most);

    Point pickPoint();
    Point pickPointNear(Point from);
    template <class Kind>
    std::optional<Point> pickPointOn();
    Point pickPointIn(const Rect& box);

    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }
    bool oneIn(int chances) { return below(chances) == 0; }
    float between(float least, float most);

    Driver& game_;
    std::mt19937& dice_;
    std::array<std::optional<Point>, 2> fingers_;
    int events_ = 0;
};

}  // namespace floe
