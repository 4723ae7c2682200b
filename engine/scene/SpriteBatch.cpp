/*
 * Loads the batch's texture by its path through the texture cache.
 */
#include "scene/SpriteBatch.h"

#include "render/TextureCache.h"

namespace floe {

SpriteBatch::SpriteBatch(const std::string& texturePath)
    : texture_(textureCache().load(texturePath)) {}

}  // namespace floe
