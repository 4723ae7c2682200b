/*
 * Moves a photo to its start beyond the window's upper left corner and builds the actions that
 * bring it to rest.
 */
#include "screens/credits/Photos.h"

#include "core/View.h"

namespace floe {

Action Photo::flyHome() const {
    return together(moveTo(0.2f, within(windowSize(), rest.place)), rotateTo(0.2f, rest.angle));
}

Action Photo::prepareThrow(Node& node) const {
    node.setPosition(windowSize().at(-0.2f, 1.2f));
    node.setRotation(startAngle);
    return sequence(delay(wait), flyHome());
}

}  // namespace floe
