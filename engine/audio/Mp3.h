#pragma once

#include <cstddef>
#include <string_view>

namespace floe {

/// A track is read whole once, to be looked at, before the mixer streams it: ten minutes at
/// 320 kbit/s, the most that an MP3 holds, is 24 MB, where a screen's tune loops after a few.
/// Ours are at most 1.1 MB.
inline constexpr std::size_t kLargestTrack = std::size_t{32} << 20;

/// Whether the bytes are an MP3 that the mixer's decoder opens and that is not cut short. The
/// decoder is given the bytes before the ID3v1, APE and Lyrics3 tags that may close the track, as
/// the mixer gives them, which refuses a track whose closing tags are damaged. It must read at
/// least as many frames as a Xing, Info or VBRI header in the first one counts, and no frame cut
/// short may follow the last one it reads. Whatever else follows the frames is no part of the
/// track.
bool isWholeMp3(std::string_view bytes);

}  // namespace floe
