/*
 * Splits a signal into low, middle and high bands, one sample at a time; the state carries over,
 * so each signal needs its own filter.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "baker/sound/Samples.h"

namespace floe {

// A state-variable filter, which stays stable however fast its frequency is swept.
class ResonantFilter {
public:
    struct Bands {
        double low, band, high;
    };

    Bands pass(double input, double hertz, double q) {
        // The cap, 19845 hertz, keeps the tangent away from its pole at half the sample rate.
        const double g = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
        const double high = (input - (1 / q + g) * first_ - second_) / (1 + g / q + g * g);
        const double band = g * high + first_;
        const double low = g * band + second_;
        first_ = g * high + band;
        second_ = g * band + low;
        // Dividing by q gives the band a gain of 1 at its centre.
        return {low, band / q, high};
    }

private:
    double first_ = 0;
    double second_ = 0;
};

}  // namespace floe
