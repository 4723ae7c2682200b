#pragma once

#include <cstddef>
#include <string_view>

namespace floe {

/// A track is read whole once, to be looked at, before the mixer streams it: twenty minutes at
/// 320 kbit/s. Ours are at most 1.1 MB.
inline constexpr std::size_t kLargestTrack = 48'000'000;

/// Whether the bytes are an MP3 that is not cut short: after any ID3 tag, a run of frames of one
/// kind, the last of them whole, and at least as many of them as the file's Xing, Info or VBRI
/// header counts, should it have one. Whatever follows the frames is taken for tags.
bool isWholeMp3(std::string_view bytes);

}  // namespace floe
