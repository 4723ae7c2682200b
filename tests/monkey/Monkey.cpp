/*
 * Turns a stream of random numbers into touches, text, key presses, pauses and lost contexts for
 * the game. Each call of act() draws one deed by weight, performs it and lets a few frames pass.
 * Touches go through down(), move() and up(), which keep the record of the fingers in step with
 * what the game was told and count the events. Fingers may stay down from one act to the next, so
 * a caller ends with letGo().
 */
#include "monkey/Monkey.h"

#include "core/View.h"
#include "driver/NodeSearch.h"
#include "gameplay/objects/myDynamicObject.h"
#include "minigames/PuzzleTile.h"
#include "minigames/myTetrisObject.h"

namespace floe {
namespace {

/// Besides letters: what a file, a format string, a font or a UTF-8 decoder might choke on.
const std::string kTexts[] = {"a",    "W",    "Ж",         " ",     "\n",       "\n",
                              "%s%n", "a\nb", "../x",      "🐧",     "\xff\xc3", "",
                              "\t",   "Pip",  "ЩЩЩЩЩЩЩЩЩ", "<&>\"", {"a\0b", 3}};

}  // namespace

int Monkey::act() {
    struct Deed {
        int weight;
        void (Monkey::*perform)();
    };
    // Drawing and a new context are slow, and the back key mostly ends the visit to a screen.
    static constexpr Deed kDeeds[] = {
        {500, &Monkey::tap},           {80, &Monkey::doubleTap},
        {350, &Monkey::drag},          {800, &Monkey::useOneFinger},
        {20, &Monkey::cancelTouch},    {80, &Monkey::type},
        {30, &Monkey::deleteBackward}, {10, &Monkey::hideKeyboard},
        {8, &Monkey::pressBack},       {15, &Monkey::enterBackground},
        {2, &Monkey::loseContext},     {40, &Monkey::stall},
        {15, &Monkey::draw},           {50, &Monkey::linger},
    };
    int total = 0;
    for (const Deed& deed : kDeeds) total += deed.weight;
    // The weights add up to 2000. A lot of 600 loses 500 for tap and 80 for doubleTap, and the
    // remaining 20 falls within drag. The lot is below the total, so the search ends inside the
    // table.
    int lot = below(total);
    const Deed* deed = kDeeds;
    while ((lot -= deed->weight) >= 0) ++deed;

    events_ = 0;
    // In the other half of the cases the deed hits the game while it is in the background.
    if (game_.runtime().isInBackground() && oneIn(2)) {
        game_.runtime().enterForeground();
        ++events_;
    }
    (this->*deed->perform)();
    passFrames(8);
    // Can be 0, as drawing and lingering count no event.
    return events_;
}

void Monkey::letGo() {
    up(0);
    up(1);
    game_.runtime().enterForeground();
}

// Deeds

void Monkey::tap() {
    const int finger = freeFinger();
    down(finger, pickPoint());
    passFrames(3);
    up(finger);
}

void Monkey::doubleTap() {
    const int finger = freeFinger();
    const Point position = pickPoint();
    for (int taps = 0; taps < 2; ++taps) {
        down(finger, position);
        passFrames(3);
        up(finger);
        passFrames(6);
    }
}

void Monkey::drag() {
    const int finger = freeFinger();
    const Point from = pickPoint();
    const Point way = pickPointNear(from) - from;
    down(finger, from);
    const int steps = 1 + below(5);
    for (int step = 1; step <= steps; ++step) {
        passFrames(2);
        // With 4 steps the finger goes to a quarter, a half, three quarters and the whole way, so
        // the last move ends on the target.
        move(finger, from + way * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    up(finger);
}

/// A single event, so that the other deeds happen in the middle of a touch.
void Monkey::useOneFinger() {
    const int finger = below(fingers_.size());
    if (!fingers_[finger]) return down(finger, pickPoint());
    oneIn(2) ? up(finger) : move(finger, pickPointNear(*fingers_[finger]));
}

void Monkey::cancelTouch() {
    const int finger = below(fingers_.size());
    // Forgotten without up(), so that no lift follows the cancelled touch. The cancel is sent even
    // if the finger was not down.
    fingers_[finger].reset();
    game_.runtime().touchCancel(finger);
    ++events_;
}

void Monkey::type() {
    // The line break stands twice in the table and so comes up twice as often. The text with a
    // null character is given its length, or it would end after the first letter.
    game_.runtime().insertText(kTexts[below(std::size(kTexts))]);
    ++events_;
}

void Monkey::deleteBackward() {
    game_.runtime().deleteBackward();
    ++events_;
}

void Monkey::hideKeyboard() {
    game_.runtime().keyboardHidden();
    ++events_;
}

void Monkey::pressBack() {
    game_.runtime().pressBack();
    ++events_;
}

void Monkey::enterBackground() {
    game_.runtime().enterBackground();
    ++events_;
}

void Monkey::loseContext() {
    if (game_.hasQuit()) return;
    game_.loseContext();
    // Draws at once, so that the new context is used before any other deed.
    draw();
    ++events_;
}

void Monkey::stall() {
    game_.runtime().step(oneIn(4) ? between(1, 10) : between(0, 0.5f));
    ++events_;
}

void Monkey::draw() {
    game_.runtime().draw();
}

void Monkey::linger() {
    passFrames(90);
}

// Fingers

void Monkey::down(int finger, Point position) {
    // Ends a touch that is still going on. That happens when both fingers are down, as
    // freeFinger() then gives 1.
    up(finger);
    fingers_[finger] = position;
    game_.down(position, finger);
    ++events_;
}

void Monkey::move(int finger, Point position) {
    fingers_[finger] = position;
    game_.move(position, finger);
    ++events_;
}

void Monkey::up(int finger) {
    if (!fingers_[finger]) return;
    // The finger counts as free before the game hears of the lift, which takes place at the last
    // position sent.
    game_.up(*std::exchange(fingers_[finger], std::nullopt), finger);
    ++events_;
}

int Monkey::freeFinger() {
    return fingers_[0] ? 1 : 0;
}

/// Often none, as events do come in bunches between two frames.
void Monkey::passFrames(int most) {
    // The most is included. passFrames(3) passes no frame in 7 of 16 cases: a quarter outright,
    // and a quarter of the rest.
    for (int left = oneIn(4) ? 0 : below(most + 1); left > 0; --left) game_.frame();
}

// Aim

Point Monkey::pickPoint() {
    static constexpr std::optional<Point> (Monkey::*kAims[])() = {
        &Monkey::pickPointOn<MenuItem>,        &Monkey::pickPointOn<Sprite>,
        &Monkey::pickPointOn<myObject>,        &Monkey::pickPointOn<myDynamicObject>,
        &Monkey::pickPointOn<myDynamicObject>, &Monkey::pickPointOn<PuzzleTile>,
        &Monkey::pickPointOn<myTetrisObject>,
    };
    // Draws a kind of node first, so a kind with many nodes is no likelier than one with few. If
    // none of that kind is in sight, the whole window is the target.
    const auto aimed = (this->*kAims[below(std::size(kAims))])();
    return aimed ? *aimed : pickPointIn({{}, windowSize()});
}

/// A drag may well leave the window.
Point Monkey::pickPointNear(Point from) {
    const float reach = windowSize().width * (oneIn(3) ? 1 : 0.2f);
    return pickPointIn({from - Point{reach, reach}, {2 * reach, 2 * reach}});
}

// Picks among showing nodes whose centre is in the window. The point is taken from the node's
// whole box, so it may still lie outside.
template <class Kind>
std::optional<Point> Monkey::pickPointOn() {
    auto nodes = findAll<Kind>();
    std::erase_if(nodes, [](const Node* node) {
        return !node->isShowing() ||
               !Rect{{}, windowSize()}.contains(node->getBoxOnScreen().centre());
    });
    if (nodes.empty()) return std::nullopt;
    return pickPointIn(nodes[below(nodes.size())]->getBoxOnScreen());
}

Point Monkey::pickPointIn(const Rect& box) {
    // Braces evaluate from left to right, so x takes its dice before y with any compiler.
    // Repeatable deeds depend on that order.
    return box.origin + Point{between(0, box.size.width), between(0, box.size.height)};
}

float Monkey::between(float least, float most) {
    constexpr int kSteps = 10000;
    // The steps run from 0 to 9999, so between(1, 10) ends at about 9.9991.
    return least + (most - least) * static_cast<float>(below(kSteps)) / kSteps;
}

}  // namespace floe
