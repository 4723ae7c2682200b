#pragma once

#include <string_view>

namespace floe {

/// Whether the bytes are an MP3 that is not cut short: after any ID3 tag, a run of frames of one
/// kind, the last of them whole, and at least as many of them as the file's Xing, Info or VBRI
/// header counts, should it have one. Whatever follows the frames is taken for tags.
bool isWholeMp3(std::string_view bytes);

}  // namespace floe
