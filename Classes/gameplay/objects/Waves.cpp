/*
 * Fades sets of wave sprites in endless rounds. A rhythm pairs a first opacity with one round of
 * fades, and wave i takes rhythm i. Starting sets the first opacities, stops whatever ran on the
 * sprites and repeats the rounds.
 */
#include "gameplay/objects/Waves.h"

#include "services/Random.h"

namespace floe {
namespace {

constexpr float kBeat = 1.5f;

struct Rhythm {
    std::uint8_t firstOpacity;
    Action round;
};

std::span<const Rhythm> rollingRhythms() {
    // The peak moves inwards: the third wave is full at 0 s, the second at 1.5 s, the first at 3
    // s.
    static const Rhythm kRhythms[] = {
        {128, sequence(delay(kBeat), fadeTo(kBeat, 255), fadeTo(kBeat, 128))},
        {0, sequence(fadeTo(kBeat, 255), fadeTo(kBeat, 0), delay(kBeat))},
        {255, sequence(fadeTo(kBeat, 0), delay(kBeat), fadeTo(kBeat, 255))},
    };
    return kRhythms;
}

// Needs at least as many rhythms as waves; with fewer waves the last rhythms go unused.
void prime(Waves waves, std::span<const Rhythm> rhythms) {
    for (std::size_t i = 0; i < waves.size(); ++i) waves[i]->setOpacity(rhythms[i].firstOpacity);
}

void start(Waves waves, std::span<const Rhythm> rhythms) {
    prime(waves, rhythms);
    for (std::size_t i = 0; i < waves.size(); ++i) {
        waves[i]->stopActions();
        waves[i]->run(forever(rhythms[i].round));
    }
}

}  // namespace

std::string waveFrame(std::string_view stem, std::size_t index) {
    return std::string(stem) + "_wave_" + std::to_string(index + 1) + ".png";
}

void startRollingWaves(Waves waves) {
    start(waves, rollingRhythms());
}

void primeRollingWaves(Waves waves) {
    prime(waves, rollingRhythms());
}

void startLappingWaves(Waves waves) {
    static const Rhythm kRhythms[] = {
        {255, sequence(delay(kBeat), fadeTo(kBeat, 128), fadeTo(kBeat, 255))},
        {255, sequence(fadeTo(1, 0), fadeTo(1, 255), delay(1))},
    };
    start(waves, kRhythms);
}

void startBobbingWaves(Waves waves) {
    // The second wave's first fade only holds 255; from the next round on it rises from 0 while
    // the first wave sinks.
    static const Rhythm kRhythms[] = {
        {255, sequence(fadeTo(kBeat, 128), fadeTo(kBeat, 255))},
        {255, sequence(fadeTo(kBeat, 255), fadeTo(kBeat, 0))},
    };
    start(waves, kRhythms);
}

float randomWaveDelay() {
    return randomWhole(5) * 0.1f;
}

}  // namespace floe
