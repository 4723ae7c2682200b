#include "audio/Wave.h"

#include <cstddef>
#include <cstdint>

namespace floe {
namespace {

constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kSmallestFormat = 16;

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// Channels, rate and the size of a block of samples; the encoding is the decoder's business.
bool isUsableFormat(std::string_view format) {
    return format.size() >= kSmallestFormat && littleEndian(format, 2, 2) > 0 &&
           littleEndian(format, 4, 4) > 0 && littleEndian(format, 12, 2) > 0;
}

}  // namespace

bool isWholeWave(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE")
        return false;
    bool formatKnown = false;
    // The size in the RIFF header is left alone: decoders go by the chunks.
    for (std::size_t at = 12; at <= bytes.size() && bytes.size() - at >= kChunkHeader;) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t length = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        if (length > bytes.size() - body) return false;
        if (id == "fmt ") formatKnown = isUsableFormat(bytes.substr(body, length));
        // Its samples follow their format.
        if (id == "data") return formatKnown;
        // Chunks begin on even bytes.
        at = body + length + length % 2;
    }
    return false;
}

}  // namespace floe
