#pragma once

#include <map>
#include <string>
#include <vector>

#include "render/Texture.h"

namespace floe {

class TextureCache {
public:
    static constexpr Size kUnknownSize{1, 1};

    /// A missing or damaged image is reported and gives a clear stand-in of next to no pixels
    /// that passes for `standIn`, or else for the size in the file's header, so that what is laid
    /// out by its size stays in place.
    Ref<Texture> load(const std::string& path, std::optional<Size> standIn = std::nullopt);
    /// Decodes the images side by side, which is quicker than loading one after another.
    void preload(const std::vector<std::string>& paths);
    void purgeUnused();

private:
    struct Decoded {
        Image pixels;
        AlphaMap alphaMap;
    };

    /// Touches nothing of the engine, so it may run on any thread.
    static std::optional<Decoded> decode(const std::string& fullPath);
    Ref<Texture> add(const std::string& path, std::optional<Decoded> decoded,
                     std::optional<Size> standIn);

    std::map<std::string, Ref<Texture>> textures_;
};

TextureCache& textureCache();

}  // namespace floe
