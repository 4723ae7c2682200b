#pragma once

#include <map>
#include <string>
#include <vector>

#include "render/Texture.h"

namespace floe {

class TextureCache {
public:
    /// A missing or damaged image is reported and gives one transparent pixel.
    Ref<Texture> load(const std::string& path);
    /// Decodes the images side by side, which is quicker than loading one after another.
    void preload(const std::vector<std::string>& paths);
    void purgeUnused();

private:
    Ref<Texture> add(const std::string& path, std::optional<Image> decoded);

    std::map<std::string, Ref<Texture>> textures_;
};

TextureCache& textureCache();

}  // namespace floe
