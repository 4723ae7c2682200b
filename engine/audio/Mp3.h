#pragma once

#include <cstddef>
#include <string_view>

namespace floe {

/// A track is read whole once, to be looked at, before the mixer streams it: ten minutes at
/// 320 kbit/s, the most that an MP3 holds, is 24 MB, where a screen's tune loops after a few.
/// Ours are at most 1.1 MB.
inline constexpr std::size_t kLargestTrack = std::size_t{32} << 20;

/// Whether the bytes are an MP3 that the mixer's decoder opens and that is not cut short: it
/// reads at least as many frames as the first one counts, where a Xing, Info or VBRI header
/// counts them, and its last frame ends before the ID3v1, APE and Lyrics3 tags that may follow,
/// with no frame cut short after it. The mixer refuses a track whose closing tags are damaged.
/// Whatever else follows the frames is no part of the track.
bool isWholeMp3(std::string_view bytes);

}  // namespace floe
