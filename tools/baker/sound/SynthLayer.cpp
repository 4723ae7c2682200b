/*
 * Plays one line of a recipe: its first word picks a wave and the rest fill the settings. playInto
 * turns the start times into strikes, or into a scatter of grains for each. A strike is
 * oscillated, filtered, shaped by the envelope, scaled to its gain and mixed in at its start. One
 * generator serves all the draws, so their order is part of the sound.
 */
#include "baker/sound/SynthLayer.h"

#include <map>

#include "baker/sound/ResonantFilter.h"

namespace floe {
namespace {

constexpr double kCycle = 2 * std::numbers::pi;
constexpr double kHighestPitch = 18000;
constexpr double kFormantQ = 6;

// From 0 to 1. The standard distributions differ between libraries; the generator does not.
double chance(std::mt19937& random) {
    return static_cast<double>(random()) / std::mt19937::max();
}

// The waves share one signature so that a table can hold them: the phase in cycles, its step per
// sample, and the generator.
double sine(double phase, double, std::mt19937&) {
    return std::sin(kCycle * phase);
}

double triangle(double phase, double, std::mt19937&) {
    // The arcsine runs between plus and minus a quarter cycle in radians, which the factor
    // stretches to -1 and 1.
    return std::asin(std::sin(kCycle * phase)) * 4 / kCycle;
}

// The jump is rounded over two samples, or it would alias.
double saw(double phase, double step, std::mt19937&) {
    const double t = phase - std::floor(phase);
    // Each term reaches one step from the jump, and both sides meet at 0: just after it -1 + 1,
    // just before it 1 - 1.
    const double after = std::max(0.0, 1 - t / step), before = std::max(0.0, 1 - (1 - t) / step);
    return 2 * t - 1 + after * after - before * before;
}

double noise(double, double, std::mt19937& random) {
    return 2 * chance(random) - 1;
}

// The points lie evenly along the way, and frequencies glide by equal intervals between them.
double glide(const Numbers& points, double progress) {
    // Halfway from 200 to 800 this gives 400. The list must not be empty, and its points must be
    // above zero for the ratio. A single point holds throughout.
    const double place = progress * static_cast<double>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], place - std::floor(place));
}

double timeOf(size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

double quarterSine(double share) {
    return std::sin(std::clamp(share, 0.0, 1.0) * kCycle / 4);
}

void sweep(Samples& samples, const Numbers& curve, double transposition, double q,
           double ResonantFilter::Bands::*band) {
    // No curve means that the line did not ask for this filter, and the samples pass unchanged.
    if (curve.empty()) return;
    ResonantFilter filter;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double hertz = transposition * glide(curve, timeOf(i) / timeOf(samples.size()));
        samples[i] = static_cast<float>(filter.pass(samples[i], hertz, q).*band);
    }
}

}  // namespace

SynthLayer::SynthLayer(const SourceLine& line) {
    static const std::map<std::string, Wave> kWaves = {
        {"sine", sine}, {"triangle", triangle}, {"saw", saw}, {"noise", noise}};
    if (!kWaves.contains(line.words[0])) line.fail("unknown wave " + line.words[0]);
    wave_ = kWaves.at(line.words[0]);
    // Each row gives name, target, count, least and most. The lower limits keep zero out of the
    // lengths, times and pitches that are divided by later on.
    const RecipeSetting settings[] = {
        {"at", &at_, 0, 0, 10},
        {"notes", &notes_, 0, -48, 48},
        {"gain", &gain_, 0, 0.001, 10},
        {"scatter", &scatter_, 3, 0, 200},
        {"length", &length_, 1, 0.001, 10},
        {"attack", &attack_, 1, 0.0001, 10},
        {"decay", &decay_, 1, 0.001, 10},
        {"release", &release_, 1, 0.0001, 10},
        {"tremolo", &tremolo_, 2, 0, 1000},
        {"pitch", &pitch_, 0, 1, kHighestPitch},
        {"partials", &partials_, 0, 0.1, 100},
        {"vibrato", &vibrato_, 2, 0, 1000},
        {"fm", &fm_, 2, 0, 100},
        {"lowpass", &lowpass_, 0, 20, kHighestPitch},
        {"bandpass", &bandpass_, 0, 20, kHighestPitch},
        {"highpass", &highpass_, 0, 20, kHighestPitch},
        {"formants", &formants_, 0, 20, kHighestPitch},
        {"q", &q_, 1, 0.1, 100},
    };
    readRecipeSettings(line, settings);
}

