/*
 * Holds the arithmetic on sample buffers that the synthesis shares: mixing, folding into a loop,
 * levelling and packing as a 16-bit WAV.
 */
#include "baker/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace floe {
namespace {

// Leaves room for the overshoot of resampling and of MP3.
constexpr double kHighestPeak = 0.8;

double loudestRms(const Samples& samples, size_t window) {
    double sum = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        // The sum slides along: each step adds one square and drops the one that leaves the
        // window. A sound shorter than the window is measured as if silence followed it.
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        most = std::max(most, sum);
    }
    return std::sqrt(most / static_cast<double>(window));
}

std::string littleEndian(size_t value, int bytes) {
    std::string text;
    // The lowest byte goes first. A negative sample arrives wrapped round, and its low two bytes
    // are still its 16-bit form.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
}

std::string chunk(const std::string& name, const std::string& body) {
    return name + littleEndian(body.size(), 4) + body;
}

}  // namespace

size_t samplesIn(double seconds) {
    return std::lround(seconds * kSampleRate);
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void mix(Samples& into, const Samples& part, size_t start, double gain) {
    into.resize(std::max(into.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) into[start + i] += static_cast<float>(gain * part[i]);
}

Samples foldedIntoLoop(const Samples& samples, size_t length) {
    Samples loop(length);
    // With a length of 100, sample 250 lands on 50. The length must not be zero; a shorter sound
    // is filled up with silence.
    for (size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
    return loop;
}

void setLoudness(Samples& samples, double decibels, size_t window) {
    const double peak = peakOf(samples);
    // Silence has no loudness to scale and would divide by zero below.
    if (peak == 0) return;
    const double gain =
        std::min(fromDecibels(decibels) / loudestRms(samples, window), kHighestPeak / peak);
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

std::string toWav(const Samples& samples, int channels) {
    constexpr int kPcm = 1, kBits = 16;
    const size_t frameBytes = channels * kBits / 8;
    const std::string format = littleEndian(kPcm, 2) + littleEndian(channels, 2) +
                               littleEndian(kSampleRate, 4) +
                               littleEndian(kSampleRate * frameBytes, 4) +
                               littleEndian(frameBytes, 2) + littleEndian(kBits, 2);
    std::string data;
    // Samples must lie within -1 to 1 here, as larger ones would wrap round in 16 bits.
    for (const float sample : samples) data += littleEndian(std::lround(sample * INT16_MAX), 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace floe
