#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace floe {

/// The sound device: numbered channels for effects, and one track of music. Paths are full ones.
class Mixer {
public:
    static constexpr int kChannels = 32;
    /// What the device plays: 16-bit samples in stereo at this rate.
    static constexpr int kSampleRate = 44100;
    static constexpr int kOutputChannels = 2;

    virtual ~Mixer() = default;

    /// Decodes the wave, the bytes of the file at `path`, which names it from then on. False for
    /// a damaged one.
    virtual bool loadEffect(const std::string& path, std::string_view wave) = 0;
    /// The effect must have been loaded.
    virtual void play(int channel, const std::string& path, bool loop) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    /// Playing or paused.
    virtual bool isBusy(int channel) const = 0;

    /// False for a missing or damaged file.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
};

/// The machine's sound device, or none if it has none.
std::unique_ptr<Mixer> openDeviceMixer();

/// Plays nothing: an effect is over at once, unless it loops. It refuses the effects that the
/// device's mixer could not decode.
std::unique_ptr<Mixer> makeSilentMixer();

}  // namespace floe
