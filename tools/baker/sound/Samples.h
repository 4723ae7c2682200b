#pragma once

#include <string>
#include <vector>

namespace floe {

constexpr int kSampleRate = 44100;

// Sound from -1 to 1; the channels of a stereo sound alternate.
using Samples = std::vector<float>;

size_t samplesIn(double seconds);
double fromDecibels(double decibels);
double peakOf(const Samples& samples);

// `into` grows if it must.
void mix(Samples& into, const Samples& part, size_t start, double gain);

// Cuts to `length` and lays what rings on over the beginning, as it would sound when repeated.
Samples foldedIntoLoop(const Samples& samples, size_t length);

// Brings the loudest stretch of `window` samples to an RMS of `decibels`, or as near as it can
// come without clipping.
void setLoudness(Samples& samples, double decibels, size_t window);

std::string toWav(const Samples& samples, int channels);

}  // namespace floe
