#include <SDL.h>

#include <bitset>

#include "audio/Mixer.h"
#include "io/Files.h"

namespace floe {
namespace {

/// Whether the device's mixer could take the effect: it decodes the wave with SDL and converts
/// the samples to what the device plays.
bool canMix(std::string_view wave) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* const source = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) return false;
    SDL_FreeWAV(samples);
    SDL_AudioCVT conversion;
    return SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                             Mixer::kOutputChannels, Mixer::kSampleRate) >= 0;
}

class SilentMixer : public Mixer {
public:
    bool loadEffect(const std::string& /*path*/, std::string_view wave) override {
        return canMix(wave);
    }
    void play(int channel, const std::string& /*path*/, bool loop) override {
        looping_[channel] = loop;
    }
    void stop(int channel) override { looping_[channel] = false; }
    void setPaused(int /*channel*/, bool /*paused*/) override {}
    bool isBusy(int channel) const override { return looping_[channel]; }

    bool playMusic(const std::string& path, bool /*loop*/) override { return fileExists(path); }
    void stopMusic() override {}
    void setMusicPaused(bool /*paused*/) override {}

private:
    std::bitset<kChannels> looping_;
};

}  // namespace

std::unique_ptr<Mixer> makeSilentMixer() {
    return std::make_unique<SilentMixer>();
}

}  // namespace floe
