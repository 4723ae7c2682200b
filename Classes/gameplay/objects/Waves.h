#pragma once

#include <span>
#include <string>

#include "scene/Sprite.h"

// The rhythms in which the rings around things on the water fade. Waves count from the inside.
namespace floe {

using Waves = std::span<const Ref<Sprite>>;

/// "crate_n" and 0 give "crate_n_wave_1.png".
std::string waveFrame(std::string_view stem, std::size_t index);

/// Up to three waves, one after another every 4.5 s.
void startRollingWaves(Waves waves);
/// Gives them the opacities with which that rhythm begins.
void primeRollingWaves(Waves waves);
/// Two waves out of step, around the spring's terrain.
void startLappingWaves(Waves waves);
/// Two waves against each other, around small things. Starts them over if they are running.
void startBobbingWaves(Waves waves);

/// Up to 0.4 s, so that neighbours do not pulse as one.
float randomWaveDelay();

}  // namespace floe
