#pragma once

#include "scene/Node.h"

namespace floe {

/// Holds everything on the field, and draws it scrolled by whole pixels, sharp and unfiltered.
class FieldLayer : public Node {
public:
    void render(Canvas& canvas, const Affine& parentToScreen) override;

    /// What the camera follows is drawn at its exact place, or it would tremble in the window.
    Weak<Node> followed;
};

}  // namespace floe
