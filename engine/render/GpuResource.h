#pragma once

namespace floe {

/// Something that lives in the GL context. Each registers itself, so that one loop brings them all
/// back after the context was lost.
class GpuResource {
public:
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    static void restoreAll();
    static int getLiveCount();

protected:
    GpuResource();
    virtual ~GpuResource();

    /// The old GL names are void, and may already belong to others: never delete them.
    virtual void restore() = 0;
};

}  // namespace floe
