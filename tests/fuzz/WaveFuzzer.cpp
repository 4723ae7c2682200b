#include <SDL_mixer.h>

#include <cstdlib>

#include "Fuzzing.h"
#include "audio/Mixer.h"
#include "audio/Wave.h"

// The sound device that plays to nowhere, opened as the game opens its own. A mixer keeps what it
// loads for good, so each input is decoded and let go of here, by the call that the mixer makes.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const auto mixer = floe::openDeviceMixer();
    floe::require(mixer != nullptr, "a sound device");
    return 0;
}

// The file goes to the decoder only if it is a whole wave no larger than an effect, and as Audio
// gives it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace floe;
    if (size > kLargestEffect) return 0;
    const auto wave = wholeWave(std::string(asBytes(data, size)));
    if (!wave) return 0;
    const int length = static_cast<int>(wave->size());
    Mix_FreeChunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave->data(), length), 1));
    return 0;
}
