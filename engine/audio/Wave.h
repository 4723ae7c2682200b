#pragma once

#include <cstdint>
#include <string_view>

namespace floe {

/// RIFF counts the bytes after its first eight in 32 bits.
inline constexpr std::size_t kLargestWave = 8 + std::size_t{UINT32_MAX};

/// Whether the bytes are a RIFF WAVE with a usable format and every sample that its header claims.
/// A decoder makes room for what the header claims, so a file cut short, or one that claims far
/// more than it holds, must not reach one. A file written as a stream, whose sizes were left
/// unknown, holds whatever samples are there.
bool isWholeWave(std::string_view bytes);

}  // namespace floe
