/*
 * Plays effects and music through SDL_mixer. `openDeviceMixer` starts SDL's audio and opens the
 * device before it builds the mixer, whose destructor undoes both, so a mixer exists only while
 * the device is open. Effects are decoded once into a map keyed by path and played from there;
 * music is opened from its file at each start, and a single owner holds the current track.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

#include "audio/Mixer.h"

namespace floe {
namespace {

constexpr int kBufferFrames = 1024;
// Headroom for several effects on top of the music.
constexpr int kEffectVolume = MIX_MAX_VOLUME * 3 / 4;
constexpr int kMusicVolume = MIX_MAX_VOLUME * 5 / 8;

/// Sound drivers and the MP3 decoder write pages about a missing device or a damaged file straight
/// to standard error. While one of these lives, that goes nowhere; we report the outcome ourselves.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (original_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrors() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;

private:
    // Initialised before the constructor's body runs, so it keeps the real standard error that
    // `dup2` then replaces.
    int original_ = dup(STDERR_FILENO);
};

class DeviceMixer : public Mixer {
public:
    DeviceMixer() {
        // The channels come first, since `Mix_Volume` with -1 sets only those that exist.
        Mix_AllocateChannels(kChannels);
        Mix_Volume(-1, kEffectVolume);
        Mix_VolumeMusic(kMusicVolume);
    }

    ~DeviceMixer() override {
        // Music and chunks are freed while SDL_mixer is still open, as it needs them to be.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadEffect(const std::string& path, std::string_view wave) override {
        // A wave that cannot be decoded leaves a null entry, so a later call for its path returns
        // false without trying again.
        const auto [entry, isNew] = effects_.try_emplace(path, nullptr, Mix_FreeChunk);
        if (isNew) {
            SDL_RWops* const source =
                SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
            entry->second.reset(Mix_LoadWAV_RW(source, 1));
        }
        return entry->second != nullptr;
    }

    void play(int channel, const std::string& path, bool loop) override {
        Mix_PlayChannel(channel, effects_.at(path).get(), loop ? -1 : 0);
    }

    void stop(int channel) override { Mix_HaltChannel(channel); }
    void setPaused(int channel, bool paused) override {
        (paused ? Mix_Pause : Mix_Resume)(channel);
    }
    bool isBusy(int channel) const override { return Mix_Playing(channel) != 0; }

    bool playMusic(const std::string& path, bool loop) override {
        const MutedErrors muted;
        music_.reset(Mix_LoadMUS(path.c_str()));
        // This number counts playings, where `Mix_PlayChannel` counts repeats after the first:
        // once is 1 here but 0 there.
        return music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
    }

    // Freeing a track also halts it.
    void stopMusic() override { music_.reset(); }
    void setMusicPaused(bool paused) override { (paused ? Mix_PauseMusic : Mix_ResumeMusic)(); }

private:
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

}  // namespace

std::unique_ptr<Mixer> openDeviceMixer() {
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(Mixer::kSampleRate, MIX_DEFAULT_FORMAT, Mixer::kOutputChannels,
                      kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<DeviceMixer>();
}

}  // namespace floe
