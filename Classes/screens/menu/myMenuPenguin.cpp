/*
 * Blinks in an endless chain: every action put on the eye ends by calling `eyeClip`, which picks a
 * pause and one or two blinks and passes them back to `playOnEye`.
 */
#include "screens/menu/myMenuPenguin.h"

#include "render/FrameCache.h"
#include "screens/Widgets.h"
#include "services/Random.h"

namespace floe {

myMenuPenguin::myMenuPenguin()
    : Sprite(frameCache().find("main_penguin.png")),
      eye_(addPicture(*this, "eye_01.png", getSize().at(0.77f, 0.825f))),
      eyeBlink_(playFrames(
          0.25f, {"eye_01.png", "eye_02.png", "eye_03.png", "eye_02.png", "eye_01.png"})) {
    // The first blink has no pause before it.
    playOnEye(eyeBlink_);
}

void myMenuPenguin::eyeClip() {
    const bool twice = randomBelow(2) == 0;
    const Action blinks = twice ? sequence(eyeBlink_, delay(0.1f), eyeBlink_) : eyeBlink_;
    playOnEye(sequence(delay(3 + randomWhole(3)), blinks));
}

void myMenuPenguin::playOnEye(const Action& action) {
    eye_->run(sequence(action, call([this] { eyeClip(); })));
}

}  // namespace floe
