/*
 * Sets up window-sized nodes; the coloured one keeps its fill as the node's colour and opacity, so
 * later changes to either show when it paints.
 */
#include "scene/Layer.h"

#include "core/View.h"
#include "render/Canvas.h"

namespace floe {

Layer::Layer() {
    setSize(windowSize());
    setAnchor({0.5f, 0.5f});
    setPositionedByCorner(true);
}

ColourLayer::ColourLayer(Colour4 fill) {
    Node::setColor({fill.r, fill.g, fill.b});
    Node::setOpacity(fill.a);
}

void ColourLayer::paint(Canvas& canvas, const Affine& toScreen) {
    canvas.fill(toScreen, {{}, getSize()}, getTint());
}

}  // namespace floe
