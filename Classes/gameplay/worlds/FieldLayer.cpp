/*
 * Draws the field's children with one transform that is snapped once for all of them, so they keep
 * their places among each other, while the followed node gets the unsnapped one.
 */
#include "gameplay/worlds/FieldLayer.h"

#include "render/Canvas.h"

namespace floe {

void FieldLayer::render(Canvas& canvas, const Affine& parentToScreen) {
    if (!isVisible()) return;
    const Affine exact = parentToScreen * getTransform();
    const Affine snapped = canvas.snapped(exact);
    const Node* const exception = followed.get();
    for (const auto& child : getChildren())
        child->render(canvas, child.get() == exception ? exact : snapped);
}

}  // namespace floe
