#include <SDL_mixer.h>

#include <cstdlib>

#include "Fuzzing.h"
#include "audio/Mixer.h"
#include "audio/Mp3.h"

// The sound device that plays to nowhere, opened as the game opens its own.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const auto mixer = floe::openDeviceMixer();
    floe::require(mixer != nullptr, "a sound device");
    return 0;
}

// A track goes to the decoder only if it is a whole MP3, as Audio gives it, and is let go of here
// by the call that the mixer makes. One that passes for whole was judged by the decoder that
// the mixer opens it with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace floe;
    const std::string_view bytes = asBytes(data, size);
    if (!isWholeMp3(bytes)) return 0;
    Mix_Music* const music = Mix_LoadMUS(fuzzFolder().write("input.mp3", bytes).c_str());
    require(music != nullptr, "the mixer opens a whole track");
    Mix_FreeMusic(music);
    return 0;
}