void SynthLayer::playInto(Samples& sound, std::mt19937& random) const {
    for (size_t i = 0; i < at_.size(); ++i) {
        // Shorter lists start again: three times with notes 0 and 7 play 0, 7, 0.
        const double note = notes_[i % notes_.size()], gain = gain_[i % gain_.size()];
        if (scatter_.empty()) {
            addStrike(sound, at_[i], note, gain, random);
            continue;
        }
        // Like debris, the grains thin out and weaken as time goes on.
        for (int grain = 0; grain < scatter_[0]; ++grain) {
            // Each grain draws its place within its own slot, and the power widens the gaps: the
            // fifth of ten, drawn at 0.5, comes at 0.3 of the time rather than 0.45.
            const double lateness = std::pow((grain + chance(random)) / scatter_[0], 1.5);
            // The draws stand in separate statements because C++ leaves the order of a call's
            // arguments open, and another order would change the sound.
            const double detuning = scatter_[2] * noise(0, 0, random);
            const double strength = (1 - 0.8 * lateness) * (0.5 + 0.5 * chance(random));
            addStrike(sound, at_[i] + lateness * scatter_[1], note + detuning, gain * strength,
                      random);
        }
    }
}

// A gain is the strike's peak, whatever the filters have left of the wave.
void SynthLayer::addStrike(Samples& sound, double start, double semitones, double gain,
                           std::mt19937& random) const {
    const double transposition = std::exp2(semitones / 12);
    Samples strike = oscillate(transposition, random);
    filter(strike, transposition);
    for (size_t i = 0; i < strike.size(); ++i) {
        strike[i] *= static_cast<float>(envelopeAt(timeOf(i)));
    }
    // A strike with nothing left in it is skipped, as there is no peak to divide by.
    if (const double peak = peakOf(strike); peak > 0) {
        mix(sound, strike, samplesIn(start), gain / peak);
    }
}

// As in a struck bar or bell, the higher partials are weaker and die sooner.
Samples SynthLayer::oscillate(double transposition, std::mt19937& random) const {
    Samples strike(samplesIn(length_[0]));
    double phase = 0;
    for (size_t i = 0; i < strike.size(); ++i) {
        const double time = timeOf(i);
        const double wobble = std::exp2(vibrato_[1] / 12 * std::sin(kCycle * vibrato_[0] * time));
        const double hertz = transposition * wobble * glide(pitch_, time / length_[0]);
        // The modulator runs on the note's own phase, so its ratio to the note holds while the
        // pitch glides.
        const double bent = phase + fm_[1] / kCycle * std::sin(kCycle * fm_[0] * phase);
        // Partials start at weights 1, 0.6, 0.36 and so on. After twice the decay time the factor
        // is 0.22, so the upper ones have all but gone.
        const double fading = decay_.empty() ? 0.6 : 0.6 * std::exp(-0.5 * time / decay_[0]);
        double weight = 1;
        for (const double ratio : partials_) {
            // Partials may be listed in any order, so a later one can still fit. A skipped one
            // does not use up a step of the fading.
            if (ratio * hertz > kHighestPitch) continue;
            const double value = wave_(ratio * bent, ratio * hertz / kSampleRate, random);
            strike[i] += static_cast<float>(weight * value);
            weight *= fading;
        }
        // Adding up the phase, rather than multiplying time by frequency, keeps the wave unbroken
        // as the pitch moves.
        phase += hertz / kSampleRate;
    }
    return strike;
}

void SynthLayer::filter(Samples& strike, double transposition) const {
    using Bands = ResonantFilter::Bands;
    // These three run in series, each on what the last one left.
    sweep(strike, lowpass_, transposition, q_[0], &Bands::low);
    sweep(strike, bandpass_, transposition, q_[0], &Bands::band);
    sweep(strike, highpass_, transposition, q_[0], &Bands::high);
    if (formants_.empty()) return;
    Samples voiced;
    for (const double formant : formants_) {
        Samples band = strike;
        // The formants each filter the same strike and are summed. They ignore the transposition,
        // so the resonances stay put when the note changes, as in a voice.
        sweep(band, {formant}, 1, kFormantQ, &Bands::band);
        mix(voiced, band, 0, 1);
    }
    strike = voiced;
}

double SynthLayer::envelopeAt(double time) const {
    // The fades multiply, so a strike shorter than attack and release together never reaches full
    // level.
    const double ends =
        quarterSine(time / attack_[0]) * quarterSine((length_[0] - time) / release_[0]);
    const double decay = decay_.empty() ? 1 : std::exp(-time / decay_[0]);
    // The tremolo starts at its lowest point: a depth of 0.5 swings between 0.5 and 1.
    const double flutter = 1 - tremolo_[1] * (0.5 + 0.5 * std::cos(kCycle * tremolo_[0] * time));
    return ends * decay * flutter;
}

}  // namespace floe
