#include "audio/Wave.h"

#include <cstdint>
#include <string_view>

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

void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

/// Channels, rate, the size of a block of samples and the bits of one; the encoding is the
/// decoder's business.
bool isUsableFormat(std::string_view format) {
    return format.size() >= kSmallestFormat && littleEndian(format, 2, 2) > 0 &&
           littleEndian(format, 4, 4) > 0 && littleEndian(format, 12, 2) > 0 &&
           littleEndian(format, 14, 2) > 0;
}

/// Counted as though each sample took its bits and no more: a coded form that keeps a header in
/// each block holds fewer.
bool lastsAnEffect(std::string_view format, std::size_t sampleBytes) {
    const std::uint64_t bitsOfAFrame =
        std::uint64_t{littleEndian(format, 2, 2)} * littleEndian(format, 14, 2);
    const std::uint64_t frames = std::uint64_t{sampleBytes} * 8 / bitsOfAFrame;
    return frames <= std::uint64_t{kLongestEffectSeconds} * littleEndian(format, 4, 4);
}

}  // namespace

std::optional<std::string> wholeWave(std::string bytes) {
    const std::string_view view = bytes;
    if (view.size() < 12 || !view.starts_with("RIFF") || view.substr(8, 4) != "WAVE")
        return std::nullopt;
    // Decoders go by the chunks; the size in the RIFF header tells only whether the file was
    // written as a stream, when it claims more than there is.
    const bool streamed = littleEndian(view, 4, 4) > view.size() - kChunkHeader;
    std::string_view format;
    for (std::size_t at = 12; at <= view.size() && view.size() - at >= kChunkHeader;) {
        const std::string_view id = view.substr(at, 4);
        std::size_t length = littleEndian(view, at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        // A stream's samples run to its end, however many there are, and a decoder, which makes
        // room for the size it reads, is told how many that is.
        const bool unknown = length == kUnknownSize || length == kSoxUnknownSize;
        if (id == "data" && streamed && unknown && view.size() - kChunkHeader <= UINT32_MAX) {
            length = view.size() - body;
            putLittleEndian(bytes, 4, static_cast<std::uint32_t>(view.size() - kChunkHeader));
            putLittleEndian(bytes, at + 4, static_cast<std::uint32_t>(length));
        }
        if (length > view.size() - body) return std::nullopt;
        if (id == "fmt ") {
            format = view.substr(body, length);
            if (!isUsableFormat(format)) format = {};
        }
        // Its samples follow their format.
        if (id == "data") {
            if (format.empty() || !lastsAnEffect(format, length)) return std::nullopt;
            return bytes;
        }
        // Chunks begin on even bytes.
        at = body + length + length % 2;
    }
    return std::nullopt;
}

}  // namespace floe
