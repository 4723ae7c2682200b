#include "audio/Audio.h"

#include <algorithm>

#include "audio/Mp3.h"
#include "audio/Wave.h"
#include "core/Report.h"
#include "io/Files.h"

namespace floe {
namespace {

/// The last whole number that a float tells from its neighbours.
constexpr SoundHandle kLastHandle = 1U << 24;
constexpr int kNoChannel = -1;

/// Why a sound is reported: a file that is no such file is refused unread.
std::string damage(const char* kind, const FileBytes& read) {
    return std::string("missing or damaged ") + kind + (read ? "" : ": " + read.error);
}

}  // namespace

bool Audio::load(const std::string& name) {
    const auto [entry, isNew] = loaded_.try_emplace(name);
    if (isNew) {
        // Looked at here, so that whichever mixer plays sees only sound that can be decoded, and
        // given to it as it was looked at.
        FileBytes read = readFile(resourcePath(name), kLargestEffect);
        const auto wave = read ? wholeWave(std::move(*read)) : std::nullopt;
        entry->second = wave && mixer_->loadEffect(resourcePath(name), *wave);
        if (!entry->second) reportMissing(name, damage("sound", read));
    }
    return entry->second;
}

bool Audio::isWholeTrack(const std::string& name) {
    const auto [entry, isNew] = wholeTracks_.try_emplace(name);
    if (isNew) {
        const auto read = readFile(resourcePath(name), kLargestTrack);
        entry->second = read && isWholeMp3(*read);
        if (!entry->second) reportMissing(name, damage("music", read));
    }
    return entry->second;
}

void Audio::preloadEffect(const std::string& name) {
    load(name);
}

SoundHandle Audio::playEffect(const std::string& name, bool loop) {
    const int channel = freeChannel();
    if (!load(name) || channel == kNoChannel || lastHandle_ == kLastHandle) return 0;
    voices_[channel] = {++lastHandle_, name};
    mixer_->play(channel, resourcePath(name), loop);
    applyPause(channel);
    if (observer_) observer_(name);
    return lastHandle_;
}

int Audio::freeChannel() const {
    for (int channel = 0; channel < Mixer::kChannels; ++channel) {
        if (!mixer_->isBusy(channel)) return channel;
    }
    return kNoChannel;
}

int Audio::channelOf(SoundHandle handle) const {
    const auto found = std::ranges::find(voices_, handle, &Voice::handle);
    return handle != 0 && found != voices_.end() ? static_cast<int>(found - voices_.begin())
                                                 : kNoChannel;
}

void Audio::stopEffect(SoundHandle handle) {
    if (const int channel = channelOf(handle); channel != kNoChannel) mixer_->stop(channel);
}

void Audio::setPaused(SoundHandle handle, bool paused) {
    const int channel = channelOf(handle);
    if (channel == kNoChannel) return;
    voices_[channel].paused = paused;
    applyPause(channel);
}

void Audio::applyPause(int channel) {
    mixer_->setPaused(channel, suspended_ || voices_[channel].paused);
}

void Audio::playMusic(const std::string& name, bool loop) {
    // Screens ask for their tune whenever they open; it should not start over each time.
    if (loop && name == music_) return;
    stopMusic();
    // The device's mixer reads a track as it plays, and would not see that it was cut short.
    if (!isWholeTrack(name)) return;
    if (!mixer_->playMusic(resourcePath(name), loop))
        return reportMissing(name, "missing or damaged music");
    music_ = name;
    mixer_->setMusicPaused(suspended_);
}

void Audio::stopMusic() {
    mixer_->stopMusic();
    music_.clear();
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    mixer_->setMusicPaused(suspended);
    for (int channel = 0; channel < Mixer::kChannels; ++channel) applyPause(channel);
}

void Audio::stopAll() {
    stopMusic();
    for (int channel = 0; channel < Mixer::kChannels; ++channel) mixer_->stop(channel);
}

std::vector<std::string> Audio::getAudibleEffects() const {
    std::vector<std::string> names;
    for (int channel = 0; channel < Mixer::kChannels && !suspended_; ++channel) {
        if (mixer_->isBusy(channel) && !voices_[channel].paused)
            names.push_back(voices_[channel].name);
    }
    return names;
}

int Audio::getBusyChannels() const {
    int count = 0;
    for (int channel = 0; channel < Mixer::kChannels; ++channel) count += mixer_->isBusy(channel);
    return count;
}

void Audio::setObserver(std::function<void(const std::string&)> observer) {
    observer_ = std::move(observer);
}

}  // namespace floe
