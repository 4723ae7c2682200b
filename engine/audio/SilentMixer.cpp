#include <SDL.h>

#include <bitset>
#include <map>

#include "audio/Mixer.h"
#include "io/Files.h"

namespace floe {
namespace {

/// Whether the device's mixer could take the effect: it decodes the file with SDL and converts
/// the samples to what the device plays.
bool canMix(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &samples, &length) == nullptr) return false;
    SDL_FreeWAV(samples);
    SDL_AudioCVT conversion;
    return SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                             Mixer::kOutputChannels, Mixer::kSampleRate) >= 0;
}

class SilentMixer : public Mixer {
public:
    bool loadEffect(const std::string& path) override {
        const auto [entry, isNew] = mixable_.try_emplace(path);
        if (isNew) entry->second = canMix(path);
        return entry->second;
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
    std::map<std::string, bool> mixable_;
    std::bitset<kChannels> looping_;
};

}  // namespace

std::unique_ptr<Mixer> makeSilentMixer() {
    return std::make_unique<SilentMixer>();
}

}  // namespace floe
