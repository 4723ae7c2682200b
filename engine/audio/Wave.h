#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace floe {

/// An effect is a short sound, and the mixer holds it whole, converted to the device's rate: it
/// may last a minute. Its length, not its size, tells what converting it costs: at a rate of a
/// few hertz, a few kilobytes of samples would take gigabytes.
inline constexpr int kLongestEffectSeconds = 60;
/// A minute of 32-bit stereo at 48 kHz, the finest that an editor exports for a game, is 23 MB.
/// Ours are at most 212 KB.
inline constexpr std::size_t kLargestEffect = std::size_t{32} << 20;

/// The bytes, as a decoder should have them, if they are a RIFF WAVE with a usable format and
/// every sample that its header claims, of an effect no longer than an effect may be. A decoder
/// makes room for what the header claims, so a file cut short, or one that claims far more than
/// it holds, must not reach one. A file written as a stream, whose sizes were left unknown, holds
/// whatever samples are there; it comes back with its sizes set to what it holds.
std::optional<std::string> wholeWave(std::string bytes);

}  // namespace floe
