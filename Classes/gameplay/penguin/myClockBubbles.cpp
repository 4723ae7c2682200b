/*
 * Shows three bubbles beside the penguin, the last of which carries the countdown label. They are
 * placed afresh from the heading at each start, pop up one after another, and stay until they are
 * hidden.
 */
#include "gameplay/penguin/myClockBubbles.h"

#include "core/Text.h"

namespace floe {

myClockBubbles::myClockBubbles() {
    int number = 0;
    for (auto& bubble : bubbles_)
        bubble = add(Sprite::fromFrame(formatText("bubble_%i.png", ++number)));
    timerLabel_ = bubbles_.back()->add(mgr->getLabelById("TIMER_LABEL"));
    timerLabel_->setPosition(bubbles_.back()->getSize().centre());
    timerLabel_->setColor(kBlack);
    Node::setVisible(false);
}

std::array<Point, 3> myClockBubbles::layOut(Point heading, float base) const {
    const bool leftHalf = getParent()->getPosition().x < mgr->winSize.width / 2;
    const bool upright = heading.x == 0;
    // Walking sideways they stand above the penguin on the screen, ahead of or behind its head.
    const bool onItsRight = upright ? leftHalf == (heading.y > 0) : heading.x < 0;
    const bool ahead = upright || leftHalf == (heading.x > 0);

    std::array<Point, 3> places = {
        {{0, 0.2f}, {upright ? 0.2f : 0.25f, 0.5f}, {upright ? 0.65f : 0.85f, 1.26f}}};
    // The places are in cells from the penguin's edge, which is one cell wide: 0.65 becomes 1.65
    // on its right and -0.65 on its left.
    for (Point& place : places) {
        place =
            Point{onItsRight ? 1 + place.x : -place.x, ahead ? place.y : -place.y} * mgr->cellSize +
            Point{0, base};
    }
    return places;
}

void myClockBubbles::startBubbles(Point heading, float base) {
    setVisible(true);
    const auto places = layOut(heading, base);
    const Action pop =
        sequence(fadeTo(0, 255), scaleTo(0, 0.8f), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1));
    for (std::size_t i = 0; i < bubbles_.size(); ++i) {
        bubbles_[i]->setPosition(places[i]);
        // Cancels the penguin's own rotation, so the bubbles and the number stay upright on the
        // screen.
        bubbles_[i]->setRotation(-getParent()->getRotation());
        bubbles_[i]->setOpacity(0);
        bubbles_[i]->run(sequence(delay(0.05f * static_cast<float>(i)), pop));
    }
    // The label waits 0.1 seconds, the same as the third bubble that holds it.
    timerLabel_->setOpacity(0);
    timerLabel_->run(sequence(delay(0.1f), fadeTo(0, 255)));
}

void myClockBubbles::showCount(int count) {
    timerLabel_->setText(std::to_string(count));
    timerLabel_->run(sequence(scaleTo(0.05f, 1.02f, 0.9f), scaleTo(0.05f, 1),
                              scaleTo(0.05f, 0.98f, 1.1f), scaleTo(0.05f, 1)));
}

}  // namespace floe
