/*
 * Draws a tile's number over its picture and lets the blank return with an animation of half a
 * second, after which the caller's function runs.
 */
#include "minigames/my15Object.h"

#include "services/myPlatform.h"
#include "ui/Label.h"

namespace floe {

my15Object::my15Object(const Ref<Sprite>& picture, int number) : PuzzleTile(picture, number) {
    add(make<BitmapLabel>(std::to_string(number), myPlatform::extPath("fonts/BT.fnt")))
        ->setPosition(getSize().centre());
}

void my15Object::makeBlank() {
    setVisible(false);
    // Keeps the picture out of sight during the first delay of popIn(), when the number already
    // shows.
    sprite->setScale(0);
}

void my15Object::popIn(std::function<void()> whenDone) {
    setVisible(true);
    sprite->run(sequence(delay(0.1f), scaleTo(0, 0.5f), scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1),
                         delay(0.1f), call(std::move(whenDone))));
}

}  // namespace floe
