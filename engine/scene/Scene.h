#pragma once

#include "scene/Node.h"

namespace floe {

/// The root of one screen.
class Scene : public Node {};

/// A new scene that holds one new layer.
template <class ScreenLayer, class... Args>
Ref<Scene> makeScene(Args&&... args) {
    auto scene = make<Scene>();
    scene->add(make<ScreenLayer>(std::forward<Args>(args)...));
    return scene;
}

}  // namespace floe
