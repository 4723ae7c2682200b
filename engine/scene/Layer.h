#pragma once

#include "scene/Node.h"

namespace floe {

/// A node as large as the window, placed by its lower left corner and turning about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour.
class ColourLayer : public Layer {
public:
    explicit ColourLayer(Colour4 fill);

protected:
    void paint(Canvas& canvas, const Affine& toScreen) override;
};

}  // namespace floe
