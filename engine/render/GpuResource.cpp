/*
 * Keeps a list of all live GL resources, which restoreAll walks, so no restore may create or
 * destroy one of them.
 */
#include "render/GpuResource.h"

#include <vector>

namespace floe {
namespace {

std::vector<GpuResource*> resources;

}  // namespace

GpuResource::GpuResource() {
    resources.push_back(this);
}

GpuResource::~GpuResource() {
    std::erase(resources, this);
}

void GpuResource::restoreAll() {
    for (GpuResource* resource : resources) resource->restore();
}

int GpuResource::getLiveCount() {
    return static_cast<int>(resources.size());
}

}  // namespace floe
