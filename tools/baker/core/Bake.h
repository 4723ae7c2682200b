#pragma once

#include <filesystem>

#include "baker/core/BakeCache.h"
#include "baker/core/BakedFiles.h"
#include "baker/core/JobList.h"
#include "baker/core/TargetSize.h"

namespace floe {

struct BakeOptions {
    std::filesystem::path assets;
    std::filesystem::path resources;
    std::filesystem::path cache;
    TargetSize size;
    int threads = 1;
};

// What the steps of one bake share. A step reads its sources at once, so that a fault shows early,
// and leaves the slow work to jobs.
struct Bake {
    explicit Bake(const BakeOptions& options) : options(options), cache(options.cache) {}

    const BakeOptions options;
    const BakeCache cache;
    BakedFiles files;
    JobList jobs;
    JobList laterJobs;  // begun when all of `jobs` are done
};

}  // namespace floe
