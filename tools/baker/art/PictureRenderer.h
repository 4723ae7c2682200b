#pragma once

#include <string>

#include "baker/art/Picture.h"
#include "baker/art/Pixmap.h"
#include "baker/core/BakeCache.h"
#include "baker/core/TargetSize.h"

namespace floe {

// Draws pictures for one target size, each only once for as long as the cache lasts.
class PictureRenderer {
public:
    PictureRenderer(const BakeCache& cache, TargetSize size) : cache_(cache), size_(size) {}

    // Equal for pictures that come out the same.
    std::string keyOf(const Picture& picture) const;

    std::string png(const Picture& picture) const;
    Pixmap pixmap(const Picture& picture) const { return Pixmap::fromPng(png(picture)); }

private:
    const BakeCache& cache_;
    TargetSize size_;
};

}  // namespace floe
