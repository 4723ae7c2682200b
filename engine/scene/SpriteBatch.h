#pragma once

#include <string>

#include "render/Texture.h"
#include "scene/Node.h"

namespace floe {

/// Holds sprites of one texture at one depth of the scene, so that they go out in one draw call.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(const std::string& texturePath);
    explicit SpriteBatch(Ref<Texture> texture) : texture_(std::move(texture)) {}

    const Ref<Texture>& getTexture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace floe
