#pragma once

#include <map>
#include <string>
#include <vector>

#include "render/Texture.h"

namespace floe {

class TextureCache {
public:
    static constexpr Size kUnknownSize{1, 1};

    /// A missing or damaged image, one larger than the GL's largest texture and one that the GL
    /// does not take are reported and give a clear stand-in of next to no pixels that passes for
    /// `standIn`, or else for the size in the file's header, so that what is laid out by its size
    /// stays in place.
    Ref<Texture> load(const std::string& path, std::optional<Size> standIn = std::nullopt);
    /// Decodes the images side by side, which is quicker than loading one after another.
    void preload(const std::vector<std::string>& paths);
    void purgeUnused();

private:
    struct Decoded {
        std::optional<Image> pixels;
        AlphaMap alphaMap;
        /// Why there are no pixels.
        std::string fault;
    };

    /// Touches nothing of the engine, so it may run on any thread.
    static Decoded decode(const std::string& fullPath, int longestSide);
    Ref<Texture> add(const std::string& path, Decoded decoded, std::optional<Size> standIn);
    /// Of a picture that is read at all: the GL's largest texture, asked for once.
    int longestSide();

    std::map<std::string, Ref<Texture>> textures_;
    int longestSide_ = 0;
};

TextureCache& textureCache();

}  // namespace floe
