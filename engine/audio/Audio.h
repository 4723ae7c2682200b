#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/Mixer.h"

namespace floe {

/// Names one playing of an effect. Handles are not reused and fit a float exactly; 0 is none, and
/// a stale one does nothing.
using SoundHandle = unsigned;

/// Effects and music by their names among the resources. An effect is a RIFF WAVE, a track of
/// music an MP3; one that is missing, cut short or cannot be decoded is reported, whichever mixer
/// plays, and is silent.
class Audio {
public:
    explicit Audio(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

    void preloadEffect(const std::string& name);
    SoundHandle playEffect(const std::string& name, bool loop);
    void stopEffect(SoundHandle handle);
    void pauseEffect(SoundHandle handle) { setPaused(handle, true); }
    void resumeEffect(SoundHandle handle) { setPaused(handle, false); }

    void playMusic(const std::string& name, bool loop);
    void stopMusic();

    /// Holds everything while the game is in the background. Coming back leaves paused what the
    /// game itself has paused.
    void setSuspended(bool suspended);
    void stopAll();

    /// The track that is playing, or "".
    const std::string& getMusic() const { return music_; }
    /// The effects that can be heard now.
    std::vector<std::string> getAudibleEffects() const;
    /// Paused ones too.
    int getBusyChannels() const;
    /// Hears the name of every effect that starts.
    void setObserver(std::function<void(const std::string&)> observer);

private:
    struct Voice {
        SoundHandle handle = 0;
        std::string name;
        bool paused = false;
    };

    /// Read and given to the mixer once for each name.
    bool load(const std::string& name);
    /// Read once for each name.
    bool isWholeTrack(const std::string& name);
    int channelOf(SoundHandle handle) const;
    int freeChannel() const;
    void setPaused(SoundHandle handle, bool paused);
    void applyPause(int channel);

    std::unique_ptr<Mixer> mixer_;
    std::array<Voice, Mixer::kChannels> voices_;
    std::function<void(const std::string&)> observer_;
    std::map<std::string, bool> loaded_;
    std::map<std::string, bool> wholeTracks_;
    std::string music_;
    SoundHandle lastHandle_ = 0;
    bool suspended_ = false;
};

Audio& audio();

}  // namespace floe
