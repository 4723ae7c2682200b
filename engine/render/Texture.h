#pragma once

#include <functional>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "io/Image.h"
#include "render/AlphaMap.h"
#include "render/GpuResource.h"

namespace floe {

/// Premultiplied pixels in the GL context.
class Texture : public Counted, private GpuResource {
public:
    /// Gives the premultiplied pixels now, and again after every lost context.
    using Source = std::function<Image()>;

    explicit Texture(const Source& source) : Texture(source(), source) {}
    /// For pixels that are at hand already.
    Texture(const Image& pixels, Source source)
        : Texture(pixels, AlphaMap(pixels), std::move(source)) {}
    /// With their alpha map made already, perhaps on another thread.
    Texture(const Image& pixels, AlphaMap alphaMap, Source source);
    /// For a picture that cannot be had: a clear pixel that passes for `size`, also after a lost
    /// context, so that whatever is laid out by the picture stays in place at no cost.
    explicit Texture(Size size);
    ~Texture() override;

    /// Replaces a part with premultiplied pixels. The source must give them from now on, too.
    void write(int left, int row, const Image& pixels);

    /// For the draw calls that follow.
    void bind(bool filtered) const;

    /// Of the pixels that it was made with, not of what was written or drawn over them.
    const AlphaMap& getAlphaMap() const { return alphaMap_; }
    /// Of the pixels that it was made with, or the size that a stand-in passes for. Pixels that a
    /// source gives after a lost context are stretched to it.
    Size getSize() const { return size_; }
    /// For a picture that could not be had, which was reported when it was asked for.
    bool isStandIn() const { return standIn_; }
    /// Whether the GL took the pixels it was last given, which it refuses when out of memory or
    /// when they are larger than it can hold.
    bool isUploaded() const { return uploaded_; }
    unsigned getName() const { return name_; }

protected:
    void setSource(Source source) { source_ = std::move(source); }

private:
    void restore() override { upload(source_()); }
    void upload(const Image& image);

    Source source_;
    Size size_;
    AlphaMap alphaMap_;
    unsigned name_ = 0;
    bool standIn_ = false;
    bool uploaded_ = false;
};

}  // namespace floe
