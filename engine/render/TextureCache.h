#pragma once

#include <map>
#include <string>

#include "render/Texture.h"

namespace floe {

class TextureCache {
public:
    /// A missing or damaged image is reported and gives one transparent pixel.
    Ref<Texture> load(const std::string& path);
    void purgeUnused();

private:
    std::map<std::string, Ref<Texture>> textures_;
};

TextureCache& textureCache();

}  // namespace floe
