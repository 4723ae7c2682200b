/*
 * Fills two job queues from the steps, runs them one after the other, and writes the collected
 * files to the resource folder only at the very end.
 */
#include "baker/Baker.h"

#include "baker/Levels.h"
#include "baker/art/Particles.h"
#include "baker/art/Pictures.h"
#include "baker/core/SourceError.h"
#include "baker/sound/Effects.h"
#include "baker/sound/Tunes.h"
#include "baker/text/BitmapFonts.h"
#include "baker/text/Texts.h"
#include "baker/text/Typefaces.h"

namespace floe {
namespace {

// Jobs begin in this order, so the steps with the longest ones come first.
using BakeStep = void (*)(Bake&);
constexpr BakeStep kSteps[] = {
    bakeTunes,     bakePictures,    bakeEffects, bakeParticles,
    bakeTypefaces, bakeBitmapFonts, bakeTexts,   bakeLevels,
};

}  // namespace

int bakeAssets(const BakeOptions& options) {
    if (!std::filesystem::is_directory(options.assets)) {
        throw SourceError(options.assets, "is not a folder");
    }
    Bake bake(options);
    for (const BakeStep step : kSteps) step(bake);
    bake.jobs.run(options.threads);
    // These jobs rely on the results of the first queue: atlases take their frames from the cache,
    // and particle systems look for their picture among the added files.
    bake.laterJobs.run(options.threads);
    return bake.files.store(options.resources);
}

}  // namespace floe
