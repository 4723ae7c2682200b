/*
 * Gives the tile its picture's size and centres the picture in that box.
 */
#include "minigames/PuzzleTile.h"

namespace floe {

PuzzleTile::PuzzleTile(const Ref<Sprite>& picture, int number)
    : sprite(add(picture)), number_(number) {
    setSize(sprite->getSize());
    sprite->setPosition(getSize().centre());
}

}  // namespace floe
