#include <bitset>

#include "audio/Mixer.h"
#include "io/Files.h"

namespace floe {
namespace {

class SilentMixer : public Mixer {
public:
    bool loadEffect(const std::string& path) override { return fileExists(path); }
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
