#include "audio/Wave.h"

#include <cstddef>
#include <cstdint>

namespace floe {
namespace {

constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kSmallestFormat = 16;
/// What a writer that cannot go back to the header leaves for the size of the samples: the
/// largest size, or, from sox, a round one under 2 GiB.
constexpr std::uint32_t kUnknownSize = 0xFFFFFFFF;
constexpr std::uint32_t kSoxUnknownSize = 0x7FFFF000;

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
    // Decoders go by the chunks; the size in the RIFF header tells only whether the file was
    // written as a stream, when it claims more than there is.
    const bool streamed = littleEndian(bytes, 4, 4) > bytes.size() - kChunkHeader;
    bool formatKnown = false;
    for (std::size_t at = 12; at <= bytes.size() && bytes.size() - at >= kChunkHeader;) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t length = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        // A stream's samples run to its end, however many there are.
        const bool unknown = length == kUnknownSize || length == kSoxUnknownSize;
        if (id == "data" && streamed && unknown) return formatKnown;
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
