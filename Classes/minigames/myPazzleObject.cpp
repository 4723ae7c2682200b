/*
 * Animates the picture inside a piece and not the piece itself, so wiggles and pops do not disturb
 * a glide started by TilePuzzle.
 */
#include "minigames/myPazzleObject.h"

#include "minigames/PuzzleCommon.h"

namespace floe {
namespace {

constexpr float kBeat = 0.05f;
constexpr float kWiggleDegrees = 5;

}  // namespace

void myPazzleObject::setSelected(bool selected) {
    // A stopped action leaves the picture at the angle and size it had reached, hence the two
    // resets.
    sprite->stopActions();
    sprite->setRotation(0);
    sprite->setScale(1);
    setZ(selected ? kHeldPieceZ : kReleasedPieceZ);
    if (!selected) return;
    sprite->run(forever(sequence(rotateTo(kBeat, kWiggleDegrees), rotateTo(kBeat, 0),
                                 rotateTo(kBeat, -kWiggleDegrees), rotateTo(kBeat, 0))));
}

void myPazzleObject::animateSwap() {
    sprite->stopActions();
    sprite->setScale(0.5f);
    // Takes four beats or 0.2 seconds, as long as the other piece glides.
    sprite->run(sequence(scaleTo(2 * kBeat, 1), scaleTo(kBeat, 1.2f), scaleTo(kBeat, 1)));
}

}  // namespace floe
