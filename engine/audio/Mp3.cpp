#include "audio/Mp3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace floe {
namespace {

constexpr std::size_t kHeader = 4;
constexpr std::size_t kId3Header = 10;

/// Kilobits a second, by the index in the header: MPEG-1 layers I, II and III, then MPEG-2 and
/// 2.5 layer I, then their layers II and III.
constexpr std::array<std::array<int, 15>, 5> kBitRates = {{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
}};
constexpr std::array<int, 3> kMpeg1Rates = {44100, 48000, 32000};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Frame {
    /// The fields that stay the same from frame to frame: version, layer and sampling rate.
    std::uint32_t kind = 0;
    std::size_t length = 0;
    /// Where a Xing or Info header would begin, after the side information.
    std::size_t tagAt = 0;
};

/// The frame whose header begins the bytes. Free-format frames, which give no bit rate, are not
/// recognised.
std::optional<Frame> frameOf(std::string_view bytes) {
    if (bytes.size() < kHeader) return std::nullopt;
    const std::uint32_t header = bigEndian(bytes, 0);
    const std::uint32_t version = header >> 19 & 3;  // 0 is 2.5, 2 is 2, 3 is 1
    const std::uint32_t layer = 4 - (header >> 17 & 3);
    const std::uint32_t rateIndex = header >> 10 & 3;
    const std::uint32_t bitRateIndex = header >> 12 & 15;
    if ((header >> 21) != 0x7FF || version == 1 || layer == 4 || rateIndex == 3 ||
        bitRateIndex == 0 || bitRateIndex == 15)
        return std::nullopt;
    const bool mpeg1 = version == 3;
    const std::size_t row = mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const std::size_t bitRate = kBitRates[row][bitRateIndex] * std::size_t{1000};
    const std::size_t rate = kMpeg1Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const std::size_t padding = header >> 9 & 1;
    const bool mono = (header >> 6 & 3) == 3;
    Frame frame;
    frame.kind = header & 0xFFFE0C00;
    if (layer == 1) {
        frame.length = (12 * bitRate / rate + padding) * 4;
    } else {
        frame.length = (layer == 3 && !mpeg1 ? 72 : 144) * bitRate / rate + padding;
    }
    frame.tagAt = kHeader + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    return frame;
}

/// How many frames of sound follow a first frame that only counts them.
std::optional<std::uint32_t> countedFrames(std::string_view frame, std::size_t tagAt) {
    constexpr std::size_t kVbriAt = kHeader + 32;
    constexpr std::uint32_t kFramesGiven = 1;
    if (frame.size() >= tagAt + 12) {
        const std::string_view id = frame.substr(tagAt, 4);
        if (id == "Xing" || id == "Info") {
            if ((bigEndian(frame, tagAt + 4) & kFramesGiven) == 0) return 0;
            return bigEndian(frame, tagAt + 8);
        }
    }
    if (frame.size() >= kVbriAt + 18 && frame.substr(kVbriAt, 4) == "VBRI")
        return bigEndian(frame, kVbriAt + 14);
    return std::nullopt;
}

/// Where the frames begin after the ID3 tags at the start, or none if a tag runs past the end.
std::optional<std::size_t> afterTags(std::string_view bytes) {
    constexpr unsigned char kHasFooter = 0x10;
    std::size_t at = 0;
    while (bytes.size() - at >= kId3Header && bytes.substr(at, 3) == "ID3") {
        std::size_t length = 0;
        for (std::size_t i = 6; i < kId3Header; ++i)
            length = length << 7 | (static_cast<unsigned char>(bytes[at + i]) & 0x7F);
        const bool footer = (static_cast<unsigned char>(bytes[at + 5]) & kHasFooter) != 0;
        length += kId3Header * (footer ? 2 : 1);
        if (length > bytes.size() - at) return std::nullopt;
        at += length;
    }
    return at;
}

}  // namespace

bool isWholeMp3(std::string_view bytes) {
    const auto start = afterTags(bytes);
    if (!start) return false;
    std::size_t at = *start;
    std::optional<std::uint32_t> counted;
    std::optional<std::uint32_t> kind;
    std::size_t frames = 0;
    while (const auto frame = frameOf(bytes.substr(at))) {
        if (kind && *kind != frame->kind) break;
        if (frame->length > bytes.size() - at) return false;
        // The first frame may only count the others.
        if (!kind) counted = countedFrames(bytes.substr(at, frame->length), frame->tagAt);
        frames += kind || !counted;
        kind = frame->kind;
        at += frame->length;
    }
    return frames > 0 && frames >= counted.value_or(0);
}

}  // namespace floe
