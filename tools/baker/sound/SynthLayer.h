#pragma once

#include <random>

#include "baker/sound/RecipeSettings.h"
#include "baker/sound/Samples.h"

namespace floe {

// One line of a recipe: a wave, filtered and shaped, that is struck once or many times.
// docs/assets.md explains the settings.
class SynthLayer {
public:
    explicit SynthLayer(const SourceLine& line);

    void playInto(Samples& sound, std::mt19937& random) const;

private:
    // `step` is the phase gained in a sample; both are in cycles.
    using Wave = double (*)(double phase, double step, std::mt19937& random);

    void addStrike(Samples& sound, double start, double semitones, double gain,
                   std::mt19937& random) const;
    Samples oscillate(double transposition, std::mt19937& random) const;
    void filter(Samples& strike, double transposition) const;
    double envelopeAt(double time) const;

    Wave wave_ = nullptr;
    Numbers at_{0}, notes_{0}, gain_{1}, scatter_;
    Numbers length_{0.2}, attack_{0.002}, decay_, release_{0.02}, tremolo_{0, 0};
    Numbers pitch_{440}, partials_{1}, vibrato_{0, 0}, fm_{0, 0};
    Numbers lowpass_, bandpass_, highpass_, formants_, q_{0.7};
};

}  // namespace floe
