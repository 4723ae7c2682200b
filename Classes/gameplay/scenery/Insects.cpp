/*
 * Keeps an insect flying by chaining actions: each flight ends in a call that picks the next
 * target and starts another. The insect is a node of its own, while its picture sits in a shared
 * batch, so position and rotation are copied across. Subclasses choose the range, the picture and
 * the easing of a flight.
 */
#include "gameplay/scenery/Insects.h"

#include <cstdlib>

#include "core/Text.h"
#include "services/Random.h"

namespace floe {

myInsect::myInsect(Point near, Range range) : range_(range) {
    reseedRandom();
    const float height = near.y + 10 * randomWhole(mgr->cellSize) - 5 * mgr->cellSize;
    isLeft_ = randomBelow(2) == 1;
    // Calls the base version because sprite_ is still null until takeOff(), and the override would
    // dereference it.
    Node::setPosition({drawX(), height});
}

Ref<Sprite> myInsect::takeOff(const std::string& frame, int z) {
    sprite_ = mgr->getSidedBatch()->add(Sprite::fromFrame(frame), z);
    sprite_->setPosition(getPosition());
    run(call([this] { changeDirection(); }));
    return sprite_;
}

void myInsect::setPosition(Point position) {
    Node::setPosition(position);
    sprite_->setPosition(position);
}

void myInsect::setRotation(float degrees) {
    Node::setRotation(degrees);
    sprite_->setRotation(degrees);
}

float myInsect::drawX() const {
    // The band is centred on the window's edge. With cells of 40 and a band of 3, x runs from 60
    // outside to nearly 60 inside on the left.
    return (isLeft_ ? 0 : mgr->winSize.width) +
           range_.band * (randomWhole(mgr->cellSize) - mgr->cellSize / 2);
}

void myInsect::changeDirection() {
    const float height =
        getPosition().y + range_.hop * (2 * randomWhole(mgr->cellSize) - mgr->cellSize);
    const Point target{drawX(), height};
    const Point way = target - getPosition();
    run(sequence(flight(target, way.heading(), way.length() / mgr->cellSize),
                 call([this] { changeDirection(); })));
}

myButterfly::myButterfly(Point near) : myInsect(near, {.band = 3, .hop = 4}) {
    const int colour = randomBelow(3);
    std::vector<std::string> wingBeat;
    // The frame number climbs from 1 to 9 and falls back to 1, giving 17 pictures for one beat.
    for (int step = -8; step <= 8; ++step)
        wingBeat.push_back(formatText("butterfly_%02i_%i.png", 9 - std::abs(step), colour));
    takeOff(wingBeat.front(), -30)->run(forever(playFrames(0.3f, wingBeat)));
}

Action myButterfly::flight(Point target, float heading, float cells) const {
    // The distance in cells serves as the time in seconds: three cells take 3 s here and 6 s for
    // the dragonfly.
    return together(easeInOut(rotateTo(0.5f, heading), 2), easeInOut(moveTo(cells, target), 2));
}

myDragonfly::myDragonfly(Point near) : myInsect(near, {.band = 2, .hop = 2}) {
    takeOff("dragonfly_01.png", -10);
}

Action myDragonfly::flight(Point target, float heading, float cells) const {
    return together(rotateTo(0.3f, heading), easeOut(moveTo(2 * cells, target), 2));
}

}  // namespace floe
