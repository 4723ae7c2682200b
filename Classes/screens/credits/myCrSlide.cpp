#include "screens/credits/myCrSlide.h"

#include "render/FrameCache.h"

namespace floe {

myCrSlide::myCrSlide(const Photo& photo)
    : Sprite(frameCache().find(photo.picture)), photo_(photo) {}

void myCrSlide::touchMoved(const Touch& touch) {
    setPosition(getPosition() + touch.delta());
    // By the angle that the finger sweeps about the window's lower left corner.
    setRotation(getRotation() + touch.previous.angleTo(touch.position) * kDegreesPerRadian);
}

void myCrSlide::startAnimation() {
    stopListeningForTouches();
    run(sequence(photo_.flyHome(), call([this] { endAnimation(); })));
}

void myCrSlide::endAnimation() {
    listenForTouches(-photo_.z);
    playClick();
}

}  // namespace floe
